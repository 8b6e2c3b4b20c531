// Level 8: up the first room's ladder a plate drains the pool on the shelf,
// where the ninth flag lies; the nine flags go into the grid of the flags
// puzzle, high over the second room's ladder, which opens the door before
// the pad.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/switches/Trigger.h"
#include "objects/water/Water.h"
#include "platform/KeyCodes.h"
#include "puzzles/FlagsPuzzle.h"

namespace tavrel::test {

namespace {

constexpr int kShelfTop = 89;  // the pool's shelf in the first room

}  // namespace

void DrainThePool(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const Ladder* ladder = FindInPart<Ladder>(engine, 0);
    const Water* water = FindInPart<Water>(engine, 0);
    const Trigger* plate = FindInPart<Trigger>(engine, 0);
    ASSERT_NE(ladder, nullptr);
    ASSERT_NE(water, nullptr);
    ASSERT_NE(plate, nullptr);
    const Player& hero = *engine.GetPlayer();
    const int inPool = water->GetRect().top;
    const int carried = engine.GetInventory().GetInventoryCount();
    // He starts at the ladder's foot: up above the shelf and onto the plate at its end.
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom < kShelfTop - 2; }, 30 * 16));
    game.HoldKey(DIK_UP);
    ASSERT_TRUE(WalkRightUntil(
        game, [&] { return plate->IsOn() == 1; }, 30 * 3));
    game.ReleaseKey(DIK_UP);
    // The water runs down into the basin; then the flag in the empty pool is his.
    ASSERT_TRUE(game.StepUntil([&] { return water->GetRect().top != inPool; }, 30 * 3));
    ASSERT_TRUE(WalkRightUntil(
        game, [&] { return engine.GetInventory().GetInventoryCount() == carried + 1; }, 30 * 4));
    // Back to the ladder and down it.
    game.HoldKey(DIK_DOWN);
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return hero.GetState() == PlayerState::OnLadder; }, 30 * 5));
    game.ReleaseKey(DIK_DOWN);
    ClimbDown(game, *ladder);
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
}

void SetTheFlags(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const FlagsPuzzle* puzzle = FindInPart<FlagsPuzzle>(engine, 1);
    ASSERT_NE(puzzle, nullptr);
    const Ladder* ladder = ClimbRoomLadderTo(game, *puzzle);
    ASSERT_NE(ladder, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    game.Step();
    // The stock as its pictures show it: the flag on each place, the column
    // first, then the row; cell n of the grid is flag n's.
    constexpr int kStockFlag[] = {6, 1, 9, 3, 5, 4, 8, 2, 7};
    for (int place = 0; place < 9; ++place) {
        ClickHotSpot(game, 11 + place);
        ClickHotSpot(game, 1 + kStockFlag[place]);
    }
    ClickHotSpot(game, 1);
    ASSERT_EQ(game.State(), game_state::kPlaying);
    WaitForDoor(game, 1, 15);
    ClimbDown(game, *ladder);
}

}  // namespace tavrel::test
