#pragma once

#include <cstdint>

#include "actors/Hazard.h"
#include "objects/common/ExplosionSheet.h"

namespace tavrel {

// A charge that blows up once: when the hero, a mouse or a rolling ball
// touches it, or in level 24 when its lit fuse has burnt down. The blast
// takes a 51 x 51 square standing on the charge's bottom.
class Explosive : public Hazard {
  public:
    static constexpr ActorId<Explosive> kId{ActorType::Explosive};

    Explosive();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    // An intact charge is drawn from its own picture.
    FrameNeeds GetFrameNeeds() const override { return {.picture = active_ != 0}; }

    int IsExploding() const { return exploding_; }
    int IsFuseLit() const { return fuseLit_; }
    float GetFuseClock() const { return fuseClock_; }

  private:
    void SetOff();

    SurfID explosionSurface_ = -1;
    int32_t exploding_ = 0;
    ExplosionSheet explosion_;
    int32_t fuseLit_ = 0;
    float fuseClock_ = 0.0f;
};

}  // namespace tavrel
