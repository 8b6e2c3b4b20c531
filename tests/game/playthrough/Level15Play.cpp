// Level 15's last room: up the ladder to the sign cover puzzle, whose eight
// balls (picked up in the first room) open the door beyond it; then the four
// things lying on the floor, used on the oil barrel in their order, blow it
// out of his way to the pad.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/explosions/OilBarrel.h"
#include "puzzles/SignCoverPuzzle.h"

namespace tavrel::test {

void PlayLevel15LastRoom(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    SignCoverPuzzle* puzzle = FirstInRoom<SignCoverPuzzle>(game);
    const OilBarrel* barrel = FirstInRoom<OilBarrel>(game);
    const Door* door = As<Door>(engine.Level().ActorAt(engine.Level().part, 23));
    ASSERT_TRUE(ladder && puzzle && barrel && door);

    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbUpTo(game, *puzzle)) << game.LogText();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    // Ball i starts on stock place i; the marked signs are these board places.
    constexpr int kSigns[8] = {10, 12, 13, 14, 16, 23, 27, 31};
    for (int ball = 0; ball < 8; ++ball) {
        ClickHotSpot(game, ball + 2);
        ClickHotSpot(game, kSigns[ball] + 2);
    }
    ClickHotSpot(game, 1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 60));
    EXPECT_EQ(puzzle->IsActive(), 0);
    ASSERT_NO_FATAL_FAILURE(ClimbDown(game, *ladder));

    ASSERT_TRUE(WalkRightTo(game, *barrel)) << "the door stays shut: " << door->IsOpen();
    ChooseMenuEntry(game, 0);  // use an item
    UseItems(game, {"Cable", "Flask of nitroglycerin", "Oily Rag", "Matches"});
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(barrel->IsActive(), 0);
    EXPECT_EQ(engine.GetPlayer()->GetEnergy(), 100.0f);
}

}  // namespace tavrel::test
