#pragma once

#include "actors/Hazard.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// The level-2 fire: it burns the hero on every update of contact until it is
// activated, when water pours on it for four cycles and it goes out for good.
class Fire : public Hazard {
  public:
    static constexpr ActorId<Fire> kId{ActorType::Fire};

    Fire();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    // Reload 0 builds it for the level-2 set-up; 1 (after a read) keys the
    // picture and loads what the record does not name.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsExtinguishing() const { return extinguishing_; }
    int GetCycleCount() const { return cycles_; }

  private:
    SurfID water_ = -1;
    int afterfire_ = -1;
    int extinguishing_ = 0;
    int cycles_ = 0;
    PingPongFrames frames_;
    Rect source_;
};

}  // namespace tavrel
