/*
 * Supplies only a speed and an identity; MovingPlatform does the rest.
 */
#include "objects/platforms/Lift.h"

namespace tavrel {

namespace {

constexpr float kLiftSpeed = 30.0f;

}  // namespace

Lift::Lift() : MovingPlatform(kLiftSpeed) {
    SetIdentity(kId);
}

}  // namespace tavrel
