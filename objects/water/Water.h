#pragma once

#include "actors/Actor.h"

namespace tavrel {

// The level-8 pool the hero drowns in. Activated, it drains through a fall of
// water into the lower basin, which then becomes its touch area.
class Water : public Actor {
  public:
    static constexpr ActorId<Water> kId{ActorType::Water};

    Water();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    // Reload 0 builds it for the level-8 set-up; 1 (after a read) keys the
    // picture and loads the waterfall picture the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsDraining() const { return draining_; }
    float GetWaterLevel() const { return waterLevel_; }
    int GetFrame() const { return frame_; }

  private:
    float frameClock_ = 0.0f;
    int frame_ = 0;
    // The falling water's frames while it drains, stepped forwards and back.
    int fallBackwards_ = 0;
    float fallClock_ = 0.0f;
    int fallFrame_ = 0;
    int draining_ = 0;
    float waterLevel_ = 0.0f;
    float drainClock_ = 0.0f;
    SurfID waterfall_ = -1;
};

}  // namespace tavrel
