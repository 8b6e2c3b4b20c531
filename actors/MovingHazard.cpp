/*
 * Moves a hazard to and fro along one axis and gives two ball pictures their own drawing or sound.
 * Each Update refreshes the cached size from the rectangle, then lets Travel advance the position
 * or run the pause. Travel leaves behind a direction and request flags, which RollBall, BumpSound
 * and the subclasses read, so it has to run before them.
 */
#include "actors/MovingHazard.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/PixelCast.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr std::string_view kBallSheet = "bigball.bmp";
constexpr std::string_view kUpDownBall = "ball_ud.png";
constexpr int kRollFrames = 8;

// Movers whose own classes draw them.
bool DrawsItself(int type) {
    // A type listed here makes Update skip Actor::Update.
    switch (type) {
        case ActorType::CannonBall:
        case ActorType::RollingBall:
        case ActorType::Spider:
        case ActorType::WalkingCreature:
        case ActorType::Mouse:
        case ActorType::NoisyMover:
        case ActorType::Eagle:
        case ActorType::Bouncer:
            return true;
        default:
            return false;
    }
}

}  // namespace

MovingHazard::MovingHazard() {
    SetIdentity(kId);
}

int MovingHazard::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Hazard::Serialize(file, write, gfx, sfx))
        return 0;
    // The order of these calls is the record's layout for reading and writing alike, so moving or
    // adding one makes existing records unreadable. The size, the roll state and oneWay_ are not
    // saved.
    if (!IoWord(file, write, direction_) || !IoCoord(file, write, rangeMin_) ||
        !IoCoord(file, write, rangeMax_) || !IoWord(file, write, pausing_) ||
        !IoFloat(file, write, pauseDuration_) || !IoFloat(file, write, pauseTimer_) ||
        !IoFloat(file, write, speed_) || !IoWord(file, write, pauseAtEnds_)) {
        return 0;
    }
    if (!write && gfx && surface_ != -1) {
        switch (type_) {
            case ActorType::MovingHazard:
            case ActorType::RollingBall:
            case ActorType::PunchTrap:
            case ActorType::WalkingCreature:
            case ActorType::Mouse:
            case ActorType::NoisyMover:
                if (!gfx->UseColorKey(surface_, kTopLeftColor))
                    return 0;
                break;
            default:
                break;
        }
    }
    return 1;
}

void MovingHazard::Travel(float ft) {
    const bool alongX = motionAxis_ == 1;
    // A pausing mover only counts time. The frame that ends the pause returns too, so movement
    // starts again on the next one.
    if (pausing_) {
        pauseTimer_ += ft;
        if (pauseTimer_ > pauseDuration_) {
            pauseTimer_ = 0.0f;
            pausing_ = 0;
            pauseEnded_ = 1;
            sound1Request_ = 1;
            if (oneWay_) {
                // Back to the bound it started from.
                if (alongX) {
                    // A one-way run never flips direction_, so it still tells which bound the run
                    // began at. This jump sits in the pause branch, so one-way mode needs
                    // pauseAtEnds_ set.
                    rect_.left = direction_ == 1 ? rangeMin_ : rangeMax_ - width_;
                    rect_.right = rect_.left + width_;
                    x_ = static_cast<float>(rect_.left);
                } else {
                    rect_.top = direction_ == 1 ? rangeMin_ : rangeMax_ - height_;
                    rect_.bottom = rect_.top + height_;
                    y_ = static_cast<float>(rect_.top);
                }
            }
        }
        return;
    }
    const float position = alongX ? x_ : y_;
    float n;
    bool end = false;
    if (direction_ == 1) {
        // The upper bound holds for the far edge: with rangeMax_ 300 and a width of 40 the mover
        // stops at x 260.
        const float limit = static_cast<float>(rangeMax_ - (alongX ? width_ : height_));
        n = position + ft * speed_;
        if (n >= limit) {
            n = limit;
            // The turn comes before the pause, so direction_ already points away from the bound
            // while the mover waits.
            if (!oneWay_)
                direction_ = 0;
            end = true;
        }
    } else {
        const float limit = static_cast<float>(rangeMin_);
        n = position - ft * speed_;
        if (n <= limit) {
            n = limit;
            if (!oneWay_)
                direction_ = 1;
            end = true;
        }
    }
    if (end && pauseAtEnds_) {
        pausing_ = 1;
        pauseStarted_ = 1;
        pauseTimer_ = 0.0f;
        sound2Request_ = 1;
    }
    if (alongX) {
        x_ = n;
        // The float keeps the fraction of a pixel, without which slow movers would stall; the far
        // edge follows from the near one, so the size cannot drift.
        rect_.left = ToPixel(n);
        rect_.right = rect_.left + width_;
    } else {
        y_ = n;
        rect_.top = ToPixel(n);
        rect_.bottom = rect_.top + height_;
    }
}

int MovingHazard::RollBall(GraphicsEngine& gfx, SoundEngine& sfx, float ft) {
    rollClock_ += 10.0f * ft;
    // The remainder is dropped, so an update turns the ball by one frame at most: at 0.04 s a
    // frame the clock runs 0.4, 0.8, 1.2 and the third update steps it.
    if (rollClock_ > 1.0f) {
        rollClock_ = 0.0f;
        // Adding seven steps back without going negative: from frame 0, (0 + 7) % 8 is 7.
        rollFrame_ = direction_ == 1 ? (rollFrame_ + 1) % kRollFrames
                                     : (rollFrame_ + kRollFrames - 1) % kRollFrames;
    }
    // A sheet with fewer frames shows its last one rather than nothing.
    const int frames = width_ > 0 ? gfx.GetSurfaceWidth(surface_) / width_ : 0;
    // With a five-frame sheet roll frame 6 shows frame 4; a zero width gives frame 0.
    const int frame = std::clamp(rollFrame_, 0, std::max(frames - 1, 0));
    frameSource_ = {width_ * frame, 0, width_ * (frame + 1), gfx.GetSurfaceHeight(surface_)};
    Rect dst = rect_;
    if (!gfx.BlitToBack(surface_, &frameSource_, &dst, 1))
        return 0;
    if (soundEnabled_)
        LoopAtListenerVolume(sfx, sound1_, true);
    return 1;
}

void MovingHazard::BumpSound(SoundEngine& sfx) {
    const int volume = GetListenerVolume();
    if (volume >= -9999) {
        sfx.SetVolume(sound2_, volume);
        // A bump that is still sounding is not restarted.
        if (!sfx.IsPlaying(sound2_))
            sfx.Play(sound2_, 0);
    } else if (sfx.IsPlaying(sound2_)) {
        sfx.Stop(sound2_);
        sfx.Reset(sound2_);
    }
    // Cleared even when nothing was played, so a bump out of earshot is not heard late.
    sound2Request_ = 0;
}

int MovingHazard::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    const bool ballSheet = EqualNoCase(bitmapName_, kBallSheet);
    if (!DrawsItself(type_) && !ballSheet && !Actor::Update(gfx, sfx, timer))
        return 0;
    // Travel measures its limits with these, so they must be fresh before it runs.
    width_ = rect_.right - rect_.left;
    height_ = rect_.bottom - rect_.top;
    Travel(ft);
    // The rolling ball takes only the movement from here.
    if (type_ == ActorType::RollingBall)
        return 1;
    if (ballSheet && surface_ != -1 && !RollBall(gfx, sfx, ft))
        return 0;
    if (EqualNoCase(bitmapName_, kUpDownBall) && soundEnabled_ && sound2Request_) {
        BumpSound(sfx);
    }
    return 1;
}

}  // namespace tavrel
