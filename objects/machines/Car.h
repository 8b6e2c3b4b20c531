#pragma once

#include "actors/ToggleActor.h"

namespace tavrel {

// The car of level 22 and the truck of level 25: repaired with two items,
// then driven away.
class Car : public ToggleActor {
  public:
    static constexpr ActorId<Car> kId{ActorType::Car};

    // Repair states.
    enum State { kBroken = 0, kTireFitted = 1, kOtherFitted = 2, kRepaired = 3, kDriving = 4 };

    Car();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.menu = CanBeActive()}; }
    int GetMenuAction() override;
    int OnItemUsed() override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsDriving() const { return driving_; }
    int GetRepairState() const { return repairState_; }
    // Set by the inventory when the used item is not the tire.
    void SetOtherItem(int other) { otherItem_ = other; }

  private:
    bool IsTruck() const { return level_ != 22; }
    int Width() const;
    // The drive's end: the car parks, the sound stops.
    void Park(SoundEngine* sfx);

    int driving_ = 0;
    int turningBack_ = 0;
    int32_t repairState_ = kBroken;
    int otherItem_ = 0;
};

}  // namespace tavrel
