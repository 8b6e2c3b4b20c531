#pragma once

#include "objects/explosions/BlastingToggle.h"

namespace tavrel {

// The level-13 barrel, lit with the "Lighter" while the gun beside it fires.
class ExplosiveBarrel : public BlastingToggle {
  public:
    static constexpr ActorId<ExplosiveBarrel> kId{ActorType::ToggleActor,
                                                  ActorKind::ExplosiveBarrel};

    ExplosiveBarrel();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the
    // picture and loads the pictures the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsGunAnimating() const { return gunAnimating_; }
    float GetGunPosition() const { return gunPosition_; }

  private:
    SurfID gun_ = -1;
    int gunAnimating_ = 0;
    float gunPosition_ = 0.0f;
    int gunBackwards_ = 0;
};

}  // namespace tavrel
