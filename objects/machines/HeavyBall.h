#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// The level-25 heavy ball: put in place with the item "Heavy ball", it drops
// onto the switch below while the engine activates its target. The place is
// invisible until the ball was put.
class HeavyBall : public ActionActor {
  public:
    static constexpr ActorId<HeavyBall> kId{ActorType::HeavyBall};

    HeavyBall();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int OnItemUsed() override;

    // Reload 1 only keys the picture again.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsDropping() const { return dropping_; }

  private:
    int dropping_ = 0;
    float y_ = 157.0f;
};

}  // namespace tavrel
