#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A usable object that travels once to the far end of its range when it is
// activated or an item is used on it: the level-21 boat (10 pixels a second,
// everything else 30), and machinery hanging on a rope (level 10) or standing
// on a chain (levels 20 and 25), drawn with it. The direction never turns.
class MotorMover : public ActionActor {
  public:
    static constexpr ActorId<MotorMover> kId{ActorType::MotorMover};

    MotorMover();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    // Its moving flag is not in the record: one saved on its way is saved
    // where it will arrive, since read back standing it would never get there.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int GetMenuAction() override;
    int OnItemUsed() override;

    int HasArrived() const { return arrived_; }
    int IsMoving() const { return moving_; }
    float GetSpeed() const { return speed_; }

  private:
    void Start();
    // The rectangle at the end of the travel, or where it is when it stands.
    Rect ArrivalRect() const;
    int Draw(GraphicsEngine& gfx) const;
    void ServeSounds(SoundEngine& sfx);

    int arrived_ = 0;
    int moving_ = 0;
    int width_ = 0;
    int height_ = 0;
    float speed_;
};

}  // namespace tavrel
