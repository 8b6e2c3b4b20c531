#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// A ball that drops from its upper limit, bounces three times, each lower
// than the last, and waits at the top to drop again. It hurts once per drop.
class Bouncer : public MovingHazard {
  public:
    static constexpr ActorId<Bouncer> kId{ActorType::Bouncer};

    Bouncer();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int GetPhase() const { return phase_; }

  private:
    void StepPhase();
    void BackToTop();

    int32_t phase_ = 0;
};

}  // namespace tavrel
