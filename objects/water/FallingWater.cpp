/*
 * Runs a stretch of water on demand: Activate starts it from offset 0, and Update lets Waterfall
 * draw it, then shortens its rectangle until the run ends.
 */
#include "objects/water/FallingWater.h"

#include "platform/FrameTimer.h"

namespace tavrel {

namespace {

constexpr int kFullBottom = 174;
constexpr float kRunLength = 50.0f;  // pixels, at 50 a second

}  // namespace

FallingWater::FallingWater() {
    SetIdentity(kId);
}

int FallingWater::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    return SetUpAt(gfx, reload, {131, 82, 137, kFullBottom});
}

int FallingWater::Activate(Actor*) {
    running_ = 1;
    offset_ = 0.0f;
    return 0;
}

int FallingWater::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!running_)
        return 1;
    if (!Waterfall::Update(gfx, sfx, timer))
        return 0;
    offset_ += 50.0f * timer.GetFrameTime();
    if (offset_ > kRunLength)
        running_ = 0;
    // Set after the drawing, so it shows in the next Update; half a second in, offset_ is 25 and
    // the bottom 149.
    rect_.bottom = kFullBottom - static_cast<int>(offset_);
    return 1;
}

}  // namespace tavrel
