#pragma once

#include "actors/ToggleActor.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// The level-10 block of ice over a cold fireplace: "Matches" light the fire
// and the ice sinks away in about five seconds; the fire burns on.
class MeltingIce : public ToggleActor {
  public:
    static constexpr ActorId<MeltingIce> kId{ActorType::MeltingIce};

    MeltingIce();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor*, FrameTimer*) override {}
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true, .menu = CanBeActive()}; }
    int OnItemUsed() override;

    // Reload 0 builds it for the level-10 set-up; 1 (after a read) keys the
    // picture and loads the ice picture the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    // The hero at the fireplace, where its menu is offered.
    int TouchesFire(const Actor& actor) const;
    int IsMelting() const { return melting_; }
    float GetMeltOffset() const { return meltOffset_; }

  private:
    SurfID ice_ = -1;
    int melting_ = 0;
    PingPongFrames frames_;
    float meltOffset_ = 0.0f;
};

}  // namespace tavrel
