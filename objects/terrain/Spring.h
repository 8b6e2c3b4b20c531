#pragma once

#include <cstdint>

#include "actors/Actor.h"

namespace tavrel {

// A spring the hero bounces on: the engine throws him up by its bounce height
// and it compresses through its frames for 0.3 s and springs back for 0.2 s.
// In level 15, and in level 25's first part, it lies on its side and an
// activation fires it; elsewhere an activation shows or hides it.
class Spring : public Actor {
  public:
    static constexpr ActorId<Spring> kId{ActorType::Spring};

    Spring();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int16_t GetBounceHeight() const { return bounceHeight_; }
    void SetBounceHeight(int16_t height) { bounceHeight_ = height; }
    int IsBouncing() const { return bouncing_; }
    int IsReleasing() const { return releasePhase_; }
    float GetFrameClock() const { return frameClock_; }

  private:
    bool LiesSideways() const;

    int16_t bounceHeight_ = 34;
    int bouncing_ = 0;
    int releasePhase_ = 0;
    float frameClock_ = 0.0f;
};

}  // namespace tavrel
