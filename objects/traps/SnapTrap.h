#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// A trap that stands open, its jaws apart, then snaps shut for its pause and
// opens again armed. It bites once per open phase; a trap just loaded is not
// armed until it has snapped once.
class SnapTrap : public MovingHazard {
  public:
    static constexpr ActorId<SnapTrap> kId{ActorType::SnapTrap};

    SnapTrap();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsArmed() const { return armed_; }
    float GetOpenCounter() const { return openCounter_; }

  private:
    float openCounter_ = 0.0f;
    int32_t armed_ = 0;
};

}  // namespace tavrel
