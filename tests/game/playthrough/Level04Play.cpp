// Level 4: the gas mask lies between the key and the chest; past the milk he
// climbs to the walk over the pad, goes along it to where the way leads down
// into the gas, and puts the mask on. Walking on, he drops onto the pad. In
// the second room he takes the dynamite, climbs to the walk where the door
// stands before the pad and on up to the mystic stones, whose four pieces lay
// in the first room; he lays them out and takes the stone. Back on the walk he
// blows the door away and jumps over what is left.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "RoomPlay.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/DoorExplosion.h"
#include "objects/water/GasClouds.h"
#include "platform/KeyCodes.h"
#include "puzzles/MysticStonesPuzzle.h"

namespace tavrel::test {

void PlayLevel04Room1(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const GasClouds* gas = FirstInRoom<GasClouds>(game);
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    ASSERT_NE(gas, nullptr);
    ASSERT_NE(ladder, nullptr);
    constexpr int kWalkTop = 372;
    ASSERT_TRUE(ClimbWalkTo(game, *ladder, kWalkTop, *gas)) << "the way down into the gas";
    UseCarriedItem(game, "GasMask");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(gas->IsActive(), 0);
    EXPECT_EQ(engine.GetPlayer()->GetEnergy(), 100.0f);
}

namespace {

// With the mystic stones' window open: every tile put on its home and turned
// upright, OK, then "take it".
void SolveMysticStones(GameDriver& game, const MysticStonesPuzzle& stones) {
    // Place p is hot spot p + 4 and tile i belongs on place i + 3; hot spot 2
    // turns the picked tile, 3 takes the stone.
    constexpr int kOk = 1, kRotate = 2, kTakeIt = 3;
    const auto place = [](int p) { return p + 4; };
    for (int tile = 0; tile < 16; ++tile) {
        if (stones.GetPlace(tile) != tile + 3) {
            ClickHotSpot(game, place(stones.GetPlace(tile)));
            ClickHotSpot(game, place(tile + 3));
        }
        if (stones.GetTurn(tile) == 0)
            continue;
        ClickHotSpot(game, place(tile + 3));
        for (int turns = 0; stones.GetTurn(tile) != 0; ++turns) {
            ASSERT_LT(turns, 4) << "tile " << tile << " does not turn";
            ClickHotSpot(game, kRotate);
        }
        ClickHotSpot(game, place(tile + 3));
    }
    ClickHotSpot(game, kOk);
    ASSERT_EQ(stones.IsMarkedSolved(), 1);
    ClickHotSpot(game, kTakeIt);
}

}  // namespace

void PlayLevel04Room2(GameDriver& game) {
    GameEngine& engine = game.Engine();
    const DoorExplosion* door = nullptr;
    const MysticStonesPuzzle* stones = nullptr;
    std::vector<const Ladder*> ladders;
    for (Actor& actor : engine.Level().actors[1]) {
        if (const DoorExplosion* d = As<DoorExplosion>(actor))
            door = d;
        if (const auto* m = As<MysticStonesPuzzle>(&actor))
            stones = m;
        if (const Ladder* l = As<Ladder>(actor))
            ladders.push_back(l);
    }
    ASSERT_NE(door, nullptr);
    ASSERT_NE(stones, nullptr);
    ASSERT_EQ(ladders.size(), 2u);
    constexpr int kWalkTop = 260, kHighWalkTop = 106;
    ASSERT_TRUE(ClimbOntoWalk(game, *ladders[0], kWalkTop));
    // Up to the stones, carrying their four pieces from the first room.
    ASSERT_TRUE(ClimbWalkTo(game, *ladders[1], kHighWalkTop, *stones));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    ASSERT_NO_FATAL_FAILURE(SolveMysticStones(game, *stones));
    ASSERT_EQ(game.State(), game_state::kPlaying) << game.LogText();
    EXPECT_TRUE(Carries(engine, "MysticStone"));
    EXPECT_FALSE(Carries(engine, "Mystic Stones 1"));
    ASSERT_TRUE(WalkBackDown(game));
    ASSERT_TRUE(WalkRightTo(game, *door)) << "the door stops him on the walk";
    UseCarriedItem(game, "Dinamite");
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    EXPECT_EQ(door->IsActive(), 0);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsExploding() == 0; }, 30 * 3));
    // Over the remains, which still stand a hand high.
    const Player& hero = *engine.GetPlayer();
    game.HoldKey(DIK_RIGHT);
    game.TapKey(DIK_SPACE);
    const bool over =
        game.StepUntil([&] { return hero.GetRect().left > door->GetRect().right; }, 30 * 3);
    game.ReleaseKey(DIK_RIGHT);
    ASSERT_TRUE(over);
}

}  // namespace tavrel::test
