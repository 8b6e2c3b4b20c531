/*
 * Plays a 30-frame sheet at ten frames a second, forward or backward as Play last chose. Update
 * steps the clock, sets finished_ when a run passes its end, and draws the current frame.
 */
#include "actors/TeleportDest.h"

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr float kFramesPerSecond = 10.0f;
constexpr float kLastFrame = 29.0f;

}  // namespace

TeleportDest::TeleportDest() {
    SetIdentity(kId);
}

// Restarts the run from the end it begins at; finished_ is not touched.
void TeleportDest::Play(int backward) {
    backward_ = backward;
    frameClock_ = backward ? kLastFrame : 0.0f;
}

int TeleportDest::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    if (backward_) {
        frameClock_ -= kFramesPerSecond * ft;
        if (frameClock_ < 0.0f) {
            frameClock_ = 1.0f;
            finished_ = 1;
        }
    } else {
        frameClock_ += kFramesPerSecond * ft;
        if (frameClock_ > kLastFrame) {
            frameClock_ = 0.0f;
            finished_ = 1;
        }
    }
    // 34 x 34 frames, six to a row.
    const int f = static_cast<int>(frameClock_);
    // Frame 20 is column 2 of row 3, so its source starts at x 68, y 102.
    const int x = 34 * (f % 6), y = 34 * (f / 6);
    frameSource_ = {x, y, x + 34, y + 34};
    // Tested after the clock has moved, so a run finishes even without a picture.
    if (surface_ < 0)
        return 0;
    return gfx.BlitToBack(surface_, &frameSource_, &rect_, 1) ? 1 : 0;
}

int TeleportDest::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    // The key's result is not needed: a spot without a picture draws nothing.
    if (!write && gfx)
        gfx->UseColorKey(surface_, kTopLeftColor);
    return 1;
}

}  // namespace tavrel
