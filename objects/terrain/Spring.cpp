/*
 * Plays the spring's bounce as a clock that runs up and then back down, and picks the picture
 * frame from it. Touch starts the bounce, Activate either fires it or flips visibility, and Update
 * advances the clock, draws and then serves the sound. Throwing the hero is not done here; the
 * bounce height is only loaded, saved and handed out.
 */
#include "objects/terrain/Spring.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

constexpr float kFrameRate = 10.0f;
constexpr float kCompressed = 3.0f;
constexpr float kReleaseFrom = 2.0f;
// The frames of the upright spring are 28 x 25, those of the level-15 one
// 25 x 28; the level-25 one lies sideways on the upright sheet's steps.
constexpr int kUprightStep = 28;
constexpr int kSidewaysStep = 25;
constexpr int kLong = 28;
constexpr int kShort = 25;

}  // namespace

Spring::Spring() {
    SetIdentity(kId);
}

bool Spring::LiesSideways() const {
    return level_ == 15 || (level_ == 25 && levelPart_ == 1);
}

// Neither argument is used, which is why Activate can pass null for both. A touch during a bounce
// restarts it from the first frame.
void Spring::Touch(Actor*, FrameTimer*) {
    sound1Request_ = 1;
    bouncing_ = 1;
    releasePhase_ = 0;
    frameClock_ = 0.0f;
}

int Spring::Activate(Actor*) {
    if (LiesSideways())
        Touch(nullptr, nullptr);
    else
        hidden_ = hidden_ ? 0 : 1;
    return 0;
}

int Spring::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float ft = timer.GetFrameTime();
    if (bouncing_) {
        if (!releasePhase_) {
            frameClock_ += kFrameRate * ft;
            if (frameClock_ > kCompressed) {
                // The release starts at 2 and not at 3, so the most compressed frame is not held
                // for another tenth of a second.
                frameClock_ = kReleaseFrom;
                releasePhase_ = 1;
            }
        } else {
            frameClock_ -= kFrameRate * ft;
            if (frameClock_ < 0.0f) {
                frameClock_ = 0.0f;
                bouncing_ = 0;
            }
        }
    }
    // Only level 15 has the narrower step. The sideways spring of level 25 steps by 28 but still
    // cuts a piece 25 wide.
    const int step = level_ == 15 ? kSidewaysStep : kUprightStep;
    // A sheet 84 wide with step 28 gives 3 frames, so last is 2. The max keeps last at 0 for a
    // sheet narrower than one step, so the clamp below has a valid range.
    const int last = std::max(gfx.GetSurfaceWidth(surface_) / step, 1) - 1;
    const int frame = bouncing_ ? std::clamp(static_cast<int>(frameClock_), 0, last) : 0;
    const int x = frame * step;
    Rect src, dst;
    if (LiesSideways()) {
        src = {x, 0, x + kShort, kLong};
        dst = {rect_.right - kShort, rect_.top, rect_.right, rect_.bottom};
    } else {
        src = {x, 0, x + kLong, kShort};
        dst = {rect_.left, rect_.bottom - kShort, rect_.right, rect_.bottom};
    }
    if (!gfx.BlitToBack(surface_, &src, &dst, 1))
        return 0;
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

int Spring::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoCoord(file, write, bounceHeight_))
        return 0;
    KeyAfterRead(write, gfx);  // it may do without
    return 1;
}

}  // namespace tavrel
