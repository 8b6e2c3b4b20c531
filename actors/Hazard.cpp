/*
 * Takes energy from the player on touch and keeps the damage rate and active flag in the record
 * after the base actor's fields. Activation flips whether the hazard is hidden.
 */
#include "actors/Hazard.h"

#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

Hazard::Hazard() {
    SetIdentity(kId);
    hazard_ = 1;
}

int Hazard::Activate(Actor*) {
    hidden_ = hidden_ ? 0 : 1;
    return 0;
}

int Hazard::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    return Actor::Update(gfx, sfx, timer);
}

// Damage per second times the frame time: the same loss at any frame rate.
void Hazard::Touch(Actor* other, FrameTimer* timer) {
    if (!other || !timer || other->GetType() != ActorType::Player)
        return;
    // At a rate of 20, a frame of 0.05 seconds costs 1.
    other->TakeDamage(damage_ * timer->GetFrameTime(), this);
}

int Hazard::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoFloat(file, write, damage_) || !IoWord(file, write, active_))
        return 0;
    // Other classes can come through here under their own type, so the key is set for these three
    // types alone, and a failure there fails the read.
    if (!write && gfx && surface_ != -1 &&
        (type_ == ActorType::AnimatedLift || type_ == ActorType::Hazard ||
         type_ == ActorType::Explosive) &&
        !gfx->UseColorKey(surface_, kTopLeftColor)) {
        return 0;
    }
    return 1;
}

}  // namespace tavrel
