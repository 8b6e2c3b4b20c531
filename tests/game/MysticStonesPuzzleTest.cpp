// The mystic stones: tiles swapped and turned; OK only marks the puzzle
// solved, "take it" then hands the stone over.
#include <gtest/gtest.h>

#include "PuzzleTestSupport.h"
#include "puzzles/MysticStonesPuzzle.h"

namespace tavrel {
namespace {

using namespace test;

// Hot spot numbers. OK is spot 1, written as a bare number in the clicks below.
constexpr int kRotate = 2, kTakeIt = 3;
// Place p (0..18) is hot spot p + 4; tile i belongs on place i + 3.
constexpr int Place(int p) {
    // Spots 0 to 3 come before the places, so place 18 is spot 22, the last of the 23.
    return p + 4;
}

// Every tile home; then every tile upright except `leaveTurned` (-1 none).
void Arrange(MysticStonesPuzzle& p, Clicker& click, int leaveTurned) {
    // One pass is enough: tile i goes to place i + 3 while the earlier tiles already hold places 3
    // to i + 2, so no later swap disturbs them.
    for (int i = 0; i < 16; ++i) {
        // Tile 0 starts on place 4, so spot 8 picks it and spot 7 moves it home.
        if (p.GetPlace(i) != i + 3) {
            click(Place(p.GetPlace(i)));
            click(Place(i + 3));
        }
        if (i == leaveTurned) {
            // A tile that is already turned serves as it is; an upright one gets a single press.
            if (p.GetTurn(i) == 0) {
                click(Place(i + 3));
                click(kRotate);
                click(Place(i + 3));
            }
            continue;
        }
        if (p.GetTurn(i) == 0)
            continue;
        click(Place(i + 3));
        // Four presses at most bring a tile round to 0. A failed ASSERT leaves only this helper,
        // and the calling test runs on.
        for (int press = 0; p.GetTurn(i) != 0; ++press) {
            ASSERT_LT(press, 4) << "stone " << i << " never turns upright";
            click(kRotate);
        }
        // Puts the tile down; left picked, it would be moved by the next tile's first click.
        click(Place(i + 3));
    }
}

TEST(MysticStonesPuzzle, OkMarksItSolvedOnlyUprightAndTakeItGivesTheStone) {
    MysticStonesPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(p.GetRewardItemName(), "MysticStone");
    EXPECT_EQ(p.GetTargetPartList().GetCount(), 0);
    NodeList<Rect> spots;
    ASSERT_EQ(p.SetUpMouseHotSpotList(spots), 1);
    ASSERT_EQ(spots.GetCount(), 23);
    EXPECT_EQ(*spots.At(kTakeIt), (Rect{34, 228, 92, 286}));
    EXPECT_EQ(*spots.At(Place(18)), (Rect{396, 324, 476, 404}));
    Clicker click(p);
    EXPECT_EQ(click(kTakeIt), AssembleResult::Stay) << "nothing before OK";
    Arrange(p, click, 6);
    EXPECT_EQ(click(1), AssembleResult::Stay);
    EXPECT_EQ(p.IsMarkedSolved(), 0) << "one tile still turned";
    click(Place(9));
    for (int press = 0; p.GetTurn(6) != 0; ++press) {
        ASSERT_LT(press, 4) << "the stone never turns upright";
        click(kRotate);
    }
    // The selection counts tiles from 1, so tile 6 reads as 7.
    EXPECT_EQ(p.GetSelection(), 7) << "the turned tile stays picked";
    // Reading the pause total also clears it, which drops the pauses of the rotations before OK is
    // measured.
    click.Paused();
    EXPECT_EQ(click(1), AssembleResult::Stay);
    EXPECT_EQ(click.Paused(), 0u);
    EXPECT_EQ(p.IsMarkedSolved(), 1);
    // Moving tiles afterwards does not clear the mark.
    click(Place(9));
    click(Place(3));
    EXPECT_EQ(p.IsMarkedSolved(), 1);
    EXPECT_EQ(p.IsActive(), 1);
    EXPECT_EQ(click(kTakeIt), AssembleResult::SolvedReward);
    EXPECT_EQ(p.IsActive(), 0);
}

TEST(MysticStonesPuzzle, RotateNeedsAPickedTileAndForceTakesIt) {
    MysticStonesPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    Clicker click(p);
    click(kRotate);
    EXPECT_EQ(click.Paused(), 0u);
    click(Place(4));  // tile 0
    click(kRotate);
    click(kRotate);
    EXPECT_EQ(p.GetTurn(0), 2);
    // 150 for the pick and 200 for each turn, 550 in all; the rotate with nothing picked added
    // none.
    EXPECT_EQ(click.Paused(), 150u + 2 * 200);
    EXPECT_EQ(click(1, 1), AssembleResult::Stay) << "force-solve means nothing to OK";
    EXPECT_EQ(p.IsMarkedSolved(), 0);
    EXPECT_EQ(click(kTakeIt, 1), AssembleResult::SolvedReward);
}

// A game saved midway lays the tiles out from the start again, unmarked.
TEST(MysticStonesPuzzle, SavedHalfDoneRestartsAndIsSolvedAfterLoading) {
    MysticStonesPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    Clicker click(p);
    Arrange(p, click, -1);
    click(1);
    ASSERT_EQ(p.IsMarkedSolved(), 1);
    MysticStonesPuzzle loaded;
    ASSERT_EQ(ReadBack(loaded, Written(p)), 1);
    EXPECT_EQ(loaded.GetRewardItemName(), "MysticStone");
    EXPECT_EQ(loaded.IsMarkedSolved(), 0);
    // Arrange had left tile 0 on place 3 and tile 1 at turn 0, so these values can only come from
    // the starting layout.
    EXPECT_EQ(loaded.GetPlace(0), 4);
    EXPECT_EQ(loaded.GetTurn(1), 2);
    Clicker again(loaded);
    Arrange(loaded, again, -1);
    again(1);
    EXPECT_EQ(again(kTakeIt), AssembleResult::SolvedReward);
}

}  // namespace
}  // namespace tavrel
