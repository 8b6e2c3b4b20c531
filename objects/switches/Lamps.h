#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// A row of lamps counting activations: one lamp lights per activation, and
// only the counted one (the sixth, in level 18 the second) is passed on.
class Lamps : public ActionActor {
  public:
    static constexpr ActorId<Lamps> kId{ActorType::Lamps};

    Lamps();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // With reload 0 it places itself for its level: target, picture and
    // rectangle; with reload 1 (after a read) only the colour key is set again.
    int SetUp(GraphicsEngine* gfx, int reload);
    int GetLampCount() const { return count_; }

  private:
    int count_ = 0;
};

}  // namespace tavrel
