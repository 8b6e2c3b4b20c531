#pragma once

#include "actors/ToggleActor.h"
#include "objects/common/ExplosionSheet.h"

namespace tavrel {

// The level-23 floor: soaked with the fluid from a "Can", then lit with
// "Matches", it blows up. Its stage is saved.
class FloorExplosion : public ToggleActor {
  public:
    static constexpr ActorId<FloorExplosion> kId{ActorType::ToggleActor, ActorKind::FloorExplosion};

    FloorExplosion();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the
    // picture and loads the pictures the record does not name.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsBlasting() const { return exploding_; }
    const ExplosionSheet& GetSheet() const { return sheet_; }
    int GetStage() const { return stage_; }

  private:
    int exploding_ = 0;
    ExplosionSheet sheet_;
    int stage_ = 0;
};

}  // namespace tavrel
