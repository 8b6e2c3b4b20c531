#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A pad on the floor with a glow that swells and fades. Standing wholly on it
// sends the hero to its first target, a TeleportDest; a pad without targets
// ends the level. A pad drawn with "entering_level.png" uses that larger sheet.
class Teleport : public ActionActor {
  public:
    static constexpr ActorId<Teleport> kId{ActorType::Teleport};

    Teleport();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsEnteringLevel() const { return enteringLevel_; }
    float GetFrameClock() const { return frameClock_; }
    Rect GetFrameSource() const { return frameSource_; }

  private:
    int falling_ = 0;  // the frame clock runs down
    float frameClock_ = 0.0f;
    Rect frameSource_;
    int enteringLevel_ = 0;
};

}  // namespace tavrel
