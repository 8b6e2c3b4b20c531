#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// A creature that leaps out of the water to the top of its range, falls
// back, hides under the water line for its pause and leaps again with a
// splash. Touching the hero sends it straight back under.
class JumpingCreature : public MovingHazard {
  public:
    static constexpr ActorId<JumpingCreature> kId{ActorType::JumpingCreature};

    JumpingCreature();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsSplashing() const { return splashing_; }

  private:
    void Leap(float frameTime);
    void StepSplash(float frameTime);

    int32_t splashing_ = 0;
    PingPongFrames splash_;
};

}  // namespace tavrel
