#pragma once

#include "actors/ItemHolder.h"

namespace tavrel {

// The cross on a wall in level 13: once activated it falls to the ground,
// and it can be taken while it falls.
class Cross : public ItemHolder {
  public:
    static constexpr ActorId<Cross> kId{ActorType::Cross};

    Cross();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsFalling() const { return falling_; }

  private:
    int falling_ = 0;
};

}  // namespace tavrel
