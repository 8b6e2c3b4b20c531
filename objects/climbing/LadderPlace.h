#pragma once

#include "actors/ActionActor.h"

namespace tavrel {

// The place in levels 5 and 24 where the "Ladder" item must be set up before
// the hero can climb there: while active it only offers its menu and shows
// nothing; once the ladder stands it is drawn and climbed.
class LadderPlace : public ActionActor {
  public:
    static constexpr ActorId<LadderPlace> kId{ActorType::LadderPlace};

    LadderPlace();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.picture = true, .menu = CanBeActive()}; }
    int GetMenuAction() override;
    int OnItemUsed() override;

    // With reload 0 it places itself for its level: picture, item, menu,
    // rectangle, sound and, in level 24, its message; with either it keys its
    // picture white.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    // The set-up ladder reaches 17 pixels above the place.
    static constexpr int kLadderRise = 17;
};

}  // namespace tavrel
