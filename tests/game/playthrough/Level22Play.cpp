// Level 22. First room: the key opens the chest that holds the magnet
// chain's end, and from the ladder on its right the chain is welded with the
// torch found by the start: that opens the door before the pad. Second room:
// from one ladder the golf ball and the toy are put down and set going with
// the things that lay before it; the sports pieces put in their rows open the
// door beside the board; the car, repaired with the tire and the steering
// wheel, drives him from the ledge along the shelf to the pad.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/machines/Car.h"
#include "objects/machines/GolfBall.h"
#include "objects/machines/MagnetChain.h"
#include "platform/KeyCodes.h"
#include "puzzles/SportsPuzzle.h"

namespace tavrel::test {

void PlayLevel22Chain(GameDriver& game) {
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    ActionActor* chest = As<ActionActor>(engine.Level().ActorAt(0, 1));
    MagnetChain* chain = FindInRoom<MagnetChain>(game);
    const Door* door = As<Door>(engine.Level().ActorAt(0, 10));  // the chain's target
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

namespace {

// On the ladder at `ball`: the ball put down with its first item and set going
// with the second.
void Launch(GameDriver& game, const GolfBall& ball, std::string_view first,
            std::string_view second) {
    ASSERT_TRUE(ClimbUpTo(game, ball));
    UseCarriedItem(game, first);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(ball.IsPlaced(), 1);
    HoldOnToLadder(game);
    UseCarriedItem(game, second);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(ball.IsFlying(), 1);
    HoldOnToLadder(game);
}

}  // namespace

void PlayLevel22Sports(GameDriver& game) {
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    std::vector<const GolfBall*> balls;  // the golf ball, then the toy
    for (Actor& a : engine.Level().actors[1])
        if (const auto* b = As<GolfBall>(&a))
            balls.push_back(b);
    ASSERT_EQ(balls.size(), 2u);
    const Ladder* ladder = nullptr;
    for (Actor& a : engine.Level().actors[1])
        if (const Ladder* l = As<Ladder>(a); l && l->GetRect().left <= balls[0]->GetRect().left)
            ladder = l;
    ASSERT_NE(ladder, nullptr);
    // The golf ball and the toy over one ladder, their four things picked up before it.
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_NO_FATAL_FAILURE(Launch(game, *balls[0], "Golf ball", "Golf wand"));
    ASSERT_NO_FATAL_FAILURE(Launch(game, *balls[1], "Toy", "Remote control"));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_DOWN, [&] { return hero.GetState() != PlayerState::OnLadder; }, 30 * 12));
    EXPECT_TRUE(
        game.StepUntil([&] { return balls[0]->IsLanded() && balls[1]->IsLanded(); }, 30 * 5));

    const Door* door = As<Door>(engine.Level().ActorAt(1, 48));  // the board's target
    ASSERT_NE(door, nullptr);
    SolveOnHisWay<SportsPuzzle>(game);  // piece k on the board's place k
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(door->IsOpen(), 1);

    // Back up to the ledge and on along the car's shelf: repaired with the
    // tire and the wheel, the car drives him on to the pad.
    Car* car = FindInRoom<Car>(game);
    ASSERT_NE(car, nullptr);
    constexpr int kLedgeTop = 330, kShelfTop = 344;
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbWalkTo(game, *ladder, kLedgeTop, *car));
    ASSERT_NO_FATAL_FAILURE(RepairAndDrive(game, *car, "Automobile tire", "Steering wheel"));
    EXPECT_EQ(hero.GetRect().bottom, kShelfTop - 1) << "left on the shelf, short of the pad";
    EXPECT_EQ(game.State(), game_state::kPlaying);
}

}  // namespace tavrel::test
