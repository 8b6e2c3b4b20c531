#pragma once

#include "objects/explosions/BlastingToggle.h"

namespace tavrel {

// The boxes of TNT in level 14, blown up with the "Dinamite".
class TNTBoxes : public BlastingToggle {
  public:
    static constexpr ActorId<TNTBoxes> kId{ActorType::ToggleActor, ActorKind::TNTBoxes};

    TNTBoxes();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the
    // picture and loads the pictures the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
};

}  // namespace tavrel
