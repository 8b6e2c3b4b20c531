#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A solid block the hero cannot see: the play loop never updates or draws it,
// and landing on it costs no fall damage.
class InvisibleWall : public Actor {
  public:
    InvisibleWall();

    void Touch(Actor* other, FrameTimer* timer) override;
};

}  // namespace tavrel
