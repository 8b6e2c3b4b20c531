#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// The egg an eagle drops: it falls until it meets the hero, a wall, most
// objects or the level's edge, then breaks and, once its sound is over,
// turns inactive so the actor pass removes it.
class EagleEgg : public MovingHazard {
  public:
    static constexpr ActorId<EagleEgg> kId{ActorType::EagleEgg};

    EagleEgg();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    // Reload 0 loads its picture and sound; both roads key the picture.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    void Break();
    int IsBreaking() const { return breaking_; }
    float GetBreakClock() const { return breakClock_; }

  private:
    int32_t breaking_ = 0;
    float breakClock_ = 0.0f;
};

}  // namespace tavrel
