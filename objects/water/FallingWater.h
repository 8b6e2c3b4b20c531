#pragma once

#include "objects/water/Waterfall.h"

namespace tavrel {

// The short stream of level 23: each activation lets it run for one second,
// its lower end rising until it is gone.
class FallingWater : public Waterfall {
  public:
    static constexpr ActorId<FallingWater> kId{ActorType::Waterfall, ActorKind::FallingWater};

    FallingWater();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    int IsRunning() const { return running_; }
    float GetOffset() const { return offset_; }

  private:
    int running_ = 0;
    float offset_ = 0.0f;
};

}  // namespace tavrel
