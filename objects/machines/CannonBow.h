#pragma once

#include "actors/ToggleActor.h"

namespace tavrel {

// The row of four bows of level 24: each activation drops four shots.
class CannonBow : public ToggleActor {
  public:
    static constexpr ActorId<CannonBow> kId{ActorType::ToggleActor, ActorKind::CannonBow};

    CannonBow();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int IsDropping() const { return dropping_; }

  private:
    int dropping_ = 0;
};

}  // namespace tavrel
