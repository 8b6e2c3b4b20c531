#pragma once

#include "objects/platforms/MovingPlatform.h"

namespace tavrel {

// A platform shuttling along x or y at 30 pixels a second: the hero stands on
// it, rides it, bumps into it and can be squeezed by it.
class Lift : public MovingPlatform {
  public:
    static constexpr ActorId<Lift> kId{ActorType::Lift};

    Lift();
};

}  // namespace tavrel
