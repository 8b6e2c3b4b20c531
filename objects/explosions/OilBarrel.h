#pragma once

#include "actors/ItemOrder.h"
#include "actors/ToggleActor.h"
#include "objects/common/ExplosionSheet.h"

namespace tavrel {

// The oil barrel of level 15: it takes its four items one after the other, in
// a fixed order, and then blows up.
class OilBarrel : public ToggleActor, public ItemOrder {
  public:
    static constexpr ActorId<OilBarrel> kId{ActorType::ToggleActor, ActorKind::OilBarrel};

    OilBarrel();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the
    // picture and loads the pictures the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsBlasting() const { return exploding_; }
    const ExplosionSheet& GetSheet() const { return sheet_; }
    ItemOrder* GetItemOrder() override { return this; }
    int GetItemStep() const override { return itemStep_; }
    void SetItemStep(int step) override { itemStep_ = step; }

  private:
    int exploding_ = 0;
    ExplosionSheet sheet_;
    int itemStep_ = 0;  // not saved: the inventory counts it during one visit
};

}  // namespace tavrel
