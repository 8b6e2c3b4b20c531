#pragma once

#include <cstdint>

#include "actors/Actor.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// Level 21's pair of birds on a branch. Activated, they fly off to the left
// flapping their wings and are gone once both have left the screen. The
// flight is not saved: a game saved mid-flight finds them perched again.
class Bird : public Actor {
  public:
    static constexpr ActorId<Bird> kId{ActorType::Bird};

    Bird();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    // Reload 0 loads the perched picture and the call and places the pair;
    // both roads key the picture and load the wings.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsFlying() const { return flying_; }
    SurfID GetWingSurface() const { return wings_; }

  private:
    int Fly(GraphicsEngine& gfx, float frameTime);

    SurfID wings_ = -1;
    float soundClock_ = 0.0f;
    PingPongFrames wingFrames_{.position = 2.0f, .backwards = 1};
    int32_t flying_ = 0;
};

}  // namespace tavrel
