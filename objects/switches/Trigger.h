#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A two-state switch the hero steps on or works from its menu. Its picture
// holds the "off" drawing on the left and the "on" drawing on the right, each
// as wide as the rectangle. A trigger with a message only remembers that it was
// activated, so its menu switches it instead of showing the message again.
class Trigger : public ActionActor {
  public:
    static constexpr ActorId<Trigger> kId{ActorType::Trigger};

    Trigger();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int GetMenuAction() override;

    int IsOn() const { return on_; }
    void SetOn(int on) { on_ = on; }
    int IsPending() const { return pending_; }
    int IsSwitchOnDelayRunning() const { return onDelay_; }
    int IsSwitchOffDelayRunning() const { return offDelay_; }

  private:
    void PlayRequested(SoundEngine& sfx, int& request, int sound);

    int on_ = 0;
    int pending_ = 0;
    int onDelay_ = 0;
    int offDelay_ = 0;
    float delayClock_ = 0.0f;
};

}  // namespace tavrel
