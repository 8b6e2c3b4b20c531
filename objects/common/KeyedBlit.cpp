/*
 * Draws a picture or a part of it with its colour key and gives 1 or 0 as the result.
 */
#include "objects/common/KeyedBlit.h"

#include "platform/GraphicsEngine.h"

namespace tavrel {

int BlitKeyed(GraphicsEngine& gfx, SurfID picture, const Rect& source, const Rect& destination) {
    if (picture < 0)
        return 0;
    // BlitToBack takes a pointer it could write through, so it gets a copy of the caller's
    // rectangle.
    Rect dst = destination;
    return gfx.BlitToBack(picture, &source, &dst, 1) ? 1 : 0;
}

int BlitWholeKeyed(GraphicsEngine& gfx, SurfID picture, const Rect& destination) {
    if (picture < 0)
        return 0;
    Rect dst = destination;
    return gfx.BlitToBack(picture, nullptr, &dst, 1) ? 1 : 0;
}

}  // namespace tavrel
