/*
 * Draws a rope whose hidden_ flag flips with each activation, with fixed heights in level 23 and
 * the base class's update elsewhere.
 */
#include "objects/climbing/Rope.h"

#include "actors/ActorType.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr int kLevel23Top = 327;
constexpr int kLevel23Bottom = 424;

}  // namespace

Rope::Rope() {
    SetIdentity(kId);
    motionAxis_ = 0;
}

int Rope::Activate(Actor*) {
    hidden_ = hidden_ ? 0 : 1;
    return 0;
}

int Rope::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // A rope without a picture is no failure; it is just not drawn.
    if (surface_ == -1)
        return 1;
    if (level_ != 23)
        return Actor::Update(gfx, sfx, timer);
    // Only the sides come from rect_; its top and bottom do not affect this drawing.
    Rect dest{rect_.left, kLevel23Top, rect_.right, kLevel23Bottom};
    return gfx.BlitToBack(surface_, nullptr, &dest, 1);
}

}  // namespace tavrel
