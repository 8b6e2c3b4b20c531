#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A conveyor strip: its picture scrolls 50 pixels a second along the
// rectangle, to the right with direction 1 and to the left otherwise, and
// the engine carries a hero standing on it the same way. Activating it turns
// it round.
class Strip : public Actor {
  public:
    static constexpr ActorId<Strip> kId{ActorType::Strip};

    Strip();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    // Refuses a record with an inverted rectangle or an empty picture: the
    // picture could never be laid along it.
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    float GetScrollOffset() const { return scrollOffset_; }

  private:
    float scrollOffset_ = 0.0f;
};

}  // namespace tavrel
