/*
 * Moves the top edge of a column while its picture cycles and its sound loops by distance.
 * Activate resets the clock and starts the travel, Update lets Travel move the top each frame and
 * then draws the column, and Serialize uses TravelEnd to save a running travel as finished. Travel
 * and TravelEnd each hold the end positions by level, so the two must be changed together.
 */
#include "objects/traps/AnimatedLift.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr int kFrames = 3;

}  // namespace

AnimatedLift::AnimatedLift() {
    SetIdentity(kId);
}

// Level 20 part 3 sinks, levels 23 and 24 rise and are made visible, level 25 part 5 rises, and
// level 25 part 3 is just hidden; elsewhere nothing happens.
int AnimatedLift::Activate(Actor*) {
    const bool sinks = level_ == 20 && levelPart_ == 3;
    const bool rises = level_ == 23 || level_ == 24;
    if (sinks || rises || (level_ == 25 && levelPart_ == 5)) {
        frameClock_ = 0.0f;
        travelling_ = 1;
        if (rises)
            hidden_ = 0;
    } else if (level_ == 25 && levelPart_ == 3) {
        hidden_ = 1;
    }
    return 0;
}

bool AnimatedLift::TravelEnd(int& top, int& hidden) const {
    hidden = hidden_;
    switch (level_) {
        case 20:
            top = rect_.bottom;
            hidden = 1;
            return true;
        case 23:
            top = 123;
            return true;
        case 24:
            top = 412;
            return true;
        case 25:
            top = 130;
            return true;
        default:
            return false;
    }
}

int AnimatedLift::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    int top = 0, hidden = 0;
    if (!write)
        return Hazard::Serialize(file, write, gfx, sfx);
    if (!travelling_ || !TravelEnd(top, hidden))
        return Hazard::Serialize(file, write, gfx, sfx);
    // The end state is put in place for the write only and taken back even if the write fails, so
    // the travel in play goes on undisturbed.
    const Rect now = rect_;
    const int wasHidden = hidden_;
    rect_.top = top;
    hidden_ = hidden;
    const int written = Hazard::Serialize(file, write, gfx, sfx);
    rect_ = now;
    hidden_ = wasHidden;
    return written;
}

// The float y_ keeps the fraction that the integer top drops: at 50 pixels a second a 0.01 s frame
// moves half a pixel.
void AnimatedLift::Travel(SoundEngine& sfx, float ft) {
    const float bottom = static_cast<float>(rect_.bottom);
    if (level_ == 20) {
        y_ += 20.0f * ft;
        if (y_ > bottom) {
            y_ = bottom;
            travelling_ = 0;
            hidden_ = 1;
            // The rectangle has no height from here on, so the height test in Update keeps the
            // loop from starting again.
            if (soundEnabled_)
                sfx.Stop(sound1_);
        }
    } else if (level_ == 23 || level_ == 24) {
        const float top = level_ == 23 ? 123.0f : 412.0f;
        y_ -= 50.0f * ft;
        if (y_ < top) {
            y_ = top;
            travelling_ = 0;
        }
    } else if (level_ == 25) {
        y_ -= 30.0f * ft;
        if (y_ < 130.0f) {
            y_ = 130.0f;
            travelling_ = 0;
        }
    }
    rect_.top = static_cast<int>(y_);
}

int AnimatedLift::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    const float ft = timer.GetFrameTime();
    const int frameWidth = gfx.GetSurfaceWidth(surface_) / kFrames;
    const int frameHeight = gfx.GetSurfaceHeight(surface_);
    if (rect_.bottom - rect_.top > 1)
        LoopByDistance(sfx, *this, sound1_, false);
    // A new frame every 0.3 s.
    if (RunClock(frameClock_, 10.0f, ft, 3.0f) && ++frame_ > kFrames - 1)
        frame_ = 0;
    if (travelling_)
        Travel(sfx, ft);
    const int x = ClampFrame(frame_, kFrames) * frameWidth;
    return BlitKeyed(gfx, surface_, {x, 0, x + frameWidth, frameHeight}, rect_);
}

}  // namespace tavrel
