/*
 * Keeps a clock and an interval for an object that does no damage itself. Update only adds the
 * frame time to timer_; comparing it with the interval and setting it back are left to users of
 * the accessors.
 */
#include "objects/projectiles/Shooter.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

Shooter::Shooter() {
    SetIdentity(kId);
    damage_ = 0.0f;
}

// Overridden as empty so that contact has no effect.
void Shooter::Touch(Actor*, FrameTimer*) {}

int Shooter::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Hazard::Serialize(file, write, gfx, sfx) || !IoFloat(file, write, interval_) ||
        !IoFloat(file, write, timer_)) {
        return 0;
    }
    return KeyAfterRead(write, gfx);
}

int Shooter::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    timer_ += timer.GetFrameTime();
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotNoRewind);
    return Hazard::Update(gfx, sfx, timer);
}

}  // namespace tavrel
