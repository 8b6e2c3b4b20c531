/*
 * Draws one half of a two-part picture, chosen by the active flag, and offers item use as the
 * first entry of its menu.
 */
#include "objects/switches/TwoFrameObject.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {

TwoFrameObject::TwoFrameObject() {
    SetIdentity(kId);
}

int TwoFrameObject::GetMenuAction() {
    return Selection() == 0 ? MenuAction::UseItem : MenuAction::None;
}

int TwoFrameObject::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    if (surface_ == -1)
        return 0;
    const int w = gfx.GetSurfaceWidth(surface_);
    const int h = gfx.GetSurfaceHeight(surface_);
    // Left half while active, right half otherwise. An odd width gives the spare column to the
    // right: 101 splits into 0 to 50 and 50 to 101.
    const Rect source = active_ ? Rect{0, 0, w / 2, h} : Rect{w / 2, 0, w, h};
    Rect dest = rect_;
    return gfx.BlitToBack(surface_, &source, &dest, 1) ? 1 : 0;
}

int TwoFrameObject::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    return KeyAfterRead(write, gfx);
}

}  // namespace tavrel
