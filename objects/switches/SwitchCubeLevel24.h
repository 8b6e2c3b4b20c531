#pragma once

#include <array>

#include "objects/switches/SwitchCube.h"

namespace tavrel {

// The level-24 cube: a mode dial sets its five switches together, and its gun
// is fired from its menu. A ball stopped at an open corner, or by another
// actor in its way, explodes; one that reaches the floor trigger asks the
// engine once to activate the cube's target.
class SwitchCubeLevel24 : public SwitchCube {
  public:
    static constexpr ActorId<SwitchCubeLevel24> kId{ActorType::SwitchCube,
                                                    ActorKind::SwitchCubeLevel24};
    static constexpr int kModes = 6;
    static constexpr int kSwitches = 5;

    SwitchCubeLevel24();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true, .menu = CanBeActive()}; }
    int GetMenuAction() override;
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsActivatePending() const { return activatePending_; }
    void SetActivatePending(int pending) { activatePending_ = pending; }
    int IsBallMoving() const { return flying_; }
    Rect GetBallRect() const { return ball_; }
    void StopBall();

    int GetMode() const { return mode_; }
    int GetSwitch(int n) const { return switches_[n - 1]; }
    int IsExploding() const { return exploding_; }
    // The mode that sets all five switches.
    static int OpenMode();

  private:
    void ApplyMode();

    int mode_ = 0;
    std::array<int, kSwitches> switches_{};
    int exploding_ = 0;
    int recoil_ = 0;
    int flying_ = 0;
    int stage_ = 0;
    float ballClock_ = 0.0f;
    ExplosionSheet blast_;
    GunRecoil gun_{GunRecoil::kBack};
    Rect ball_{};
    int activatePending_ = 0;
};

}  // namespace tavrel
