#pragma once

#include "objects/climbing/Ladder.h"

namespace tavrel {

// Level 7's rope ladder: rolled up under the ledge until activated, then it
// unrolls down to the floor at y 463 and is climbed like any ladder.
class RopeLadder : public Ladder {
  public:
    static constexpr ActorId<RopeLadder> kId{ActorType::LadderPlace, ActorKind::RopeLadder};

    RopeLadder();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // With reload 0 it takes its picture, place and sounds; with either it
    // keys its picture white.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsUnrolling() const { return unrolling_; }
    float GetBottomPosition() const { return bottom_; }

    static constexpr Rect kRolled{238, 242, 272, 259};
    static constexpr int kFloor = 463;

  private:
    int Draw(GraphicsEngine& gfx);

    int unrolling_ = 0;
    float bottom_ = 0.0f;
};

}  // namespace tavrel
