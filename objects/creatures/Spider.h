#pragma once

#include "actors/MovingHazard.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// A spider that climbs up and down its thread below an anchor at the top of
// its range, wriggling through three frames and hissing every 1.5 s.
class Spider : public MovingHazard {
  public:
    static constexpr ActorId<Spider> kId{ActorType::Spider};

    Spider();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int GetFrame() const;

  private:
    PingPongFrames body_;
    float soundClock_ = 0.0f;
};

}  // namespace tavrel
