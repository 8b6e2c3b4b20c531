#pragma once

#include "objects/platforms/MovingPlatform.h"

namespace tavrel {

// A platform shuttling along x or y at 30 pixels a second: the hero stands on
// it, rides it, bumps into it and can be squeezed by it.
class Lift : public MovingPlatform {
  public:
    Lift();

    void Touch(Actor* other, FrameTimer* timer) override;
};

}  // namespace tavrel
