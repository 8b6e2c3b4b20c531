#pragma once

#include <cstdint>

#include "actors/ActionActor.h"

namespace tavrel {

// A shot that travels up a fixed track when operated: the arrow of level
// 14's bow, level 24's balloon shooting (two balloons, the second shot opens
// the way) and the key-press sprite of levels 20 and 25.
class BowShot : public ActionActor {
  public:
    static constexpr ActorId<BowShot> kId{ActorType::BowShot};

    BowShot();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int GetMenuAction() override;
    int OnItemUsed() override;
    // Reload 0 lays it out for its level; both roads key the picture.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsMoving() const { return moving_; }
    float GetTrackPosition() const { return track_; }
    int GetHits() const { return hits_; }

  private:
    void Shoot(float from);
    int DrawBalloons(GraphicsEngine& gfx);

    int32_t moving_ = 0;
    float track_ = 190.0f;
    int32_t hits_ = 0;  // balloons down, level 24 only
};

}  // namespace tavrel
