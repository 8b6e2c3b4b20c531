// Level 21, second room: up the ladder to the numbers' puzzle, the sequence
// continued in its four boxes, and down again; it opens the door before the pad.
// Then up to the ventilator's place, where he sets up the machine he picked up
// and switches it on.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "objects/doors/Door.h"
#include "objects/machines/Ventilator.h"
#include "platform/KeyCodes.h"
#include "puzzles/MathPuzzle.h"
#include "puzzles/PuzzleAnswers.h"

namespace tavrel::test {

namespace {

// The window's hot spots: the digit keys from 2, the boxes from 12, OK 1.
constexpr int Key(int digit) {
    return 2 + digit;
}
constexpr int Box(int box) {
    return 11 + box;
}

}  // namespace

void PlayLevel21Numbers(GameDriver& game) {
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    MathPuzzle* puzzle = FindInRoom<MathPuzzle>(game);
    ASSERT_NE(puzzle, nullptr);
    const Door* door = As<Door>(engine.Level().ActorAt(1, 58));  // the puzzle's target
    ASSERT_NE(door, nullptr);
    // The ladder stands below the puzzle: he stops at its middle and climbs.
    const Rect spot = puzzle->GetRect();
    ASSERT_TRUE(WalkRightUntil(game, [&] { return hero.GetRect().left >= spot.left - 1; }));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return engine.GetCurrentActor() == puzzle; }, 30 * 12));
    ASSERT_EQ(hero.GetState(), PlayerState::OnLadder);
    EXPECT_EQ(door->IsOpen(), 0);
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));  // look closer
    const auto& n = answers::kMathNumbers;
    ClickHotSpot(game, Key(n[0]));  // box 1 is chosen already
    for (int box = 2; box <= 4; ++box) {
        ClickHotSpot(game, Box(box));
        ClickHotSpot(game, Key(n[box - 1] / 10));
        ClickHotSpot(game, Key(n[box - 1] % 10));
    }
    ClickHotSpot(game, 1);  // OK
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(puzzle->IsActive(), 0);
    EXPECT_EQ(door->IsOpen(), 1);
    HoldOnToLadder(game);
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return hero.GetState() != PlayerState::OnLadder; }, 30 * 12));
    EXPECT_EQ(hero.GetEnergy(), 100.0f);

    // On past the ventilator's machine, which lies on the floor, and up to its place.
    Ventilator* ventilator = FindInRoom<Ventilator>(game);
    ASSERT_NE(ventilator, nullptr);
    ASSERT_TRUE(ClimbTo(game, *ventilator));
    UseCarriedItem(game, "Ventilator");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(ventilator->IsSetUp(), 1);
    HoldOnToLadder(game);
    ChooseEnabledMenuEntry(game, 1);  // switch it on
    EXPECT_EQ(ventilator->IsActive(), 0);
    HoldOnToLadder(game);
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return hero.GetState() != PlayerState::OnLadder; }, 30 * 12));
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
}

}  // namespace tavrel::test
