#pragma once

#include "actors/ToggleActor.h"

namespace tavrel {

// The chain on the magnet of level 22: pulled up when activated, held by a
// usable object, then welded with the torch.
class MagnetChain : public ToggleActor {
  public:
    static constexpr ActorId<MagnetChain> kId{ActorType::MagnetChain};

    MagnetChain();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsBlocked() const { return blocked_; }
    int IsMoving() const { return moving_; }
    float GetPullOffset() const { return offset_; }

  private:
    int32_t blocked_ = 0;
    float offset_ = 0.0f;
    int moving_ = 0;
    int weldRequest_ = 0;
    int weldSound_ = -1;
};

}  // namespace tavrel
