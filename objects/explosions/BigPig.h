#pragma once

#include "actors/ToggleActor.h"

namespace tavrel {

// The level-16 pig: activated, a box of TNT drops on it and it blows up.
class BigPig : public ToggleActor {
  public:
    static constexpr ActorId<BigPig> kId{ActorType::BigPig};

    BigPig();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    // Reload 0 builds it for the level-16 set-up; 1 (after a read) loads the
    // box picture the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsBoxFalling() const { return falling_; }
    float GetBoxDrop() const { return drop_; }

  private:
    SurfID box_ = -1;
    int falling_ = 0;
    float drop_ = 0.0f;
};

}  // namespace tavrel
