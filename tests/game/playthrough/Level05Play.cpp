// Level 5: the nine cubes and the note with the safe's code lie in the first
// room. In the second he climbs beside the safe, types the code and takes the
// bearing; he climbs to the board under the ledge, puts every cube on its home,
// and the door under the ledge opens. Past it he climbs to the switch cube's
// two plates, one after the other, fires its gun and the ball blows up the pig.
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "RoomPlay.h"
#include "actors/Item.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/switches/SwitchCubeLevel5.h"
#include "platform/KeyCodes.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/PuzzleAnswers.h"
#include "puzzles/SafePuzzle.h"

namespace tavrel::test {
namespace {

void OpenTheSafe(GameDriver& game, const SafePuzzle& safe) {
    ASSERT_NO_FATAL_FAILURE(ClimbLadderTo(game, 64, safe));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    TypeCode(game, answers::kSafeLevel5);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(safe.IsActive(), 0);
    EXPECT_TRUE(Carries(game.Engine(), "Bearing"));
    ASSERT_TRUE(ClimbBackDown(game));
}

// Up the ladder at x `left` until the cube's switch `n` is set, and down again.
void SetCubeSwitch(GameDriver& game, const SwitchCubeLevel5& cube, int left, int n) {
    const Ladder* ladder = LadderAt(game.Engine(), left);
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return cube.GetSwitch(n) == 1; }, 30 * 10))
        << "switch " << n;
    ASSERT_NO_FATAL_FAILURE(ClimbDown(game, *ladder));
}

}  // namespace

void PlayLevel05Room2(GameDriver& game) {
    GameEngine& engine = game.Engine();
    CubeNumbersPuzzle* board = nullptr;
    const SafePuzzle* safe = nullptr;
    const SwitchCubeLevel5* cube = nullptr;
    for (Actor& actor : engine.Level().actors[1]) {
        if (auto* p = As<CubeNumbersPuzzle>(&actor))
            board = p;
        if (const auto* s = As<SafePuzzle>(&actor))
            safe = s;
        if (const auto* c = As<SwitchCubeLevel5>(&actor))
            cube = c;
    }
    ASSERT_NE(board, nullptr);
    ASSERT_NE(safe, nullptr);
    ASSERT_NE(cube, nullptr);
    const Door* door = As<Door>(engine.Level().ActorAt(1, 11));
    ASSERT_NE(door, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenTheSafe(game, *safe));
    ASSERT_TRUE(ClimbTo(game, *board)) << game.LogText();
    ChooseMenuEntry(game, 0);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPuzzleWindow; }, 10))
        << "the window opens once the nine cubes are carried";
    // The places the numbers on the cubes ask for; place p is hot spot p + 2.
    constexpr std::array<int, 9> kHomes = {15, 12, 9, 16, 13, 10, 17, 14, 11};
    for (int c = 0; c < 9; ++c) {
        if (board->GetPlace(c) == kHomes[c])
            continue;
        ClickHotSpot(game, board->GetPlace(c) + 2);
        ClickHotSpot(game, kHomes[c] + 2);
    }
    ClickHotSpot(game, 1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 30));
    EXPECT_EQ(board->IsActive(), 0);
    ASSERT_TRUE(ClimbBackDown(game));
    ASSERT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 10));
    ASSERT_NO_FATAL_FAILURE(SetCubeSwitch(game, *cube, 472, 1));
    ASSERT_NO_FATAL_FAILURE(SetCubeSwitch(game, *cube, 562, 2));
    ASSERT_TRUE(WalkLeftTo(game, *cube));
    ChooseMenuEntry(game, 0);
    EXPECT_EQ(cube->IsBallFlying(), 1);
    EXPECT_TRUE(game.StepUntil([&] { return cube->IsActive() == 0; }, 30 * 10))
        << "the ball reaches the pig";
}

}  // namespace tavrel::test
