// Level 25: the first castle picture opens the first room's door before the
// pad; the picture in eight tiles opens the fourth room's; the cards, once
// their three packs are carried, the fifth room's. In the last room the four
// bows, worked in the order painted under the lock's switches, each set one
// switch, and the lock they arm opens the door before the pad.
#include <gtest/gtest.h>

#include <vector>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/projectiles/BowShot.h"
#include "objects/switches/OrderLock.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"

namespace tavrel::test {
namespace {

// The first puzzle window of class T in the room he stands in.
template <class T>
T* FirstWindow(GameEngine& engine) {
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (auto* t = dynamic_cast<T*>(&a))
            return t;
    return nullptr;
}

template <class T>
void SolveOnHisWay(GameDriver& game) {
    T* window = FirstWindow<T>(game.Engine());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *window));
    ChooseMenuEntry(game, 0);
    ASSERT_EQ(game.State(), game_state::kPuzzleWindow) << game.LogText();
    SolveSwapPuzzle(game, *window);
    EXPECT_EQ(window->IsActive(), 0);
}

}  // namespace

void PlayLevel25Castle(GameDriver& game) {
    SolveOnHisWay<CastlePicturePuzzle>(game);
}

void PlayLevel25Geo(GameDriver& game) {
    SolveOnHisWay<GeoPicturePuzzle>(game);
}

void PlayLevel25Cards(GameDriver& game) {
    SolveOnHisWay<CardsPuzzle>(game);
}

void PlayLevel25Bows(GameDriver& game) {
    GameEngine& engine = game.Engine();
    std::vector<BowShot*> bows;
    OrderLock* lock = nullptr;
    for (Actor& a : engine.GetActors(engine.GetLevelPart())) {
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
