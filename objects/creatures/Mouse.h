#pragma once

#include <cstdint>

#include "actors/MovingHazard.h"

namespace tavrel {

// A mouse that scurries along its range, squeaking at the end of each walk
// cycle. It hides for good once it runs into a charge, or in level 25 into a
// usable object (squeaking first).
class Mouse : public MovingHazard {
  public:
    static constexpr ActorId<Mouse> kId{ActorType::Mouse};

    Mouse();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    // It walks only with its sheet, hidden or not: a target can show it.
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsSmall() const { return small_; }
    int GetFrame() const { return rollFrame_; }

  private:
    void Step(float frameTime);

    int32_t small_ = 0;  // level 25's small mouse
};

}  // namespace tavrel
