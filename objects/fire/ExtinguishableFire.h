#pragma once

#include "actors/ToggleActor.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// The fires of levels 14 and 17, put out for good with an item (the
// "Extinguisher", the "Bucket full of water").
class ExtinguishableFire : public ToggleActor {
  public:
    static constexpr ActorId<ExtinguishableFire> kId{ActorType::ToggleActor,
                                                     ActorKind::ExtinguishableFire};

    ExtinguishableFire();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor*, FrameTimer*) override {}
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }
    int OnItemUsed() override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the picture.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

  private:
    PingPongFrames frames_;
};

}  // namespace tavrel
