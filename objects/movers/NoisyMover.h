#pragma once

#include "actors/MovingHazard.h"

namespace tavrel {

// A plain mover along its range whose start sound, at the end of each pause,
// is heard by distance.
class NoisyMover : public MovingHazard {
  public:
    static constexpr ActorId<NoisyMover> kId{ActorType::NoisyMover};

    NoisyMover();

    // Drawn from its picture: a record that names none is refused.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
};

}  // namespace tavrel
