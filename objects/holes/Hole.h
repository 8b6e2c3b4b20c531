#pragma once

#include "actors/Actor.h"

namespace tavrel {

// A deadly gap in the floor, closed for good when activated. Its picture holds
// the open hole in its left half and the closed one in its right half. A hole
// read with the picture "hole2.png" is of the second kind: it holds the hero
// up only once closed.
class Hole : public Actor {
  public:
    // The cast stands for every hole, the level-5 gravel hole too.
    static constexpr ActorFamily<Hole> kId{
        ActorType::Hole, [](const Actor& a) { return a.GetType() == ActorType::Hole; }};

    Hole();

    int Activate(Actor* source) override;
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true}; }

    int IsClosed() const { return closed_; }
    int IsSecondKind() const { return secondKind_; }

  protected:
    // The closed flag the record stores.
    virtual int SavedClosed() const { return closed_; }

    int closed_ = 0;
    Rect source_;
    int secondKind_ = 0;
};

}  // namespace tavrel
