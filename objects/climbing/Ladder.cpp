/*
 * Gives the actor its ladder identity and sets its motion axis to 0.
 */
#include "objects/climbing/Ladder.h"

#include "actors/ActorType.h"

namespace tavrel {

Ladder::Ladder() {
    SetIdentity(kId);
    motionAxis_ = 0;
}

}  // namespace tavrel
