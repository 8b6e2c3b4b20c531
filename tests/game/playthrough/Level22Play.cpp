// Level 22. First room: the key opens the chest that holds the magnet
// chain's end, and from the ladder on its right the chain is welded with the
// torch found by the start: that opens the door before the pad. Second room:
// the sports pieces put in their rows open the door beside the board.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "objects/doors/Door.h"
#include "objects/machines/MagnetChain.h"
#include "platform/KeyCodes.h"
#include "puzzles/SportsPuzzle.h"

namespace tavrel::test {

void PlayLevel22Chain(GameDriver& game) {
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    ActionActor* chest = As<ActionActor>(engine.GetActor(0, 1));
    MagnetChain* chain = FindInRoom<MagnetChain>(game);
    const Door* door = As<Door>(engine.GetActor(0, 10));  // the chain's target
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chain, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *chest));
    UseCarriedItem(game, "Key");
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(chain->IsBlocked(), 1);
    // Back to the ladder on the chain's right and up to the chain's height.
    const Rect c = chain->GetRect();
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return hero.GetRect().left <= c.right - 6; }, 30 * 4));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().top <= c.top + 6; }, 30 * 4));
    ASSERT_EQ(hero.GetState(), PlayerState::OnLadder);
    // It is offered from its right only, as he leans on it.
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return engine.GetCurrentActor() == chain; }, 30 * 2));
    EXPECT_EQ(door->IsOpen(), 0);
    ChooseMenuEntry(game, 0);  // use an item
    UseItemFromInventory(game, "Welding torch");
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(chain->IsActive(), 0);
    EXPECT_EQ(door->IsOpen(), 1);
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN,
        [&] { return hero.GetState() != PlayerState::OnLadder && hero.GetRect().bottom >= 439; },
        30 * 4));
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
}

void PlayLevel22Sports(GameDriver& game) {
    SportsPuzzle* board = FindInRoom<SportsPuzzle>(game);
    ASSERT_NE(board, nullptr);
    const Door* door = As<Door>(game.Engine().GetActor(1, 48));  // the board's target
    ASSERT_NE(door, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *board));
    ChooseMenuEntry(game, 0);  // look closer
    ASSERT_EQ(game.State(), game_state::kPuzzleWindow) << game.LogText();
    SolveSwapPuzzle(game, *board);  // piece k on the board's place k
    ASSERT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(board->IsActive(), 0);
    EXPECT_EQ(door->IsOpen(), 1);
}

}  // namespace tavrel::test
