#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A box the hero pushes; while its may-fall state is 1 the engine lets it
// fall, 40 pixels a second, and marks it falling and landed. Activations
// toggle that state, except in three levels: in level 15 an activation slides
// the box to the left, in level 24 a bow shot toggles it a second later, and
// the level-25 box ("l25_pushbox.png") is disarmed, after which its sides no
// longer hurt the hero.
class PushBox : public Actor {
  public:
    static constexpr ActorId<PushBox> kId{ActorType::PushBox};

    PushBox();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    // The state is not stored in level 4, the armed flag only for the level-25 box.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    int GetState() const { return state_; }
    int IsFalling() const { return falling_; }
    void SetFalling(int falling) { falling_ = falling; }
    int IsSliding() const { return slide_; }
    int IsDelayRunning() const { return delayRunning_; }
    int IsArmed() const { return armed_; }

    // The level-25 box, whose sides hurt while it is armed.
    bool IsLevel25Box() const;

  private:
    int32_t state_ = 1;
    int slide_ = 0;
    int falling_ = 0;
    int delayRunning_ = 0;
    float delayClock_ = 0.0f;
    int32_t armed_ = 1;
};

}  // namespace tavrel
