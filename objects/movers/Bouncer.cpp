/*
 * Takes a ball through seven phases of falling and rising on top of the base mover's step.
 * MovingHazard::Update runs first, and StepPhase then reads the direction_ it left to tell a
 * landing from a fall. While pausing_ is set the ball is neither drawn nor able to hurt; the end
 * of the last fall and a hit on the player both set it and put the ball back at rangeMin_.
 */
#include "objects/movers/Bouncer.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

constexpr int kBall = 19;
constexpr int kPhases = 7;
// The tops of the three bounces, measured up from the range maximum.
constexpr int kBounceTops[] = {34, 29, 24};

}  // namespace

Bouncer::Bouncer() {
    SetIdentity(kId);
}

int Bouncer::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, phase_))
        return 0;
    if (write)
        return 1;
    // StepPhase looks up kBounceTops by phase_ / 2, so a phase of 7 would reach index 3, past its
    // three entries.
    if (phase_ < 0 || phase_ >= kPhases) {
        LogError("Bad bouncer phase.");
        return 0;
    }
    return KeyAfterRead(write, gfx);
}

void Bouncer::BackToTop() {
    y_ = static_cast<float>(rangeMin_);
    rect_.top = static_cast<int>(y_);
    rect_.bottom = rect_.top + kBall;
}

// Even phases fall until the step lands the ball (it turns upwards); odd
// phases rise until the bounce's top, then fall again.
void Bouncer::StepPhase() {
    if (phase_ % 2 == 0) {
        if (direction_ != 0)
            return;
        if (phase_ == 6) {
            phase_ = 0;
            direction_ = 1;
            pausing_ = 1;
            BackToTop();
            return;
        }
        pausing_ = 0;
        ++phase_;
        return;
    }
    // With a range maximum of 200, the ball turns down once above 166 in phase 1, 171 in phase 3
    // and 176 in phase 5.
    if (y_ < static_cast<float>(rangeMax_ - kBounceTops[phase_ / 2])) {
        direction_ = 1;
        ++phase_;
    }
}

int Bouncer::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    if (!MovingHazard::Update(gfx, sfx, timer))
        return 0;
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_);
    PlayRequestedByDistance(sfx, *this, sound2_, sound2Request_, kOneShotRestarting);
    StepPhase();
    if (!pausing_ && !BlitKeyed(gfx, surface_, {0, 0, kBall, kBall}, rect_))
        return 0;
    // Drawn after the ball and so over it: 27 pixels wide, which is the ball's 19 and 4 more on
    // either side.
    const Rect top{rect_.left - 4, rangeMin_, rect_.left + 23, rangeMin_ + 16};
    return BlitKeyed(gfx, surface_, {19, 0, 46, 16}, top);
}

void Bouncer::Touch(Actor* other, FrameTimer* timer) {
    if (!other || !timer || other->GetType() != ActorType::Player || pausing_)
        return;
    other->TakeDamage(damage_, this);
    pausing_ = 1;
    // Phase 0 needs direction_ 1 with it: at 0, StepPhase would take the ball for landed and move
    // on to phase 1.
    direction_ = 1;
    phase_ = 0;
    BackToTop();
    sound2Request_ = 1;
}

}  // namespace tavrel
