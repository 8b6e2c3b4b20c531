#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A rope the hero hangs on and climbs. Activation shows or hides it; level
// 23's rope always hangs from y 327 to 424.
class Rope : public Actor {
  public:
    static constexpr ActorId<Rope> kId{ActorType::Rope};

    Rope();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
};

}  // namespace tavrel
