#pragma once

#include "actors/ItemHolder.h"

namespace tavrel {

// The weapon rack of level 12: the hero puts the shotgun or the rifle on it
// to activate its target and can take it back.
class RiflePlace : public ItemHolder {
  public:
    static constexpr ActorId<RiflePlace> kId{ActorType::RiflePlace};

    // What the rack holds.
    enum Weapon { kNone = 0, kShotgun = 1, kRifle = 2 };

    RiflePlace();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    void SetWeapon(int weapon) { weapon_ = weapon; }
    int GetWeapon() const { return weapon_; }

  private:
    int weapon_ = kNone;
};

}  // namespace tavrel
