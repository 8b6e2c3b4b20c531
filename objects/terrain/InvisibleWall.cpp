#include "objects/terrain/InvisibleWall.h"

#include "actors/ActorType.h"

namespace tavrel {

InvisibleWall::InvisibleWall() {
    type_ = ActorType::InvisibleWall;
}

void InvisibleWall::Touch(Actor*, FrameTimer*) {}

}  // namespace tavrel
