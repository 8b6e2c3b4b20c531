/*
 * Scrolls a picture endlessly along a rectangle by moving one offset and laying copies side by
 * side from it. Update changes the offset by direction, then draws the end of the picture, whole
 * copies, and the start of the picture up to the right edge. Activate only flips the direction, so
 * the scroll turns from where it stands.
 */
#include "objects/terrain/Strip.h"

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

constexpr float kScrollSpeed = 50.0f;

}  // namespace

Strip::Strip() {
    SetIdentity(kId);
    motionAxis_ = 1;
}

int Strip::Activate(Actor*) {
    // Any value other than 1 counts as leftward and becomes 1.
    direction_ = direction_ == 1 ? 0 : 1;
    return 0;
}

int Strip::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    const int w = gfx.GetSurfaceWidth(surface_);
    const int h = gfx.GetSurfaceHeight(surface_);
    const float width = static_cast<float>(w);
    if (direction_ == 1) {
        scrollOffset_ += kScrollSpeed * timer.GetFrameTime();
        // The offset stays from 0 to the picture width; passing one end jumps to the other, where
        // the pattern looks the same.
        if (scrollOffset_ > width)
            scrollOffset_ = 0.0f;
    } else {
        scrollOffset_ -= kScrollSpeed * timer.GetFrameTime();
        if (scrollOffset_ < 0.0f)
            scrollOffset_ = width;
    }
    // Without a picture to lay, or along no length, there is nothing to draw.
    if (surface_ == -1 || w <= 0 || rect_.right < rect_.left)
        return 1;
    // With a picture 64 wide, offset 20 and a strip from 100 to 260, the tail fills 100 to 120,
    // whole copies fill 120 to 184 and 184 to 248, and the head fills the last 12 pixels.
    const int o = static_cast<int>(scrollOffset_);
    const Rect tail{w - o, 0, w, h};
    Rect first{rect_.left, rect_.top, rect_.left + o, rect_.bottom};
    if (!gfx.BlitToBack(surface_, &tail, &first, 1))
        return 0;
    int x = rect_.left + o;
    for (; x + w < rect_.right; x += w) {
        Rect whole{x, rect_.top, x + w, rect_.bottom};
        if (!gfx.BlitToBack(surface_, nullptr, &whole, 1))
            return 0;
    }
    const Rect head{0, 0, rect_.right - x, h};
    Rect last{x, rect_.top, rect_.right, rect_.bottom};
    return gfx.BlitToBack(surface_, &head, &last, 1);
}

int Strip::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoCoord(file, write, direction_))
        return 0;
    // The checks below concern loaded data, so writing ends here.
    if (write)
        return 1;
    if (rect_.right < rect_.left) {
        LogError("Strip rectangle is inverted.");
        return 0;
    }
    if (!KeyAfterRead(write, gfx))
        return 0;
    if (gfx && surface_ != -1 && gfx->GetSurfaceWidth(surface_) <= 0) {
        LogError("Strip picture is empty.");
        return 0;
    }
    return 1;
}

}  // namespace tavrel
