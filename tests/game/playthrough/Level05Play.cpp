// Level 5: the nine cubes lie in the first room; in the second he climbs to
// the board under the ledge, puts every cube on its home, and the door past
// the milk opens.
#include <gtest/gtest.h>

#include <array>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/doors/Door.h"
#include "puzzles/CubeNumbersPuzzle.h"

namespace tavrel::test {

void PlayLevel05Room2(GameDriver& game) {
    GameEngine& engine = game.Engine();
    CubeNumbersPuzzle* board = nullptr;
    for (Actor& actor : engine.GetActors(1))
        if (auto* p = As<CubeNumbersPuzzle>(&actor))
            board = p;
    ASSERT_NE(board, nullptr);
    const Door* door = As<Door>(engine.GetActor(1, 11));
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(ClimbTo(game, *board)) << game.LogText();
    ChooseMenuEntry(game, 0);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPuzzleWindow; }, 10))
        << "the window opens once the nine cubes are carried";
    // The places the numbers on the cubes ask for; place p is hot spot p + 2.
    constexpr std::array<int, 9> kHomes = {15, 12, 9, 16, 13, 10, 17, 14, 11};
    for (int cube = 0; cube < 9; ++cube) {
        if (board->GetPlace(cube) == kHomes[cube])
            continue;
        ClickHotSpot(game, board->GetPlace(cube) + 2);
        ClickHotSpot(game, kHomes[cube] + 2);
    }
    ClickHotSpot(game, 1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 30));
    EXPECT_EQ(board->IsActive(), 0);
    ASSERT_TRUE(ClimbBackDown(game));
    EXPECT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 10));
}

}  // namespace tavrel::test
