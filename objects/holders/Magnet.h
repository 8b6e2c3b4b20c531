#pragma once

#include "actors/ItemHolder.h"

namespace tavrel {

// The magnet on a chain in level 7: used on the chain hook it goes down,
// picks up the key lying below and brings it up, where it can be taken.
class Magnet : public ItemHolder {
  public:
    static constexpr ActorId<Magnet> kId{ActorType::ItemHolder, ActorKind::Magnet};

    Magnet();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int OnItemUsed() override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsMoving() const { return moving_; }
    int IsReturning() const { return returning_; }
    float GetChainEnd() const { return chainEnd_; }

  private:
    int DrawMagnet(GraphicsEngine& gfx, int top) const;
    int DrawKey(GraphicsEngine& gfx, int top) const;
    void ServeSounds(SoundEngine& sfx);

    int moving_ = 0;
    int returning_ = 0;
    float chainEnd_ = 0.0f;
    SurfID keyPicture_ = -1;
};

}  // namespace tavrel
