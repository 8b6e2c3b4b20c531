/*
 * Moves a platform back and forth between two bounds and plays its travelling and stopping sounds.
 * Each frame Update draws first, then lets Shuttle advance either the position or the pause clock,
 * and last has ServeSounds act on the request flags that Shuttle and Activate raised. A
 * switched-off platform leaves Update right after drawing, so its position, direction and pause
 * clock keep their values and the run resumes from there.
 */
#include "objects/platforms/MovingPlatform.h"

#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr float kPauseSeconds = 5.0f;

}  // namespace

int MovingPlatform::Activate(Actor*) {
    enabled_ = enabled_ ? 0 : 1;
    if (enabled_)
        sound1Request_ = 1;
    return 0;
}

void MovingPlatform::Shuttle(float ft, bool move) {
    if (paused_) {
        pauseClock_ += ft;
        if (pauseClock_ > kPauseSeconds) {
            paused_ = 0;
            sound1Request_ = 1;
        }
        return;
    }
    sound1Request_ = 1;
    if (!move)
        return;
    const bool alongX = motionAxis_ == 1;
    const int size = alongX ? rect_.Width() : rect_.Height();
    // x_ and y_ keep fractions so that small steps add up: at 18 pixels a second and 60 frames a
    // second a step is 0.3, which the whole-pixel rectangle shows only every third or fourth
    // frame.
    float& position = alongX ? x_ : y_;
    bool end = false;
    if (direction_ == 1) {
        position += speed_ * ft;
        // The position is the left or top edge, so the far limit leaves room for the body: with
        // rangeMax_ 300 and a width of 40 it stops at 260.
        const float limit = static_cast<float>(rangeMax_ - size);
        if (limit <= position) {
            position = limit;
            end = true;
        }
    } else {
        position -= speed_ * ft;
        const float limit = static_cast<float>(rangeMin_);
        if (limit >= position) {
            position = limit;
            end = true;
        }
    }
    if (end) {
        direction_ = direction_ == 1 ? 0 : 1;
        paused_ = 1;
        pauseClock_ = 0.0f;
        sound2Request_ = 1;
    }
    const int lead = static_cast<int>(position);
    if (alongX) {
        rect_.left = lead;
        rect_.right = lead + size;
    } else {
        rect_.top = lead;
        rect_.bottom = lead + size;
    }
}

void MovingPlatform::ServeSounds(SoundEngine& sfx) {
    if (!soundEnabled_)
        return;
    const int volume = GetListenerVolume();
    if (sound1Request_) {
        LoopAtListenerVolume(sfx, sound1_, true);
        sound1Request_ = 0;
    }
    if (sound2Request_) {
        if (volume <= -10000) {
            if (sfx.IsPlaying(sound2_))
                sfx.Stop(sound2_);
        } else {
            sfx.Reset(sound1_);
            sfx.SetVolume(sound2_, volume);
            sfx.Play(sound2_, 0);
        }
        // On the frame of arrival both requests are up and the loop may just have been started
        // above, so it is stopped after that, even when the stop sound is too quiet to play.
        if (sfx.IsPlaying(sound1_)) {
            sfx.Stop(sound1_);
            sfx.Reset(sound1_);
        }
        sound2Request_ = 0;
    }
}

int MovingPlatform::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!DrawWhole(gfx))
        return 0;
    if (!enabled_)
        return 1;
    if (motionAxis_ != 0)
        Shuttle(timer.GetFrameTime(), true);
    ServeSounds(sfx);
    return 1;
}

int MovingPlatform::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoCoord(file, write, direction_) || !IoCoord(file, write, rangeMin_) ||
        !IoCoord(file, write, rangeMax_) || !IoWord(file, write, enabled_) ||
        !IoWord(file, write, paused_) || !IoFloat(file, write, pauseClock_)) {
        return 0;
    }
    return KeyAfterRead(write, gfx);
}

}  // namespace tavrel
