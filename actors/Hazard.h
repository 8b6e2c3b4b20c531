#pragma once

#include "actors/Actor.h"

namespace tavrel {

// Drains the hero's energy while he touches it, at a damage rate per second.
class Hazard : public Actor {
  public:
    // The cast stands for every hazard.
    static constexpr ActorFamily<Hazard> kId{ActorType::Hazard,
                                             [](const Actor& a) { return a.IsHazard() != 0; }};

    Hazard();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    virtual void SetDamage(float damage) { damage_ = damage; }
    virtual float GetDamage() const { return damage_; }
    virtual int IsActive() const { return active_; }

  protected:
    int active_ = 1;
    float damage_ = 0.0f;
};

}  // namespace tavrel
