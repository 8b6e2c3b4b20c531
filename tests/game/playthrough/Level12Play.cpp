// Level 12: up the ladder of the first room to the horoscope, whose signs slid
// home open the two doors before the pad; in the second room up the ladder
// beside where he arrives to the weapon rack, where the rifle he found opens the door.
#include <gtest/gtest.h>

#include <utility>

#include "RoomPlay.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/holders/RiflePlace.h"
#include "puzzles/HoroscopePuzzle.h"

namespace tavrel::test {

void PlayLevel12FirstRoom(GameDriver& game) {
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    HoroscopePuzzle* puzzle = FirstInRoom<HoroscopePuzzle>(game);
    ASSERT_TRUE(ladder && puzzle);
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbUpTo(game, *puzzle)) << game.LogText();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    // (sign, the free place it slides to); place p is hot spot p + 2.
    constexpr std::pair<int, int> kSlides[] = {{3, 10}, {0, 4}, {6, 7}, {7, 8}, {8, 9},
                                               {5, 6},  {4, 5}, {1, 2}, {0, 1}, {3, 4}};
    for (auto [sign, to] : kSlides) {
        ClickHotSpot(game, puzzle->GetPlace(sign) + 2);
        ClickHotSpot(game, to + 2);
    }
    ClickHotSpot(game, 1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 60));
    EXPECT_EQ(puzzle->IsActive(), 0);
    ASSERT_NO_FATAL_FAILURE(ClimbDown(game, *ladder));
}

void PlayLevel12SecondRoom(GameDriver& game) {
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    const RiflePlace* rack = FirstInRoom<RiflePlace>(game);
    ASSERT_TRUE(ladder && rack);
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbUpTo(game, *rack)) << game.LogText();
    ChooseMenuEntry(game, 0);  // use an item
    UseItems(game, {"Rifle"});
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(rack->GetWeapon(), RiflePlace::kRifle);
    ASSERT_NO_FATAL_FAILURE(ClimbDown(game, *ladder));
}

}  // namespace tavrel::test
