// Level 25. First room: the second castle picture, under the ledge, opens the
// door high on the wall, the first the door before the pad, and the heavy ball
// dropped from its place over his start falls on the switch. Second room: both
// safes opened with the codes of the first room's note, and their coins taken.
// Third room: up on the shelf, the balls slid home open the door before the
// pad. Fourth room: the two computers open the doors high on the wall, the
// picture in eight tiles the door before the pad, and the coded door rises.
// Fifth room: the cards, once their three packs are carried, open its door.
// Last room: the four bows, worked in the order painted under the lock's
// switches, each set one switch, and the lock they arm opens the door before
// the pad.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "RoomPlay.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "game/GameTestSupport.h"
#include "objects/climbing/Ladder.h"
#include "objects/machines/Car.h"
#include "objects/machines/HeavyBall.h"
#include "objects/projectiles/BowShot.h"
#include "objects/switches/OrderLock.h"
#include "platform/KeyCodes.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "puzzles/ComputerPuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"
#include "puzzles/PuzzleAnswers.h"
#include "puzzles/SafePuzzle.h"

namespace tavrel::test {

// First the second castle picture, under the ledge, from its ladder; then the
// first on the floor; then back to the heavy ball's place over his start,
// where he drops the ball he picked up onto the switch below.
void PlayLevel25Castle(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<CastlePicturePuzzle*> castles;
    HeavyBall* heavy = nullptr;
    for (Actor& a : engine.Level().actors[0]) {
        if (auto* c = As<CastlePicturePuzzle>(&a))
            castles.push_back(c);
        if (auto* h = As<HeavyBall>(&a))
            heavy = h;
    }
    ASSERT_EQ(castles.size(), 2u);
    ASSERT_NE(heavy, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClimbLadderTo(game, 251, *castles[1]));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    SolveSwapPuzzle(game, *castles[1]);
    EXPECT_EQ(castles[1]->IsActive(), 0);
    ASSERT_TRUE(ClimbBackDown(game));
    ASSERT_NO_FATAL_FAILURE(WaitForDoor(game, 0, 42));
    SolveOnHisWay<CastlePicturePuzzle>(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // The place is a sliver at the ladder's left: he steps to that side of it first.
    const Ladder* ladder = LadderAt(engine, 44);
    ASSERT_NE(ladder, nullptr);
    ASSERT_TRUE(WalkOnto(game, *ladder));
    const Player& hero = *engine.GetPlayer();
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_LEFT, [&] { return hero.GetRect().left < heavy->GetRect().right; }, 30));
    ASSERT_TRUE(ClimbUpTo(game, *heavy));
    UseCarriedItem(game, "Heavy ball");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(heavy->IsActive(), 0);
    ASSERT_TRUE(ClimbBackDown(game));
}

namespace {

// With the safe offered: the code typed and the safe open.
void OpenSafe(GameDriver& game, const SafePuzzle& safe, const answers::LockCode& code) {
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    TypeCode(game, code);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(safe.IsActive(), 0);
}

}  // namespace

// The codes are on the note of the first room. The lower safe stands on the
// floor left of where he arrives; the upper one at the end of the walk over it.
void PlayLevel25Safes(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<const SafePuzzle*> safes;
    const Ladder* ladder = nullptr;
    for (Actor& a : engine.Level().actors[engine.Level().part]) {
        if (const auto* s = As<SafePuzzle>(&a))
            safes.push_back(s);
        if (const Ladder* l = As<Ladder>(a))
            ladder = l;
    }
    ASSERT_EQ(safes.size(), 2u);
    ASSERT_NE(ladder, nullptr);
    const SafePuzzle& upper = *safes[0];
    const SafePuzzle& lower = *safes[1];
    ASSERT_TRUE(WalkLeftTo(game, lower));
    ASSERT_NO_FATAL_FAILURE(OpenSafe(game, lower, answers::kLowerSafeLevel25));
    EXPECT_TRUE(Carries(engine, "Silver coins"));
    constexpr int kWalkTop = 378;
    ASSERT_TRUE(ClimbOntoWalk(game, *ladder, kWalkTop, DIK_LEFT));
    ASSERT_TRUE(WalkLeftTo(game, upper));
    ASSERT_NO_FATAL_FAILURE(OpenSafe(game, upper, answers::kUpperSafeLevel25));
    EXPECT_TRUE(Carries(engine, "Golden coins"));
    ASSERT_TRUE(WalkBackDown(game, DIK_RIGHT));
}

// First the truck: up on its shelf, repaired with the tire and the fuel, it
// drives there and back, which opens the door below. Then back to the ladder
// up to the shelf of the balls and the pad.
void PlayLevel25Balls(GameDriver& game) {
    GameEngine& engine = game.Engine();
    Car* truck = FindInRoom<Car>(game);
    ASSERT_NE(truck, nullptr);
    const Ladder* toTruck = LadderAt(engine, 332);
    ASSERT_NE(toTruck, nullptr);
    constexpr int kShelfTop = 395;
    ASSERT_TRUE(WalkOnto(game, *toTruck));
    ASSERT_TRUE(ClimbWalkTo(game, *toTruck, kShelfTop, *truck));
    ASSERT_NO_FATAL_FAILURE(RepairAndDrive(game, *truck, "Tire", "Fuel and funnel"));
    ASSERT_NO_FATAL_FAILURE(WaitForDoor(game, 2, 64));
    ASSERT_TRUE(WalkBackDown(game));

    const Ladder* ladder = LadderAt(engine, 200);
    ASSERT_NE(ladder, nullptr);
    // Near its top he turns right, and steps off onto the shelf it stands by.
    const Rect l = ladder->GetRect();
    const Player& hero = *engine.GetPlayer();
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(HoldKeyUntil(
        game, DIK_UP, [&] { return hero.GetRect().bottom < l.top + 20; }, 30 * 10));
    game.HoldKey(DIK_UP);
    const bool on = HoldKeyUntil(
        game, DIK_RIGHT,
        [&] { return hero.GetRect().left > l.right && hero.GetRect().bottom == l.top - 1; },
        30 * 5);
    game.ReleaseKey(DIK_UP);
    ASSERT_TRUE(on);
    BallsPuzzle* balls = FirstInRoom<BallsPuzzle>(game);
    ASSERT_NE(balls, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *balls));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    // Each ball picked (hot spot 7 + its cell), then slid with an arrow
    // (hot spots 3 to 6: up, down, left, right).
    constexpr int kUp = 3, kDown = 4, kLeft = 5, kRight = 6;
    constexpr int kSlides[][2] = {{1, kDown},  {2, kDown},  {2, kRight}, {2, kUp},    {3, kUp},
                                  {1, kRight}, {3, kRight}, {1, kUp},    {1, kRight}, {1, kUp},
                                  {1, kLeft},  {1, kDown},  {3, kUp},    {3, kLeft},  {1, kUp},
                                  {4, kLeft},  {4, kDown},  {1, kRight}, {3, kDown}};
    for (const auto& [ball, arrow] : kSlides) {
        ClickHotSpot(game, 7 + balls->CellOf(ball));
        ClickHotSpot(game, arrow);
    }
    ClickHotSpot(game, 1);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(balls->IsActive(), 0);
}

// The computers first, each from its ladder, with the passwords of the note
// from the first room; then the picture in eight tiles; then the coded door,
// from the walk up to it, with the code of the other note.
void PlayLevel25Geo(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<const ComputerPuzzle*> computers;
    const CodedDoorPuzzle* door = nullptr;
    for (Actor& a : engine.Level().actors[3]) {
        if (const auto* c = As<ComputerPuzzle>(&a))
            computers.push_back(c);
        if (const auto* d = As<CodedDoorPuzzle>(&a))
            door = d;
    }
    ASSERT_EQ(computers.size(), 2u);
    ASSERT_NE(door, nullptr);
    const auto type = [&](std::string_view text) {
        for (char c : text) {
            ASSERT_NE(KeyForLetter(c), 0) << c;
            game.TapKey(KeyForLetter(c));
        }
    };
    const std::string_view passwords[2][2] = {{answers::kPassword, ""},
                                              {answers::kFirstPassword, answers::kSecondPassword}};
    constexpr int kLadders[2] = {71, 190};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NO_FATAL_FAILURE(
            ClimbLadderTo(game, kLadders[k], *computers[static_cast<size_t>(k)]));
        ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
        ASSERT_NO_FATAL_FAILURE(type(passwords[k][0]));
        if (!passwords[k][1].empty()) {
            game.TapKey(DIK_RETURN);  // on to the second field
            ASSERT_NO_FATAL_FAILURE(type(passwords[k][1]));
        }
        ClickHotSpot(game, 1);
        ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
        EXPECT_EQ(computers[static_cast<size_t>(k)]->IsActive(), 0);
        ASSERT_TRUE(ClimbBackDown(game));
        ASSERT_NO_FATAL_FAILURE(WaitForDoor(game, 3, 55 + k));
    }
    SolveOnHisWay<GeoPicturePuzzle>(game);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const Ladder* ladder = LadderAt(engine, 392);
    ASSERT_NE(ladder, nullptr);
    constexpr int kWalkTop = 361;
    ASSERT_TRUE(WalkOnto(game, *ladder));
    ASSERT_TRUE(ClimbWalkTo(game, *ladder, kWalkTop, *door));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    TypeCode(game, answers::kDoorLevel25);
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_EQ(door->IsActive(), 0);
    ASSERT_TRUE(WalkBackDown(game));
}

void PlayLevel25Cards(GameDriver& game) {
    SolveOnHisWay<CardsPuzzle>(game);
}

void PlayLevel25Bows(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<BowShot*> bows;
    OrderLock* lock = nullptr;
    for (Actor& a : engine.Level().actors[engine.Level().part]) {
        if (auto* b = As<BowShot>(a))
            bows.push_back(b);
        if (auto* l = As<OrderLock>(a))
            lock = l;
    }
    ASSERT_EQ(bows.size(), 4u);
    ASSERT_NE(lock, nullptr);
    // Bow k stands under zone k; the painted numbers give the order.
    for (int zone : OrderLock::ExpectedOrder(25)) {
        SCOPED_TRACE(zone);
        BowShot& bow = *bows[static_cast<size_t>(zone - 1)];
        const bool ahead = bow.GetRect().left > engine.GetPlayer()->GetRect().left;
        ASSERT_TRUE(ahead ? WalkRightTo(game, bow) : WalkLeftTo(game, bow));
        ChooseMenuEntry(game, 0);
    }
    EXPECT_EQ(lock->IsArmed(), 1);
    // It opens the door after its short delay.
    EXPECT_TRUE(game.StepUntil([&] { return lock->IsActive() == 0; }, 30));
}

}  // namespace tavrel::test
