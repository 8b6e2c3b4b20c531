#pragma once

#include "actors/ItemOrder.h"
#include "objects/explosions/BlastingToggle.h"

namespace tavrel {

// The oil barrel of level 15: it takes its four items one after the other, in
// a fixed order, and then blows up.
class OilBarrel : public BlastingToggle, public ItemOrder {
  public:
    static constexpr ActorId<OilBarrel> kId{ActorType::ToggleActor, ActorKind::OilBarrel};

    OilBarrel();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the
    // picture and loads the pictures the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    ItemOrder* GetItemOrder() override { return this; }
    int GetItemStep() const override { return itemStep_; }
    void SetItemStep(int step) override { itemStep_ = step; }

  private:
    int itemStep_ = 0;  // not saved: the inventory counts it during one visit
};

}  // namespace tavrel
