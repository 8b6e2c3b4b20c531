#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// Fires five seconds after it starts: the engine activates its targets while
// the fire flag stands, from the fifth to the sixth second; then it hides until
// the next activation starts it again. A visible one is solid.
class DelayedTrigger : public ActionActor {
  public:
    static constexpr ActorId<DelayedTrigger> kId{ActorType::DelayedTrigger};

    DelayedTrigger();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsFiring() const { return firing_; }
    float GetClock() const { return clock_; }

  private:
    int firing_ = 0;
    float clock_ = 0.0f;
};

}  // namespace tavrel
