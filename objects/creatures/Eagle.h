#pragma once

#include "objects/creatures/WalkingCreature.h"

namespace tavrel {

// A flying creature that lays an egg each time its egg clock passes its
// period; the actor pass drops the egg under it and sets the clock back.
class Eagle : public WalkingCreature {
  public:
    static constexpr ActorId<Eagle> kId{ActorType::Eagle};

    Eagle();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    float GetPeriod() const { return period_; }
    float GetClock() const { return clock_; }
    void SetClock(float clock) { clock_ = clock; }
    void SetPeriod(float period) { period_ = period; }

  private:
    float period_ = 2.0f;
    float clock_ = 0.0f;
};

}  // namespace tavrel
