#include "objects/climbing/Ladder.h"

#include "actors/ActorType.h"

namespace tavrel {

Ladder::Ladder() {
    type_ = ActorType::Ladder;
    motionAxis_ = 0;
}

void Ladder::Touch(Actor*, FrameTimer*) {}

}  // namespace tavrel
