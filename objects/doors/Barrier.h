#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// An obstacle that simply stops blocking once activated or given its item:
// its picture's left part while it blocks, the right part after. Level 14's
// barrier still blocks for 0.8 s after its activation.
class Barrier : public ActionActor {
  public:
    static constexpr ActorId<Barrier> kId{ActorType::Barrier};

    Barrier();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

    int IsDelayRunning() const { return delayRunning_; }

  private:
    float delayClock_ = 0.0f;
    int delayRunning_ = 0;
};

}  // namespace tavrel
