#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// The poison gas of level 4: it hurts the hero wholly inside one of its two
// areas until the "GasMask" is used on it; its five clouds drift on regardless.
class GasClouds : public ActionActor {
  public:
    static constexpr ActorId<GasClouds> kId{ActorType::GasClouds};
    static constexpr int kClouds = 5;

    GasClouds();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true, .menu = CanBeActive()}; }
    int GetMenuAction() override;
    int OnItemUsed() override;

    // Reload 0 builds it for the level-4 set-up; 1 (after a read) keys the picture.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    // Wholly inside one of the two gas areas.
    int IsInGas(const Actor& actor) const;
    // At the way down, where its menu is offered.
    int IsAtDescent(const Actor& actor) const;
    float GetDamageRate() const { return damageRate_; }
    float GetCloudOffset(int cloud) const { return offsets_[cloud]; }

  private:
    float damageRate_ = 70.0f;
    float offsets_[kClouds] = {};
    int backwards_[kClouds] = {};
};

}  // namespace tavrel
