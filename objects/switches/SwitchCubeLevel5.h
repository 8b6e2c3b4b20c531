#pragma once

#include "objects/switches/SwitchCube.h"

namespace tavrel {

// The level-5 cube: its gun shoots a ball along the pipes to the pig, which
// blows up when the ball reaches it; at a corner whose switch is open the ball
// explodes there. The object's active flag is the pig's life.
class SwitchCubeLevel5 : public SwitchCube {
  public:
    static constexpr ActorId<SwitchCubeLevel5> kId{ActorType::SwitchCube,
                                                   ActorKind::SwitchCubeLevel5};

    SwitchCubeLevel5();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true, .menu = CanBeActive()}; }
    int GetMenuAction() override;
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    // The hero at the cube may work it; the living pig bars his way.
    static bool IsPlayerAtCube(const Actor& hero);
    static bool IsPlayerAtPig(const Actor& hero);

    int GetSwitch(int n) const { return n == 1 ? switch1_ : switch2_; }
    int IsBallFlying() const { return flying_; }
    int IsExploding() const { return exploding_; }
    int GetStage() const { return stage_; }

  private:
    int UpdatePig(GraphicsEngine& gfx, float frameTime);

    int switch1_ = 0;
    int switch2_ = 0;
    int exploding_ = 0;
    int recoil_ = 0;
    int flying_ = 0;
    int stage_ = 0;
    float clock_ = 0.0f;  // the ball's along its leg
    ExplosionSheet blast_;
    GunRecoil gun_;
    int pigFacing_ = 0;
    float pigRest_ = 0.0f;
    float pigFrame_ = 0.0f;
    int pigPhase_ = 0;
};

}  // namespace tavrel
