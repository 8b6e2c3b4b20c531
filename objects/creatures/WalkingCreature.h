#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// A creature that walks or flies along its range, flapping or stepping
// through its frames and back, and calling every two seconds. A horizontal
// one shows the frames of its second set, further right on its sheet, while it
// moves towards its range maximum.
class WalkingCreature : public MovingHazard {
  public:
    static constexpr ActorId<WalkingCreature> kId{ActorType::WalkingCreature};

    WalkingCreature();

    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;

    int GetFrame() const { return frames_.Frame(frameCount_); }

  protected:
    float soundClock_ = 0.0f;
    PingPongFrames frames_;
    int32_t frameCount_ = 3;
};

}  // namespace tavrel
