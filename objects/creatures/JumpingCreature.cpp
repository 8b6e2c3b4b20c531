/*
 * Moves a leaping hazard by itself, without calling the base update. Each update either runs the
 * pause or moves the body between the water line and the range minimum, then draws the splash
 * strip at the water. The end of a pause starts the splash and requests the sound; reaching the
 * water line or touching the hero starts the pause, during which no body is drawn.
 */
#include "objects/creatures/JumpingCreature.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr int kSplashFrames = 3;
constexpr float kSplashRate = 10.0f;
constexpr int kSplash = 32;

}  // namespace

JumpingCreature::JumpingCreature() {
    SetIdentity(kId);
}

int JumpingCreature::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    KeyAfterRead(write, gfx);  // a creature drawn unkeyed still plays
    return 1;
}

// From the water line (range maximum) up to the top of the jump (range
// minimum) and back; at the water line it hides for its pause.
void JumpingCreature::Leap(float ft) {
    // The top of the rectangle when its bottom rests on the range maximum: a maximum of 400 and a
    // height of 18 give 382. height_ must be current, so Update measures the rectangle before
    // calling this.
    const float waterLine = static_cast<float>(rangeMax_ - height_);
    if (direction_ == 1) {
        y_ += speed_ * ft;
        if (y_ >= waterLine) {
            y_ = waterLine;
            direction_ = 0;
            pausing_ = 1;
            pauseTimer_ = 0.0f;
        }
    } else {
        y_ -= speed_ * ft;
        if (y_ <= static_cast<float>(rangeMin_)) {
            y_ = static_cast<float>(rangeMin_);
            direction_ = 1;
        }
    }
    rect_.top = static_cast<int>(y_);
    rect_.bottom = rect_.top + height_;
}

// Once through the splash frames and back, then still.
void JumpingCreature::StepSplash(float ft) {
    if (splash_.Step(kSplashFrames, kSplashRate, ft) == PingPongFrames::Turn::AtStart) {
        // The turn leaves the counter at 1; from there the next splash would skip frame 0.
        splash_.position = 0.0f;
        splashing_ = 0;
    }
}

int JumpingCreature::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    const float ft = timer.GetFrameTime();
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotRestarting);
    width_ = rect_.right - rect_.left;
    height_ = rect_.bottom - rect_.top;
    if (pausing_) {
        pauseTimer_ += ft;
        if (pauseTimer_ > pauseDuration_) {
            pausing_ = 0;
            splashing_ = 1;
            // Set after this update's sound call, so the next update serves it, the first in which
            // the body rises again.
            sound1Request_ = 1;
        }
    } else {
        Leap(ft);
        const Rect body = direction_ == 0 ? Rect{0, 0, 14, 18} : Rect{14, 0, 28, 18};
        if (!BlitKeyed(gfx, surface_, body, rect_))
            return 0;
    }
    if (splashing_)
        StepSplash(ft);
    const int f = splashing_ ? splash_.Frame(kSplashFrames) : 0;
    const Rect splash{rect_.left - 9, rangeMax_ - 15, rect_.left + 23, rangeMax_};
    return BlitKeyed(gfx, surface_, {28 + f * kSplash, 0, 60 + f * kSplash, 15}, splash);
}

void JumpingCreature::Touch(Actor* other, FrameTimer* timer) {
    if (!other || !timer || other->GetType() != ActorType::Player || pausing_)
        return;
    other->TakeDamage(damage_, this);
    pausing_ = 1;
    pauseTimer_ = 0.0f;
    direction_ = 0;
    // rect_ keeps its old place until the next Leap; meanwhile pausing_ stops further touches from
    // doing damage.
    y_ = static_cast<float>(rangeMax_ - (rect_.bottom - rect_.top));
}

}  // namespace tavrel
