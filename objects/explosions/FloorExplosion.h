#pragma once

#include "objects/explosions/BlastingToggle.h"

namespace tavrel {

// The level-23 floor: soaked with the fluid from a "Can", then lit with
// "Matches", it blows up. Its stage is saved.
class FloorExplosion : public BlastingToggle {
  public:
    static constexpr ActorId<FloorExplosion> kId{ActorType::ToggleActor, ActorKind::FloorExplosion};

    FloorExplosion();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the
    // picture and loads the pictures the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int GetStage() const { return stage_; }

  private:
    int stage_ = 0;
};

}  // namespace tavrel
