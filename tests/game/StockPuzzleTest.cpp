// Flags and trophies: pieces picked from their stock go into slots and come
// back to their own homes.
#include <gtest/gtest.h>

#include "OperateRoom.h"
#include "PuzzleTestSupport.h"
#include "puzzles/FlagsPuzzle.h"
#include "puzzles/TrophyPuzzle.h"

namespace tavrel {
namespace {

using namespace test;

// Hot spots of the flags: cell m (1..9) is m + 1; stock place s (0..8) is s + 11.
constexpr int Cell(int m) {
    return m + 1;
}
constexpr int Stock(int s) {
    return s + 11;
}
// The stock place where flag n (1..9) lies: 6 1 9 3 5 4 8 2 7.
int StockOf(int n) {
    const int order[9] = {6, 1, 9, 3, 5, 4, 8, 2, 7};
    for (int s = 0; s < 9; ++s)
        if (order[s] == n)
            return s;
    return -1;
}

TEST(FlagsPuzzle, EachFlagIntoItsCellSolvesIt) {
    FlagsPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    NodeList<Rect> spots;
    ASSERT_EQ(p.SetUpMouseHotSpotList(spots), 1);
    ASSERT_EQ(spots.GetCount(), 20);
    EXPECT_EQ(*spots.At(Cell(1)), (Rect{314, 114, 367, 166}));
    EXPECT_EQ(*spots.At(Stock(8)), (Rect{483, 382, 536, 434}));
    EXPECT_EQ(p.AddItemSurfID(8, 3), 1);
    EXPECT_EQ(p.AddItemSurfID(9, 3), 0);
    Clicker click(p);
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(click(1), AssembleResult::ClickSound) << "solved early at " << n;
        click(Stock(StockOf(n)));
        EXPECT_EQ(p.GetSelection(), n);
        click(Cell(n));
        EXPECT_EQ(p.GetSlot(n - 1), n);
        EXPECT_EQ(p.GetSelection(), 0);
    }
    // Into an empty cell: 200 ms, and with the sound off no further pause.
    EXPECT_EQ(click.Paused(), 9u * 200);
    EXPECT_EQ(click(1), AssembleResult::Solved);
    EXPECT_EQ(p.IsActive(), 0);
}

TEST(FlagsPuzzle, CellAndStockRules) {
    FlagsPuzzle p;
    Clicker click(p);
    // A flag taken out of a cell goes back to its own stock place.
    click(Stock(StockOf(2)));
    click(Cell(5));
    ASSERT_EQ(p.GetSlot(1), 5);
    click(Cell(5));
    EXPECT_EQ(p.GetSlot(1), 0);
    EXPECT_EQ(click.Paused(), 200u) << "taking out does not pause";
    // With a flag picked, the one in the cell goes home and the picked one takes it.
    click(Stock(StockOf(2)));
    click(Cell(5));
    click(Stock(StockOf(7)));
    click(Cell(5));
    EXPECT_EQ(p.GetSlot(6), 5);
    EXPECT_EQ(p.GetSlot(1), 0);
    // A stock place whose flag is in a cell only clears the selection.
    click(Stock(StockOf(3)));
    EXPECT_EQ(p.GetSelection(), 3);
    click(Stock(StockOf(7)));
    EXPECT_EQ(p.GetSelection(), 0);
    // Held on a stock place: the same selection, nothing changes.
    click(Stock(StockOf(3)));
    click(Stock(StockOf(3)));
    EXPECT_EQ(p.GetSelection(), 3);
    // A wrong OK changes nothing and never pauses.
    click.Paused();
    EXPECT_EQ(click(1), AssembleResult::ClickSound);
    EXPECT_EQ(p.GetSlot(6), 5);
    EXPECT_EQ(p.GetSelection(), 3);
    EXPECT_EQ(click.Paused(), 0u);
    EXPECT_EQ(click(1, 1), AssembleResult::Solved);
}

TEST(FlagsPuzzle, WithSoundAChangePausesAgain) {
    FlagsPuzzle p;
    p.SetSoundEnabled(1);
    Clicker click(p);
    click(Stock(0));
    EXPECT_EQ(click.Paused(), 150u);
    click(Stock(0));
    EXPECT_EQ(click.Paused(), 0u) << "the same selection is no change";
    click(Cell(1));
    EXPECT_EQ(click.Paused(), 200u) << "an empty cell is no change";
}

// Trophy hot spots: homes 2-4, pedestals 5-7.
constexpr int Home(int t) {
    return t + 1;
}
constexpr int Pedestal(int n) {
    return n + 4;
}

TEST(TrophyPuzzle, WrongOkSendsThemHomeAndRightOneSolves) {
    TrophyPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    NodeList<Rect> spots;
    ASSERT_EQ(p.SetUpMouseHotSpotList(spots), 1);
    EXPECT_EQ(*spots.At(Pedestal(2)), (Rect{291, 328, 345, 377}));
    Clicker click(p);
    click(Home(1));
    click(Pedestal(2));
    click(Home(2));
    click(Pedestal(1));
    click(Home(3));
    EXPECT_EQ(p.GetSlot(0), 2);
    EXPECT_EQ(click.Paused(), 5u * 200);
    EXPECT_EQ(click(1), AssembleResult::ClickSound);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(p.GetSlot(t), 0);
    EXPECT_EQ(p.GetSelection(), 3) << "the picked trophy stays picked";
    EXPECT_EQ(click.Paused(), 0u);
    for (int t = 1; t <= 3; ++t) {
        click(Home(t));
        click(Pedestal(t));
    }
    EXPECT_EQ(click(1), AssembleResult::Solved);
    EXPECT_EQ(p.IsActive(), 0);
}

TEST(TrophyPuzzle, PedestalRules) {
    TrophyPuzzle p;
    Clicker click(p);
    click(Pedestal(3));  // empty, nothing picked: nothing, but the pause
    EXPECT_EQ(click.Paused(), 200u);
    click(Home(1));
    click(Pedestal(3));
    click(Home(2));
    click(Pedestal(3));  // trophy 1 goes home, trophy 2 takes the pedestal
    EXPECT_EQ(p.GetSlot(0), 0);
    EXPECT_EQ(p.GetSlot(1), 3);
    click(Home(2));  // it stands on a pedestal: selection cleared
    EXPECT_EQ(p.GetSelection(), 0);
    click(Pedestal(3));
    EXPECT_EQ(p.GetSlot(1), 0);
    EXPECT_EQ(click(9), AssembleResult::Stay);
    EXPECT_EQ(click.Paused(), 6u * 200) << "a stray hot spot does not pause";
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

class StockDrawing : public test::OperateTest {};

// Only handed-in flags show, on their stock places or in their cells.
TEST_F(StockDrawing, FlagsNeverHandedInDrawNothing) {
    Enter();
    GraphicsEngine& gfx = *Engine().GetGraphicsEngine();
    FlagsPuzzle p;
    ASSERT_EQ(p.SetUp(&gfx, Engine().GetSoundEngine(), 0), 1);
    ASSERT_EQ(p.AddItemSurfID(0, gfx.LoadSurface(nullptr, "item_flag1.png")), 1);
    const uint16_t back = RgbToPixel(0x20, 0x30, 0x40), flag = RgbToPixel(0x60, 0xC0, 0xF0);
    ASSERT_EQ(p.DrawAssembleWindow(gfx), 1);
    EXPECT_EQ(gfx.BackPixel(240, 390), back) << "flag 4 on stock place 5 was never handed in";
    EXPECT_EQ(gfx.BackPixel(158, 141), flag) << "flag 1 on stock place 1";
    test::Clicker click(p);
    click(12);
    click(2);  // into cell 1
    ASSERT_EQ(p.DrawAssembleWindow(gfx), 1);
    EXPECT_EQ(gfx.BackPixel(158, 141), back);
    EXPECT_EQ(gfx.BackPixel(321, 120), flag);
}

}  // namespace
}  // namespace tavrel
