#pragma once

#include "objects/doors/Door.h"

namespace tavrel {

// A door that opens and closes again on every activation, also in the middle
// of a move. Its range maximum is the bottom edge of the closed door.
class DoorEx : public Door {
  public:
    static constexpr ActorId<DoorEx> kId{ActorType::DoorEx};

    DoorEx();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int OnItemUsed() override;

  private:
    void Reverse();
};

}  // namespace tavrel
