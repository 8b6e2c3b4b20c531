#pragma once

#include "actors/Hazard.h"

namespace tavrel {

// A harmless emitter on the ceiling: each time its timer passes its interval
// the actor pass drops a pair of bullets from its two lower corners.
class Shooter : public Hazard {
  public:
    static constexpr ActorId<Shooter> kId{ActorType::Shooter};

    Shooter();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    float GetInterval() const { return interval_; }
    void SetInterval(float interval) { interval_ = interval; }
    float GetTimer() const { return timer_; }
    void SetTimer(float timer) { timer_ = timer; }

  private:
    float interval_ = 0.0f;
    float timer_ = 0.0f;
};

}  // namespace tavrel
