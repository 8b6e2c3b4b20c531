#pragma once

#include <array>

#include "objects/switches/SwitchCube.h"

namespace tavrel {

// The level-18 cube: a gun that keeps firing on its own. A ball that finds
// every corner's switch set reaches the floor trigger, and the first one to do
// so asks the engine once to activate the cube's target.
class SwitchCubeLevel18 : public SwitchCube {
  public:
    static constexpr ActorId<SwitchCubeLevel18> kId{ActorType::SwitchCube,
                                                    ActorKind::SwitchCubeLevel18};

    SwitchCubeLevel18();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsActivatePending() const { return activatePending_; }
    void SetActivatePending(int pending) { activatePending_ = pending; }
    int GetSwitch(int n) const { return switches_[n - 1]; }
    int IsBallFlying() const { return flying_; }
    int IsBallStopped() const { return stopped_; }
    int GetStage() const { return stage_; }

  private:
    std::array<int, 3> switches_{0, 0, 1};
    int stopped_ = 0;
    int recoil_ = 0;
    int flying_ = 0;
    int stage_ = 0;
    float ballClock_ = 0.0f;
    GunRecoil gun_;
    int activatePending_ = 0;
};

}  // namespace tavrel
