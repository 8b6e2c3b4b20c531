// Level 23: in the second room the floor that blocks his way is soaked with
// the can's fluid and lit with the matches, both lying before it; the
// portrait in the last room opens the door before the pad once its four
// boxes of tiles, lying on his way, are carried.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "actors/ActionMenu.h"
#include "actors/MenuItem.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/explosions/FloorExplosion.h"
#include "puzzles/PortraitPuzzle.h"

namespace tavrel::test {

void PlayLevel23Floor(GameDriver& game) {
    GameEngine& engine = game.Engine();
    FloorExplosion* floor = nullptr;
    for (Actor& a : engine.Level().actors[engine.Level().part])
        if (auto* f = As<FloorExplosion>(a))
            floor = f;
    ASSERT_NE(floor, nullptr);
    // It stops him: he stands against it with both items picked up.
    ASSERT_TRUE(WalkRightTo(game, *floor));
    EXPECT_LT(engine.GetPlayer()->GetRect().right, floor->GetRect().left + 1);
    UseCarriedItem(game, "Can");
    EXPECT_EQ(floor->IsActive(), 1);
    UseCarriedItem(game, "Matches");
    EXPECT_EQ(floor->IsActive(), 0);
}

void PlayLevel23Portrait(GameDriver& game) {
    GameEngine& engine = game.Engine();
    PortraitPuzzle* portrait = nullptr;
    for (Actor& a : engine.Level().actors[engine.Level().part])
        if (auto* p = As<PortraitPuzzle>(&a))
            portrait = p;
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(portrait->GetMenu(), nullptr);
    const MenuItem* lookCloser = portrait->GetMenu()->GetItem(0);
    ASSERT_NE(lookCloser, nullptr);
    EXPECT_EQ(lookCloser->GetState(), MenuItemState::Disabled);
    ASSERT_TRUE(WalkRightTo(game, *portrait));
    // He has picked up the four boxes on his way: the portrait takes them.
    EXPECT_EQ(lookCloser->GetState(), MenuItemState::Enabled);
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    SolveSwapPuzzle(game, *portrait);
    EXPECT_EQ(portrait->IsActive(), 0);
}

}  // namespace tavrel::test
