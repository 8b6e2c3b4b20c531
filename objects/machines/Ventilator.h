#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// The level-21 ventilator: the item "Ventilator" sets it up, and its menu then
// switches it on to blow the boat away; it runs on with a looping sound that
// follows the hero and a turning rotor.
class Ventilator : public ActionActor {
  public:
    static constexpr ActorId<Ventilator> kId{ActorType::Ventilator};

    Ventilator();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int GetMenuAction() override;
    int OnItemUsed() override;

    // Reload 1 only keys the picture again.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsSetUp() const { return setUp_; }
    float GetRotorClock() const { return rotor_; }

  private:
    int setUp_ = 0;
    float rotor_ = 0.0f;
};

}  // namespace tavrel
