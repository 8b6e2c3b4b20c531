#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"
#include "objects/common/ExplosionSheet.h"

namespace tavrel {

// A mine that sinks on a chain from its upper limit and rests at the bottom.
// It explodes when the hero touches it, or by itself two seconds into a long
// rest, hurting anyone close for the first fifth of a second; then it is back
// at the top and sinks again, armed, once its rest is over.
class MovingMine : public MovingHazard {
  public:
    static constexpr ActorId<MovingMine> kId{ActorType::MovingMine};

    MovingMine();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsExploding() const { return exploding_; }
    int IsArmed() const { return armed_; }
    float GetExplosionClock() const { return explosion_.clock; }
    SurfID GetExplosionSurface() const { return explosionSurface_; }

  private:
    void Explode();
    void Rest(float frameTime);

    SurfID explosionSurface_ = -1;
    ExplosionSheet explosion_;
    int32_t exploding_ = 0;
    int32_t armed_ = 1;
    int extraSound_ = -1;  // the chain's clank at the bottom
    int extraSoundRequest_ = 0;
};

}  // namespace tavrel
