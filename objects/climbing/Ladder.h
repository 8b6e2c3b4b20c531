#pragma once

#include "actors/Actor.h"

namespace tavrel {

// The invisible area the hero climbs: only its rectangle counts. The play
// loop neither updates nor draws it.
class Ladder : public Actor {
  public:
    static constexpr ActorId<Ladder> kId{ActorType::Ladder};

    Ladder();
};

}  // namespace tavrel
