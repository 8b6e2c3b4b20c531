#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A solid block the hero cannot see: the play loop never updates or draws it,
// and landing on it costs no fall damage.
class InvisibleWall : public Actor {
  public:
    static constexpr ActorId<InvisibleWall> kId{ActorType::InvisibleWall};

    InvisibleWall();
};

}  // namespace tavrel
