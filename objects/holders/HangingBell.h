#pragma once

#include "actors/ItemHolder.h"

namespace tavrel {

// The bell hanging on a rope in level 13: cut the rope with the scissors and
// it falls to the floor, where it can be taken.
class HangingBell : public ItemHolder {
  public:
    static constexpr ActorId<HangingBell> kId{ActorType::HangingBell};

    HangingBell();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    // With reload 1 (after a read) only the colour key is set again.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsFalling() const { return falling_; }

  private:
    int falling_ = 0;
};

}  // namespace tavrel
