#pragma once

#include "actors/MovingHazard.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// A ball shot from a cannon along its range, again and again: it flies from
// its start bound to the far end, bursts there (or on the hero) for its pause
// and is shot again from the start. The cannon and the burst are drawn from
// the same sheet, laid out by the sheet's name.
class CannonBall : public MovingHazard {
  public:
    static constexpr ActorId<CannonBall> kId{ActorType::CannonBall};

    CannonBall();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    float GetImpactClock() const { return impactClock_; }
    float GetRecoilClock() const { return recoilClock_; }
    int IsBursting() const { return pauseStarted_; }

    // Where a picture keeps its ball, its burst and its cannon.
    struct Sheet;

  private:
    int Draw(GraphicsEngine& gfx, const Sheet& sheet, float frameTime);

    PingPongFrames ballFrames_;
    float impactClock_ = 0.0f;
    float recoilClock_ = 0.0f;
};

}  // namespace tavrel
