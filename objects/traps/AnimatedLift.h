#pragma once

#include <cstdint>

#include "actors/Hazard.h"

namespace tavrel {

// A three-frame column, shimmering while it stands, that some levels make
// grow up or sink away when it is activated; its top follows the travel and
// its bottom stays.
class AnimatedLift : public Hazard {
  public:
    static constexpr ActorId<AnimatedLift> kId{ActorType::AnimatedLift};

    AnimatedLift();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    // Its travel is not in its record: a lift saved on its way is saved where
    // the travel ends, so a loaded game does not find it stuck halfway.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsTravelling() const { return travelling_; }
    int GetFrame() const { return frame_; }

  private:
    void Travel(SoundEngine& sfx, float frameTime);
    // Where the travel of its level ends: its top, and whether it is gone.
    bool TravelEnd(int& top, int& hidden) const;

    float frameClock_ = 0.0f;
    int32_t frame_ = 0;
    int32_t travelling_ = 0;
};

}  // namespace tavrel
