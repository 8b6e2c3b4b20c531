#pragma once

#include "actors/Actor.h"

namespace tavrel {

// The invisible area the hero climbs: only its rectangle counts. The play
// loop neither updates nor draws it.
class Ladder : public Actor {
  public:
    Ladder();

    void Touch(Actor* other, FrameTimer* timer) override;
};

}  // namespace tavrel
