#include "objects/platforms/Lift.h"

#include "actors/ActorType.h"

namespace tavrel {

namespace {

constexpr float kLiftSpeed = 30.0f;

}  // namespace

Lift::Lift() : MovingPlatform(kLiftSpeed) {
    type_ = ActorType::Lift;
}

void Lift::Touch(Actor*, FrameTimer*) {}

}  // namespace tavrel
