// The sliding puzzles: signs move only into a free place next to them; balls
// slide until something stops them; both reset to their start layout.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "PuzzleTestSupport.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/HoroscopePuzzle.h"

namespace tavrel {
namespace {

using namespace test;

constexpr int kReset = 2;
// Horoscope: place p (1..10) is hot spot p + 2.
constexpr int Place(int p) {
    return p + 2;
}

TEST(HoroscopePuzzle, SidePlaceJoinsOnlyThePlaceBesideIt) {
    for (int a = 1; a <= 10; ++a) {
        for (int t = 1; t <= 10; ++t) {
            if (a == 10 || t == 10) {
                EXPECT_EQ(HoroscopePuzzle::IsNextTo(a, t), a + t == 14) << a << " " << t;
            }
        }
    }
    EXPECT_TRUE(HoroscopePuzzle::IsNextTo(5, 2));
    EXPECT_FALSE(HoroscopePuzzle::IsNextTo(3, 4)) << "the end of a row does not reach the next";
    EXPECT_FALSE(HoroscopePuzzle::IsNextTo(1, 5)) << "no diagonals";
}

TEST(HoroscopePuzzle, SolvedBySlidesIntoTheFreePlace) {
    HoroscopePuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    NodeList<Rect> spots;
    ASSERT_EQ(p.SetUpMouseHotSpotList(spots), 1);
    ASSERT_EQ(spots.GetCount(), 13);
    EXPECT_EQ(*spots.At(Place(10)), (Rect{159, 192, 236, 269}));
    Clicker click(p);
    // (sign, free place it slides to)
    const std::vector<std::pair<int, int>> moves = {{3, 10}, {0, 4}, {6, 7}, {7, 8}, {8, 9},
                                                    {5, 6},  {4, 5}, {1, 2}, {0, 1}, {3, 4}};
    for (auto [sign, to] : moves) {
        EXPECT_EQ(click(1), AssembleResult::Stay);
        click(Place(p.GetPlace(sign)));
        ASSERT_EQ(p.GetSelection(), sign + 1);
        click(Place(to));
        ASSERT_EQ(p.GetPlace(sign), to);
        EXPECT_EQ(p.GetSelection(), 0);
    }
    EXPECT_EQ(click.Paused(), moves.size() * 300);
    EXPECT_EQ(click(1), AssembleResult::Solved);
    EXPECT_EQ(p.IsActive(), 0);
}

TEST(HoroscopePuzzle, PickRulesAndResetKeepsTheSelection) {
    HoroscopePuzzle p;
    Clicker click(p);
    click(Place(7));  // virgo starts on place 7
    EXPECT_EQ(p.GetSelection(), 1);
    click(Place(10));  // free but not next to 7: nothing moves, still picked
    EXPECT_EQ(p.GetPlace(0), 7);
    EXPECT_EQ(p.GetSelection(), 1);
    click(Place(1));  // another sign: only drops the first, never swaps
    EXPECT_EQ(p.GetSelection(), 0);
    EXPECT_EQ(p.GetPlace(0), 7);
    EXPECT_EQ(p.GetPlace(1), 1);
    click(Place(4));  // capricorn, next to the side place
    click(Place(10));
    EXPECT_EQ(p.GetPlace(3), 10);
    click(Place(1));
    click.Paused();
    click(kReset);
    EXPECT_EQ(click.Paused(), 100u);
    EXPECT_EQ(p.GetPlace(3), 4);
    EXPECT_EQ(p.GetSelection(), 2) << "reset keeps the picked sign picked";
}

// Balls: hot spots 3-6 up, down, left, right; cell 10 * row + column is 7 + cell.
constexpr int kUp = 3, kDown = 4, kLeft = 5, kRight = 6;
constexpr int CellSpot(int row, int column) {
    return 7 + 10 * row + column;
}

TEST(BallsPuzzle, SlidesStopAtBlockedCellsBallsAndTheEdge) {
    BallsPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(p.GetCell(0, 4), BallsPuzzle::kBlocked);
    Clicker click(p);
    click(kRight);  // nothing picked: nothing moves, but it pauses
    EXPECT_EQ(click.Paused(), 150u);
    EXPECT_EQ(p.CellOf(1), 0);
    click(CellSpot(0, 0));
    EXPECT_EQ(p.GetSelection(), 1);
    click(kRight);  // up to the cell before the blocked (0, 4)
    EXPECT_EQ(p.CellOf(1), 3);
    click(kRight);  // again: it stays
    EXPECT_EQ(p.CellOf(1), 3);
    click(kUp);  // at the edge: it stays
    EXPECT_EQ(p.CellOf(1), 3);
    click(kDown);  // down the column to the bottom edge
    EXPECT_EQ(p.CellOf(1), 63);
    click(kLeft);  // stopped by the blocked (6, 2)
    EXPECT_EQ(p.CellOf(1), 63);
    click(CellSpot(1, 9));
    click(kUp);  // stopped by the blocked (0, 9)
    EXPECT_EQ(p.CellOf(4), 19);
    click(kLeft);  // all the way along row 1
    EXPECT_EQ(p.CellOf(4), 10);
    click(kUp);  // (0, 0) was left free by ball 1
    EXPECT_EQ(p.CellOf(4), 0);
    click(CellSpot(0, 7));
    click(kLeft);  // ball 2 stops at the blocked (0, 4)
    EXPECT_EQ(p.CellOf(2), 5);
    click(CellSpot(3, 3));  // a free cell keeps the selection
    EXPECT_EQ(p.GetSelection(), 2);
    click(kReset);
    EXPECT_EQ(p.GetSelection(), 0);
    EXPECT_EQ(p.CellOf(4), 19);
}

TEST(BallsPuzzle, SolvedBySlides) {
    BallsPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    NodeList<Rect> spots;
    ASSERT_EQ(p.SetUpMouseHotSpotList(spots), 1);
    ASSERT_EQ(spots.GetCount(), 77);
    EXPECT_EQ(*spots.At(CellSpot(6, 9)), (Rect{451, 271, 481, 301}));
    Clicker click(p);
    const std::vector<std::pair<int, int>> moves = {
        {1, kDown}, {2, kDown},  {2, kRight}, {2, kUp},    {3, kUp},   {1, kRight}, {3, kRight},
        {1, kUp},   {1, kRight}, {1, kUp},    {1, kLeft},  {1, kDown}, {3, kUp},    {3, kLeft},
        {1, kUp},   {4, kLeft},  {4, kDown},  {1, kRight}, {3, kDown}};
    for (auto [ball, arrow] : moves) {
        EXPECT_EQ(click(1), AssembleResult::Stay);
        click(7 + p.CellOf(ball));
        click(arrow);
    }
    EXPECT_EQ(p.CellOf(1), 19);
    EXPECT_EQ(click(1), AssembleResult::Solved);
    EXPECT_EQ(p.IsActive(), 0);
}

}  // namespace
}  // namespace tavrel
