// Level 2: the trophies lie on his way into the second room; he climbs to the
// pedestals, puts each trophy on its own, and the door before the pad opens.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/doors/Door.h"
#include "puzzles/TrophyPuzzle.h"

namespace tavrel::test {

void PlayLevel02Room2(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const TrophyPuzzle* pedestals = nullptr;
    for (Actor& actor : engine.Level().actors[1])
        if (const auto* p = As<TrophyPuzzle>(&actor))
            pedestals = p;
    ASSERT_NE(pedestals, nullptr);
    const Door* door = As<Door>(engine.Level().ActorAt(1, 36));
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(ClimbTo(game, *pedestals)) << game.LogText();
    ChooseMenuEntry(game, 0);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPuzzleWindow; }, 10))
        << "the window opens once the three trophies are carried";
    // Homes are hot spots 2 to 4, pedestals 5 to 7: trophy n on pedestal n.
    for (int n = 1; n <= 3; ++n) {
        ClickHotSpot(game, n + 1);
        ClickHotSpot(game, n + 4);
    }
    ClickHotSpot(game, 1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 30));
    EXPECT_EQ(pedestals->IsActive(), 0);
    ASSERT_TRUE(ClimbBackDown(game));
    EXPECT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 10));
}

}  // namespace tavrel::test
