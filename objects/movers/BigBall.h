#pragma once

#include <cstdint>

#include "objects/movers/RollingBall.h"

namespace tavrel {

// Level 9's big ball, circling a rectangular track: right along the bottom,
// up, left along the top and down again. Its phase is saved, so a loaded game
// picks the circuit up where it was.
class BigBall : public RollingBall {
  public:
    static constexpr ActorId<BigBall> kId{ActorType::BigBall};

    BigBall();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    // Reload 0 loads its picture and sound and places it; reload 1 keeps what
    // the record named.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int GetPhase() const { return phase_; }

  private:
    int32_t phase_ = 0;
};

}  // namespace tavrel
