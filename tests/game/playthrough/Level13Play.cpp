// Level 13. First room: up the ladder below the cross, which he takes. Second
// room: on his way left from where he arrives he picks up the lighter and the
// scissors; from the ladder by the wall he cuts the bell down and takes it,
// then climbs on to the walk up to the barrel and lights it.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/explosions/ExplosiveBarrel.h"
#include "objects/holders/Cross.h"
#include "objects/holders/HangingBell.h"
#include "platform/KeyCodes.h"

namespace tavrel::test {

void PlayLevel13Cross(GameDriver& game) {
    const Cross* cross = FirstInRoom<Cross>(game);
    ASSERT_NE(cross, nullptr);
    ASSERT_TRUE(ClimbTo(game, *cross));
    ChooseMenuEntry(game, 0);  // take it
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(cross->IsActive(), 0);
    EXPECT_TRUE(Carries(game.Engine(), "Cross"));
    ASSERT_TRUE(ClimbBackDown(game));
}

void PlayLevel13BellAndBarrel(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const HangingBell* bell = FirstInRoom<HangingBell>(game);
    const ExplosiveBarrel* barrel = FirstInRoom<ExplosiveBarrel>(game);
    ASSERT_NE(bell, nullptr);
    ASSERT_NE(barrel, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClimbLadderTo(game, 18, *bell));
    UseCarriedItem(game, "Scissors");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    HoldOnToLadder(game);
    // It drops down the wall: he follows it down the ladder and takes it.
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return engine.GetCurrentActor() == bell; }, 30 * 5));
    ChooseEnabledMenuEntry(game, 1);  // take it
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_TRUE(Carries(engine, "Bell"));
    HoldOnToLadder(game);
    const Ladder* ladder = LadderAt(engine, 18);
    ASSERT_NE(ladder, nullptr);
    constexpr int kWalkTop = 140;
    ASSERT_TRUE(ClimbWalkTo(game, *ladder, kWalkTop, *barrel));
    UseCarriedItem(game, "Lighter");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(barrel->IsActive(), 0);
    ASSERT_TRUE(WalkBackDown(game));
    EXPECT_GT(engine.GetPlayer()->GetEnergy(), 0.0f);
}

}  // namespace tavrel::test
