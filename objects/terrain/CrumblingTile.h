#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A floor tile that crumbles once the hero has stepped on it: 0.4 s later it
// breaks up through the eight cells of its 34 x 17 strip, five a second, and
// is gone for good. A done tile no longer holds or blocks anything.
class CrumblingTile : public Actor {
  public:
    static constexpr ActorId<CrumblingTile> kId{ActorType::CrumblingTile};

    CrumblingTile();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsDone() const { return done_; }
    int IsTriggered() const { return triggered_; }
    float GetFrameClock() const { return frameClock_; }

  private:
    float crumbleDelay_;
    int triggered_ = 0;
    int done_ = 0;
    float frameClock_ = 0.0f;
};

}  // namespace tavrel
