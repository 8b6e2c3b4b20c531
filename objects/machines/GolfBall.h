#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// The level-22 golf ball, or its twin the toy: first put down with its own
// item, then launched with a second ("Golf wand", "Remote control"). It rolls
// and falls onto a switch; once landed the engine activates its targets.
class GolfBall : public ActionActor {
  public:
    static constexpr ActorId<GolfBall> kId{ActorType::GolfBall};

    GolfBall();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int OnItemUsed() override;
    // Reload 1 only keys the picture again.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    // 1 the golf ball, 0 the toy; set before the set-up.
    void SetVariant(int variant) { variant_ = variant; }
    int GetVariant() const { return variant_; }
    int IsActivatePending() const { return activatePending_; }
    void SetActivatePending(int pending) { activatePending_ = pending; }
    int IsPlaced() const { return placed_; }
    int IsLanded() const { return landed_; }
    int IsFlying() const { return flying_; }

  private:
    Rect LandingRect() const;

    int variant_ = 1;
    int placed_ = 0;
    int activatePending_ = 0;
    int landed_ = 0;
    int falling_ = 0;
    int flying_ = 0;
    float x_ = 0.0f;
    float y_ = 0.0f;
};

}  // namespace tavrel
