// Level 20. First room: up the ladder to the three bows, shot in the order
// the sign by the start gives; the order lock then drops two photographs from
// high above, and he takes them from the ladder. Third room: the twelve blue
// stones he gathered in the first room go on the astrology board, which opens
// the door before the pad; up another ladder, each clock gets its photograph
// (the third lay in the second room) and its hand set as the photograph
// shows: the lamps they count open the other door.
#include <gtest/gtest.h>

#include <vector>

#include "RoomPlay.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "objects/doors/Door.h"
#include "objects/projectiles/BowShot.h"
#include "objects/switches/OrderLock.h"
#include "platform/KeyCodes.h"
#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/ClockPuzzle.h"

namespace tavrel::test {

void PlayLevel20BowsAndPhotographs(GameDriver& game) {
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    std::vector<BowShot*> bows;
    for (Actor& a : engine.Level().actors[0])
        if (BowShot* bow = As<BowShot>(a))
            bows.push_back(bow);
    ASSERT_EQ(bows.size(), 3u);
    const OrderLock* lock = FindInRoom<OrderLock>(game);
    ASSERT_NE(lock, nullptr);
    // The photographs the lock drops: the first two actors past the bows' plates.
    const Item* photographs[] = {As<Item>(engine.Level().ActorAt(0, 42)),
                                 As<Item>(engine.Level().ActorAt(0, 43))};
    ASSERT_NE(photographs[0], nullptr);
    ASSERT_NE(photographs[1], nullptr);
    // Under the right bow he climbs the ladder until it is offered.
    const int under = bows[2]->GetRect().left - 14;
    ASSERT_TRUE(WalkRightUntil(game, [&] { return hero.GetRect().left >= under; }));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return engine.GetCurrentActor() == bows[2]; }, 30 * 8));
    // Right, left, middle; across the ladder from one to the next.
    for (int bow : {2, 0, 1}) {
        SCOPED_TRACE(bow);
        const int key = bows[bow]->GetRect().left < hero.GetRect().left ? DIK_LEFT : DIK_RIGHT;
        ASSERT_TRUE(HoldKeyUntil(
            game, key, [&] { return engine.GetCurrentActor() == bows[bow]; }, 30 * 4));
        ASSERT_EQ(hero.GetState(), PlayerState::OnLadder);
        ChooseMenuEntry(game, 0);  // work it
        HoldOnToLadder(game);
    }
    EXPECT_EQ(lock->IsArmed(), 1);
    // Up to where they come to rest, then to each in turn.
    ASSERT_TRUE(game.StepUntil(
        [&] { return !photographs[0]->IsMoving() && photographs[0]->GetRect().top > 80; }, 30 * 3));
    const int rest = photographs[0]->GetRect().bottom;
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().top < rest - 4; }, 30 * 4));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return photographs[0]->IsTaken() != 0; }, 30 * 4));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_RIGHT, [&] { return photographs[1]->IsTaken() != 0; }, 30 * 4));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return hero.GetState() != PlayerState::OnLadder; }, 30 * 10));
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
}

void PlayLevel20BoardAndClocks(GameDriver& game) {
    const Door* door = As<Door>(game.Engine().Level().ActorAt(2, 44));  // the board's target
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->IsOpen(), 0);
    SolveOnHisWay<AstrologyPuzzle>(game);  // stone k on the board's place k
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(door->IsOpen(), 1);

    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    std::vector<ClockPuzzle*> clocks;
    for (Actor& a : engine.Level().actors[2])
        if (auto* clock = As<ClockPuzzle>(&a))
            clocks.push_back(clock);
    ASSERT_EQ(clocks.size(), 3u);
    const Door* lampsDoor = As<Door>(engine.Level().ActorAt(2, 9));  // the lamps' target
    ASSERT_NE(lampsDoor, nullptr);
    const int under = clocks[0]->GetRect().left;
    ASSERT_TRUE(WalkRightUntil(game, [&] { return hero.GetRect().left >= under; }));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return engine.GetCurrentActor() == clocks[0]; }, 30 * 10));
    const char* photographs[] = {"Photograph A", "Photograph B", "Photograph C"};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(photographs[k]);
        ASSERT_TRUE(HoldKeyUntil(
            game, DIK_RIGHT, [&] { return engine.GetCurrentActor() == clocks[k]; }, 30 * 4));
        ChooseEnabledMenuEntry(game, 0);  // put a photograph
        UseItemFromInventory(game, photographs[k]);
        ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
        HoldOnToLadder(game);
        ChooseEnabledMenuEntry(game, 1);  // set the hands
        ASSERT_EQ(game.State(), game_state::kPuzzleWindow) << game.LogText();
        constexpr int kFirstHandSpot = 2;  // up, right, down, left
        ClickHotSpot(game, kFirstHandSpot + ClockPuzzle::kAnswer[static_cast<size_t>(k)]);
        ClickHotSpot(game, 1);  // OK
        ASSERT_EQ(game.State(), game_state::kPlaying);
        EXPECT_EQ(clocks[k]->IsActive(), 0);
        HoldOnToLadder(game);
    }
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return hero.GetState() != PlayerState::OnLadder; }, 30 * 10));
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
    ASSERT_TRUE(game.StepUntil([&] { return lampsDoor->IsOpen() == 1; }, 30));
}

}  // namespace tavrel::test
