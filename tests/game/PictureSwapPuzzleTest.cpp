// The four picture swap windows: their pieces come from their own sheets,
// every place click picks or swaps, and OK accepts only the whole picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "PuzzleTestSupport.h"
#include "actors/ActionMenu.h"
#include "actors/MenuAction.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"
#include "puzzles/PortraitPuzzle.h"

namespace tavrel {
namespace {

using namespace test;

// Solves five picture boards, one castle puzzle counting twice for its two variants, with the same
// click sequence, then checks single behaviours in separate tests. Cases() pairs a factory with
// the targets and the number of places each board must report. The tests call SetUp before any
// click, and with null arguments. Through Clicker, hot spot 1 is OK and place k is hot spot k + 2.
struct PictureCase {
    const char* name;
    std::function<std::unique_ptr<SwapPuzzle>()> make;
    std::vector<std::pair<int, int>> targets;
    int places;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in failures instead
// of its raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<PictureCase> Cases() {
    auto castle = [](int variant) {
        // The variant is captured by value and applied before the caller runs SetUp, which fixes
        // the spot the puzzle uses.
        return [variant] {
            auto p = std::make_unique<CastlePicturePuzzle>();
            p->SetVariant(variant);
            return std::unique_ptr<SwapPuzzle>(std::move(p));
        };
    };
    return {
        {"Cards", [] { return std::make_unique<CardsPuzzle>(); }, {{5, 53}, {5, 58}}, 12},
        {"GeoPicture", [] { return std::make_unique<GeoPicturePuzzle>(); }, {{4, 52}}, 16},
        {"Portrait", [] { return std::make_unique<PortraitPuzzle>(); }, {{3, 51}}, 49},
        {"Castle0", castle(0), {{1, 41}}, 22},
        {"Castle1", castle(1), {{1, 42}}, 22},
    };
}

class PictureSwaps : public ::testing::TestWithParam<PictureCase> {};

// Piece by piece onto its home: each swap keeps every place single, OK
// refuses until the last piece is home, and takes no carried pictures.
TEST_P(PictureSwaps, SolvedPieceByPieceAndOnlyWhenWhole) {
    const PictureCase& c = GetParam();
    auto p = c.make();
    ASSERT_EQ(p->SetUp(nullptr, nullptr, 0), 1);
    NodeList<Rect> hotSpots;
    ASSERT_EQ(p->SetUpMouseHotSpotList(hotSpots), 1);
    EXPECT_EQ(hotSpots.GetCount(), 2 + c.places);
    std::vector<std::pair<int, int>> targets;
    // The part list and the actor list run in parallel: entry i of both makes one (part, actor)
    // target.
    for (int i = 0; i < p->GetTargetPartList().GetCount(); ++i)
        targets.emplace_back(*p->GetTargetPartList().At(i), *p->GetTargetActorList().At(i));
    EXPECT_EQ(targets, c.targets);
    EXPECT_EQ(p->AddItemSurfID(0, 5), 1);
    EXPECT_EQ(p->GetItemPicture(0), -1);

    Clicker click(*p);
    int swaps = 0;
    // Piece i belongs on place i. Pieces below i are already home and are not touched again, since
    // the swap only involves piece i and whatever lies on place i.
    for (int i = 0; i < p->GetPieceCount(); ++i) {
        if (p->GetPlace(i) == i)
            continue;
        EXPECT_EQ(click(1), AssembleResult::Stay);
        // Looked up before the clicks, because the swap changes the answer; -1 means place i is
        // empty.
        const int lying = [&] {
            for (int k = 0; k < p->GetPieceCount(); ++k)
                if (p->GetPlace(k) == i)
                    return k;
            return -1;
        }();
        click(p->GetPlace(i) + 2);
        // The selection is the piece's index plus one, which leaves 0 for nothing picked.
        EXPECT_EQ(p->GetSelection(), i + 1);
        const int from = p->GetPlace(i);
        click(i + 2);
        EXPECT_EQ(p->GetPlace(i), i);
        if (lying != -1) {
            EXPECT_EQ(p->GetPlace(lying), from) << "the pieces trade places";
        }
        EXPECT_EQ(click.Paused(), 300u);
        ++swaps;
    }
    // A board that started solved would skip the whole loop and prove nothing.
    EXPECT_GT(swaps, 0);
    // Putting the last piece home does not close the puzzle; only the OK click does.
    EXPECT_EQ(p->IsActive(), 1);
    EXPECT_EQ(click(1), AssembleResult::Solved);
    EXPECT_EQ(p->IsActive(), 0);
}

INSTANTIATE_TEST_SUITE_P(All, PictureSwaps, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSwap, GeoTileMovesOntoAnEmptyPlace) {
    GeoPicturePuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    Clicker click(p);
    EXPECT_EQ(p.GetPlace(0), 8);
    // Piece 0 starts on place 8, so hot spot 10 picks it and hot spot 5 drops it on place 3.
    click(8 + 2);
    click(3 + 2);  // the board starts empty
    EXPECT_EQ(p.GetPlace(0), 3);
    click(8 + 2);  // its start place is empty now: nothing to pick
    EXPECT_EQ(p.GetSelection(), 0);
}

TEST(PictureSwap, CardsShowTheirMessageAndIgnoreUsedItems) {
    CardsPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(p.HasMessage(), 1);
    EXPECT_EQ(p.GetMessage(), "You need 12 cards here.");
    ActionMenu menu;
    menu.AddItem("Open", MenuItemState::Enabled);
    menu.AddItem("Look", MenuItemState::Enabled);
    p.SetMenu(&menu);
    menu.ResetSelection();
    EXPECT_EQ(p.GetMenuAction(), MenuAction::OpenPuzzle);
    menu.SelectNext();
    EXPECT_EQ(p.GetMenuAction(), MenuAction::ShowMessage);
    EXPECT_EQ(p.OnItemUsed(), MenuAction::None);
    EXPECT_EQ(p.IsActive(), 1);
}

TEST(PictureSwap, CastleVariantPicksItsSpotAndOnlyZeroOrOne) {
    CastlePicturePuzzle p;
    // A refused variant returns 0 and leaves the earlier one in force.
    EXPECT_EQ(p.SetVariant(2), 0);
    EXPECT_EQ(p.GetVariant(), 0);
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(p.GetRect(), (Rect{370, 412, 380, 429}));
}

}  // namespace
}  // namespace tavrel
