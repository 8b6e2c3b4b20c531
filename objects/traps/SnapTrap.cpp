/*
 * A two-phase trap driven from Update: speed_ fills openCounter_ while it is open, then pausing_
 * hands the time over to pauseTimer_ until the next opening. Touch bites and clears armed_, and
 * the end of a pause sets it again, so the two methods share one bite for each open phase.
 */
#include "objects/traps/SnapTrap.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {
namespace {

// With speed_ at 2 the phase lasts 2.5 seconds; the test is strict, so a counter of exactly 5
// still counts as open.
constexpr float kOpenFor = 5.0f;  // counted at the record's speed
constexpr int kJaws = 21;         // the upper part's height

}  // namespace

SnapTrap::SnapTrap() {
    SetIdentity(kId);
}

int SnapTrap::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx) || !IoFloat(file, write, openCounter_))
        return 0;
    return KeyAfterRead(write, gfx);
}

int SnapTrap::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    if (pausing_) {
        pauseTimer_ += ft;
        if (pauseTimer_ > pauseDuration_) {
            openCounter_ = 0.0f;
            pausing_ = 0;
            armed_ = 1;
            sound1Request_ = 1;
        }
    } else {
        openCounter_ += speed_ * ft;
        if (openCounter_ > kOpenFor) {
            pausing_ = 1;
            pauseTimer_ = 0.0f;
        }
        // The part below the top 21 rows is drawn only while open; the upper part follows in both
        // phases.
        if (!BlitKeyed(gfx, surface_, {0, kJaws, 30, 85},
                       {rect_.left, rect_.top + kJaws, rect_.right, rect_.bottom})) {
            return 0;
        }
    }
    if (!BlitKeyed(gfx, surface_, {0, 0, 30, kJaws},
                   {rect_.left, rect_.top, rect_.right, rect_.top + kJaws})) {
        return 0;
    }
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotFromStart);
    return 1;
}

void SnapTrap::Touch(Actor* other, FrameTimer*) {
    if (pausing_ || !armed_ || !other)
        return;
    other->TakeDamage(damage_, this);
    armed_ = 0;
}

}  // namespace tavrel
