#pragma once

#include "actors/Actor.h"
#include "objects/common/PingPongFrames.h"

namespace tavrel {

// The animated waterfall of level 17: five frames of "waterfall.jpg" rocked
// forwards and back.
class Waterfall : public Actor {
  public:
    static constexpr ActorId<Waterfall> kId{ActorType::Waterfall};

    Waterfall();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    // Reload 0 builds it for its level's set-up; 1 (after a read) keys the picture.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    const PingPongFrames& GetFrames() const { return frames_; }

  protected:
    int SetUpAt(GraphicsEngine* gfx, int reload, const Rect& place);

    PingPongFrames frames_;
};

}  // namespace tavrel
