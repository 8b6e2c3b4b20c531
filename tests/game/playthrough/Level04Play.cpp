// Level 4: the gas mask lies between the key and the chest; past the milk he
// climbs to the walk over the pad, goes along it to where the way leads down
// into the gas, and puts the mask on. Walking on, he drops onto the pad. In
// the second room he takes the dynamite, climbs to the walk where the door
// stands before the pad, blows it away and jumps over what is left.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/DoorExplosion.h"
#include "objects/water/GasClouds.h"
#include "platform/KeyCodes.h"

namespace tavrel::test {

void PlayLevel04Room1(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const GasClouds* gas = nullptr;
    const Ladder* ladder = nullptr;
    for (Actor& actor : engine.GetActors(0)) {
        if (const GasClouds* g = As<GasClouds>(actor))
            gas = g;
        if (const Ladder* l = As<Ladder>(actor))
            ladder = l;
    }
    ASSERT_NE(gas, nullptr);
    ASSERT_NE(ladder, nullptr);
    constexpr int kWalkTop = 372;
    ASSERT_TRUE(ClimbOntoWalk(game, *ladder, kWalkTop));
    ASSERT_TRUE(WalkRightTo(game, *gas)) << "the way down into the gas";
    UseCarriedItem(game, "GasMask");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(gas->IsActive(), 0);
    EXPECT_EQ(engine.GetPlayer()->GetEnergy(), 100.0f);
}

void PlayLevel04Room2(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const DoorExplosion* door = nullptr;
    const Ladder* ladder = nullptr;
    for (Actor& actor : engine.GetActors(1)) {
        if (const DoorExplosion* d = As<DoorExplosion>(actor))
            door = d;
        if (const Ladder* l = As<Ladder>(actor))
            ladder = l;
    }
    ASSERT_NE(door, nullptr);
    ASSERT_NE(ladder, nullptr);
    constexpr int kWalkTop = 260;
    ASSERT_TRUE(ClimbOntoWalk(game, *ladder, kWalkTop));
    ASSERT_TRUE(WalkRightTo(game, *door)) << "the door stops him on the walk";
    UseCarriedItem(game, "Dinamite");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(door->IsActive(), 0);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsExploding() == 0; }, 30 * 3));
    // Over the remains, which still stand a hand high.
    const Player& hero = *engine.GetPlayer();
    game.HoldKey(DIK_RIGHT);
    game.TapKey(DIK_SPACE);
    const bool over =
        game.StepUntil([&] { return hero.GetRect().left > door->GetRect().right; }, 30 * 3);
    game.ReleaseKey(DIK_RIGHT);
    ASSERT_TRUE(over);
}

}  // namespace tavrel::test
