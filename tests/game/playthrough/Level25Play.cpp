// Level 25: the first castle picture opens the first room's door before the
// pad; in the third room he climbs to the shelf where the balls, once slid
// home, open the door before the pad; the picture in eight tiles opens the
// fourth room's; the cards, once
// their three packs are carried, the fifth room's. In the last room the four
// bows, worked in the order painted under the lock's switches, each set one
// switch, and the lock they arm opens the door before the pad.
#include <gtest/gtest.h>

#include <vector>

#include "RoomPlay.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/projectiles/BowShot.h"
#include "objects/switches/OrderLock.h"
#include "platform/KeyCodes.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"

namespace tavrel::test {
namespace {

// The first puzzle window of class T in the room he stands in.
template <class T>
T* FirstWindow(GameEngine& engine) {
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (auto* t = As<T>(&a))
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

void PlayLevel25Balls(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const Ladder* ladder = nullptr;
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (const Ladder* l = As<Ladder>(a))
            ladder = l;
    ASSERT_NE(ladder, nullptr);
    const Rect l = ladder->GetRect();
    ASSERT_TRUE(
        WalkRightUntil(game, [&] { return engine.GetPlayer()->GetRect().left >= l.left + 4; }));
    game.HoldKey(DIK_UP);
    const bool up =
        game.StepUntil([&] { return engine.GetPlayer()->GetRect().bottom < l.top; }, 30 * 10);
    game.ReleaseKey(DIK_UP);
    ASSERT_TRUE(up);
    BallsPuzzle* balls = FirstWindow<BallsPuzzle>(engine);
    ASSERT_NE(balls, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *balls));
    ChooseMenuEntry(game, 0);
    ASSERT_EQ(game.State(), game_state::kPuzzleWindow) << game.LogText();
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
