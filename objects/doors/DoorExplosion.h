#pragma once

#include "actors/ActionActor.h"
#include "objects/common/ExplosionSheet.h"

namespace tavrel {

// Level 4's door, blown away with the dynamite: the door stands until the item
// is used, then the blast plays half a second later over its low remains,
// which stay solid.
class DoorExplosion : public ActionActor {
  public:
    static constexpr ActorId<DoorExplosion> kId{ActorType::DoorExplosion};

    DoorExplosion();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    // With reload 0 it places itself as the level-4 set-up wants it: picture,
    // item, menu, rectangle and sound; with either it keys its picture and
    // loads the explosion sheet.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsExploding() const { return exploding_; }
    float GetExplosionClock() const { return blast_.clock; }
    SurfID GetExplosion() const { return explosion_; }

  private:
    SurfID explosion_ = -1;
    int exploding_ = 0;
    ExplosionSheet blast_;
};

}  // namespace tavrel
