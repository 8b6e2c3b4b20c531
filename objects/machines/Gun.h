#pragma once

#include "actors/ActionActor.h"
#include "objects/machines/GunRecoil.h"

namespace tavrel {

// The level-10 gun, fired with "Ammunition": a recoil runs through its frames
// 2, 1, 0, 1, 2 while the engine activates its target.
class Gun : public ActionActor {
  public:
    static constexpr ActorId<Gun> kId{ActorType::Gun};

    Gun();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int OnItemUsed() override;

    // Reload 1 keys the picture again and reloads the shot's sound.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsFiring() const { return firing_; }
    float GetGunClock() const { return recoil_.frames.position; }

  private:
    int firing_ = 0;
    // It rests after the way out: the next shot starts coming back.
    GunRecoil recoil_{GunRecoil::kBack};
};

}  // namespace tavrel
