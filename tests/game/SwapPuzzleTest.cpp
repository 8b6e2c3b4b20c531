/*
 * Plays the swap puzzles without a window or real sound: they are set up, clicked to a solution,
 * written to a record, read back and, for one of them, drawn. The shared tests take their expected
 * values from the Cases table and make a fresh puzzle from the row's factory. Clicks go by hot
 * spot number: 0 goes back, 1 is OK, and board place n answers to n + 2. The later tests pin down
 * picking and swapping, dragging, reward names and drawing on single puzzles.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/MenuAction.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsTestFixture.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/ManualClock.h"
#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/SignCoverPuzzle.h"
#include "puzzles/SportsPuzzle.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel {
namespace {

// A sound engine that is never started: nothing here asks it to play.
struct Quiet {
    // The order of these members matters: they are built from top to bottom, and the log needs the
    // clock, the engine the log and the audio device.
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
};

// The loaders read the type id in front of a record themselves.
std::vector<uint8_t> WithoutType(const MemoryStream& written) {
    // The id takes two bytes, so the stream must already hold a written record.
    return std::vector<uint8_t>(written.Bytes().begin() + 2, written.Bytes().end());
}

std::vector<std::string> Names(ActionActor& a) {
    std::vector<std::string> names;
    for (const std::string& n : a.GetItemConList())
        names.push_back(n);
    return names;
}

// Counts from 1 and adds no space of its own, so the stem ends in one: "Ball " with 8 gives "Ball
// 1" to "Ball 8".
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

struct PuzzleCase {
    const char* name;
    std::function<std::unique_ptr<SwapPuzzle>()> make;
    std::vector<int> home;  // a solving place for each piece
    std::vector<std::string> pieces;
    int menuId;
    int targetPart;
    int targetActor;
    Rect object;
    int entry1;  // what menu entry 1 means
    // 1 where AddItemSurfID stores the picture and refuses a piece number out of range, 0 where it
    // answers 1 even then and GetItemPicture stays at -1.
    int keepsPictures;
};

// In home the index is the piece and the value its place: in CubeNumbers piece 0 goes to place 15
// and piece 1 to 12. Sports has 26 home places but no names, so its item list must be empty.
std::vector<PuzzleCase> Cases() {
    return {
        {"Astrology",
         [] { return std::make_unique<AstrologyPuzzle>(); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         Numbered("Blue stone ", 12),
         8,
         3,
         45,
         {68, 429, 102, 446},
         MenuAction::None,
         1},
        {"CubeNumbers",
         [] { return std::make_unique<CubeNumbersPuzzle>(); },
         {15, 12, 9, 16, 13, 10, 17, 14, 11},
         Numbered("Puzzle Cube ", 9),
         3,
         2,
         12,
         {275, 351, 290, 378},
         MenuAction::ShowMessage,
         1},
        // Balls are alike: any ball on any sign, here in reverse.
        {"SignCover",
         [] { return std::make_unique<SignCoverPuzzle>(); },
         {31, 27, 23, 16, 14, 13, 12, 10},
         Numbered("Ball ", 8),
         6,
         4,
         24,
         {68, 276, 110, 310},
         MenuAction::None,
         0},
        {"Sports",
         [] { return std::make_unique<SportsPuzzle>(); },
         {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25},
         {},
         6,
         2,
         49,
         {459, 429, 476, 463},
         MenuAction::None,
         0},
        {"Word",
         [] { return std::make_unique<WordPuzzle>(); },
         {6, 7, 8, 9, 10, 11},
         {"Paper 'tav'", "Paper 'rel'", "Paper 's'", "Paper 'adv'", "Paper 'ent'", "Paper 'ure'"},
         3,
         1,
         31,
         {310, 378, 334, 395},
         MenuAction::ShowMessage,
         1},
    };
}

// Every place holds at most one piece.
void ExpectNoSharedPlace(const SwapPuzzle& p) {
    // One counter for each place. It is read before it goes up, so the first piece on a place
    // compares 0 and passes, while a second compares 1 and fails. GetPlace serves as the index and
    // must lie below GetPlaceCount.
    std::vector<int> seen(static_cast<size_t>(p.GetPlaceCount()), 0);
    for (int i = 0; i < p.GetPieceCount(); ++i)
        EXPECT_EQ(seen[p.GetPlace(i)]++, 0) << "place " << p.GetPlace(i);
}

// GoogleTest finds this by the argument's type and prints the puzzle's name for a failed case, so
// it has to stay in the namespace of PuzzleCase.
void PrintTo(const PuzzleCase& c, std::ostream* os) {
    *os << c.name;
}

class SwapPuzzles : public ::testing::TestWithParam<PuzzleCase> {};

TEST_P(SwapPuzzles, SetUpGivesItsPiecesTargetsMenuAndSpot) {
    const PuzzleCase& c = GetParam();
    auto p = c.make();
    ASSERT_EQ(p->SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(p->GetType(), 32);
    EXPECT_EQ(Names(*p), c.pieces);
    EXPECT_EQ(p->GetMenuID(), c.menuId);
    ASSERT_EQ(p->GetTargetPartList().GetCount(), 1);
    EXPECT_EQ(*p->GetTargetPartList().At(0), c.targetPart);
    EXPECT_EQ(*p->GetTargetActorList().At(0), c.targetActor);
    EXPECT_EQ(p->GetRect(), c.object);

    NodeList<Rect> hotSpots;
    ASSERT_EQ(p->SetUpMouseHotSpotList(hotSpots), 1);
    // Go back and OK come first, then one spot for each place; hence the offset of 2 in the clicks
    // of the other tests.
    EXPECT_EQ(hotSpots.GetCount(), 2 + p->GetPlaceCount());
    EXPECT_EQ(*hotSpots.At(0), (Rect{34, 383, 92, 441}));
    EXPECT_EQ(*hotSpots.At(1), (Rect{34, 305, 92, 363}));
    EXPECT_EQ(p->GetRecordedPlaceCount(), p->GetPlaceCount());
    // Building the list again records the places anew.
    ASSERT_EQ(p->SetUpMouseHotSpotList(hotSpots), 1);
    EXPECT_EQ(p->GetRecordedPlaceCount(), p->GetPlaceCount());

    ActionMenu menu;
    menu.AddItem("Open", MenuItemState::Enabled);
    menu.AddItem("Look", MenuItemState::Enabled);
    p->SetMenu(&menu);
    // The answer follows the selected entry: after the reset that is entry 0, which opens the
    // puzzle, and one step on it is entry 1, where the puzzles differ.
    menu.ResetSelection();
    EXPECT_EQ(p->GetMenuAction(), MenuAction::OpenPuzzle);
    menu.SelectNext();
    EXPECT_EQ(p->GetMenuAction(), c.entry1);
}

TEST_P(SwapPuzzles, SolvedByClicksOnlyWhenEveryPieceIsHome) {
    const PuzzleCase& c = GetParam();
    auto p = c.make();
    ASSERT_EQ(p->SetUp(nullptr, nullptr, 0), 1);
    NodeList<Rect> hotSpots;
    ASSERT_EQ(p->SetUpMouseHotSpotList(hotSpots), 1);
    ManualClock clock;
    p->SetPauseClock(&clock);
    Quiet quiet;  // the select sound is not asked for without the sound flag
    auto click = [&](int hotSpot) { return p->ClickHotSpot(hotSpot, quiet.sfx, 0); };

    EXPECT_EQ(click(1), AssembleResult::Stay);
    EXPECT_EQ(p->IsActive(), 1);
    int placeClicks = 0;
    for (int i = 0; i < p->GetPieceCount(); ++i) {
        // The place is read afresh for each piece, because an earlier swap may have moved it. The
        // home places of a row all differ, so a swap can't push out a piece that was already
        // brought home.
        if (p->GetPlace(i) == c.home[i])
            continue;
        EXPECT_EQ(click(p->GetPlace(i) + 2), AssembleResult::Stay);
        // The selection is the piece number plus one, which leaves 0 for nothing picked.
        EXPECT_EQ(p->GetSelection(), i + 1);
        EXPECT_EQ(click(c.home[i] + 2), AssembleResult::Stay);
        EXPECT_EQ(p->GetSelection(), 0);
        EXPECT_EQ(p->GetPlace(i), c.home[i]);
        placeClicks += 2;
        ExpectNoSharedPlace(*p);
        if (i + 1 < p->GetPieceCount()) {
            EXPECT_EQ(click(1), AssembleResult::Stay) << "solved early at piece " << i;
        }
    }
    EXPECT_GT(placeClicks, 0);
    // Picking and putting down each pause for 150 ms, while OK adds nothing: six moved pieces
    // would make 12 place clicks and 1800 ms.
    EXPECT_EQ(clock.SleptMilliseconds(), 150u * placeClicks);
    EXPECT_EQ(click(1), AssembleResult::Solved);
    EXPECT_EQ(p->IsActive(), 0);
}

TEST_P(SwapPuzzles, ForceSolveGoBackAndStrayHotSpots) {
    auto p = GetParam().make();
    ASSERT_EQ(p->SetUp(nullptr, nullptr, 0), 1);
    Quiet quiet;
    EXPECT_EQ(p->ClickHotSpot(0, quiet.sfx, 0), AssembleResult::Close);
    // The last hot spot is 1 + GetPlaceCount(), so this is the first number past the end, and -1
    // is just below the start; both are ignored.
    EXPECT_EQ(p->ClickHotSpot(2 + p->GetPlaceCount(), quiet.sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(p->ClickHotSpot(-1, quiet.sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(p->IsActive(), 1);
    EXPECT_EQ(p->ClickHotSpot(1, quiet.sfx, 1), AssembleResult::Solved);
    EXPECT_EQ(p->IsActive(), 0);
}

TEST_P(SwapPuzzles, PiecePicturesAcceptedOnlyForItsPieces) {
    const PuzzleCase& c = GetParam();
    auto p = c.make();
    const int n = p->GetPieceCount();
    // Pieces count from 0, so n - 1 is the last one and n the first out of range.
    EXPECT_EQ(p->AddItemSurfID(n - 1, 7), 1);
    EXPECT_EQ(p->AddItemSurfID(n, 8), c.keepsPictures ? 0 : 1);
    EXPECT_EQ(p->AddItemSurfID(-1, 8), c.keepsPictures ? 0 : 1);
    EXPECT_EQ(p->GetItemPicture(n - 1), c.keepsPictures ? 7 : -1);
}

// A loaded game keeps the record and lays the pieces out from the start again.
TEST_P(SwapPuzzles, RecordRestoresObjectButNotArrangement) {
    const PuzzleCase& c = GetParam();
    auto p = c.make();
    ASSERT_EQ(p->SetUp(nullptr, nullptr, 0), 1);
    const int start = p->GetPlace(0);
    Quiet quiet;
    p->ClickHotSpot(start + 2, quiet.sfx, 0);
    p->ClickHotSpot(c.home[0] + 2, quiet.sfx, 0);
    p->SetRewardItemName("Golden key");
    // Differs from the state after set-up, so the 0 found in q must come from the record.
    p->SetActive(0);
    MemoryStream out;
    ASSERT_EQ(p->Serialize(out, 1, nullptr, nullptr), 1);

    auto q = c.make();
    MemoryStream in(WithoutType(out));
    ASSERT_EQ(q->Serialize(in, 0, nullptr, nullptr), 1);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(q->GetPlace(0), start);
    EXPECT_EQ(q->GetSelection(), 0);
    EXPECT_EQ(q->IsActive(), 0);
    EXPECT_EQ(q->GetRewardItemName(), "Golden key");
    // q never went through SetUp, so names, target and rectangle have to be there after loading
    // alone.
    EXPECT_EQ(Names(*q), c.pieces);
    EXPECT_EQ(q->GetTargetPartList().GetCount(), 1);
    EXPECT_EQ(q->GetRect(), c.object);
}

// GoogleTest wants unique names made of letters and digits here, so the names in Cases must keep
// to that.
INSTANTIATE_TEST_SUITE_P(All, SwapPuzzles, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwapPuzzle, PickAndSwapRules) {
    AstrologyPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    Quiet quiet;
    auto click = [&](int place) { return p.ClickHotSpot(place + 2, quiet.sfx, 0); };
    // Board place 0 is empty: nothing to pick.
    click(0);
    EXPECT_EQ(p.GetSelection(), 0);
    // Clicking the picked stone again only drops it.
    click(12);
    EXPECT_EQ(p.GetSelection(), 1);
    click(12);
    EXPECT_EQ(p.GetSelection(), 0);
    EXPECT_EQ(p.GetPlace(0), 12);
    // Stone 0 swaps with stone 1, which lay on place 19.
    click(12);
    click(19);
    EXPECT_EQ(p.GetPlace(0), 19);
    EXPECT_EQ(p.GetPlace(1), 12);
    // Onto an empty place: it moves, the start place empties.
    click(19);
    click(5);
    EXPECT_EQ(p.GetPlace(0), 5);
    // Stone 0 went from 12 to 19 to 5 and stone 1 from 19 to 12, so place 19 is empty and gives
    // nothing to pick.
    click(19);
    EXPECT_EQ(p.GetSelection(), 0);
}

TEST(SwapPuzzle, WordPuzzleHasItsMessage) {
    WordPuzzle p;
    EXPECT_EQ(p.GetPlace(0), 4);  // laid out from the start
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(p.HasMessage(), 1);
    EXPECT_EQ(p.GetMessage(), "You must compose a sentence from the groups of letters.");
}

TEST(AssembleWindowBase, DragAndDrop) {
    AstrologyPuzzle p;
    p.Drop(5, 6);  // no press: nothing
    EXPECT_EQ(p.IsDragging(), 0);
    EXPECT_EQ(p.GetCurrentX(), 0);
    Quiet quiet;
    HeadlessPresenter presenter;
    GraphicsEngine gfx(quiet.log, presenter);
    p.Click(10, 20, gfx, quiet.sfx);
    EXPECT_EQ(p.IsDragging(), 1);
    p.Drag(15, 25);
    p.Drag(17, 27);
    // Each move shifts the current point into the previous one: pressed at x 10, then dragged to
    // 15 and 17, it has 15 as previous. The drop at 30 shifts once more and leaves 17 there, while
    // the press point stays.
    EXPECT_EQ(p.GetPreviousX(), 15);
    EXPECT_EQ(p.GetCurrentY(), 27);
    p.Drop(30, 40);
    EXPECT_EQ(p.IsDragging(), 0);
    EXPECT_EQ(p.GetPressX(), 10);
    EXPECT_EQ(p.GetPreviousX(), 17);
    EXPECT_EQ(p.GetCurrentX(), 30);
}

TEST(AssembleWindowBase, EmptyRewardNameInRecordLeavesItEmpty) {
    AstrologyPuzzle p;
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    MemoryStream out;
    ASSERT_EQ(p.Serialize(out, 1, nullptr, nullptr), 1);
    std::vector<uint8_t> bytes = WithoutType(out);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[bytes.size() - 2], 0);  // the name's length comes last
    EXPECT_EQ(bytes[bytes.size() - 1], 0);
    AstrologyPuzzle q;
    MemoryStream in(bytes);
    ASSERT_EQ(q.Serialize(in, 0, nullptr, nullptr), 1);
    EXPECT_EQ(q.GetRewardItemName(), "");
    // A name longer than it can hold fails the record.
    bytes[bytes.size() - 2] = 128;
    // These letters make up the announced 128 bytes (low byte first: 128, 0), so the record fails
    // for the name's length and not for running out.
    bytes.resize(bytes.size() + 128, 'x');
    AstrologyPuzzle r;
    MemoryStream bad(bytes);
    EXPECT_EQ(r.Serialize(bad, 0, nullptr, nullptr), 0);
}

// Drawing: the window's background, the puzzle's own background, the pieces
// on their places and the marks around the picked one.
class SwapPuzzleDrawing : public GraphicsTest {
  protected:
    // Each picture is one flat colour of its own, written as alpha, red, green, blue, so a single
    // pixel tells what was drawn there. The pack is opened after all pictures are added.
    void SetUp() override {
        GraphicsTest::SetUp();
        AddPng("genassemble.jpg", Image(640, 480, 0xFF0000FF));
        AddPng("ok.png", Image(25, 13, 0xFFFFFF00));
        AddPng("goback.png", Image(48, 16, 0xFFFF00FF));
        AddPng("select.png", Image(10, 10, 0xFF00FF00));
        AddPng("l20_astrologyback.jpg", Image(487, 415, 0xFF404040));
        AddPng("stone.png", Image(45, 45, 0xFFFF0000));
        OpenPack();
    }
    uint16_t At(int x, int y) const { return gfx.BackPixel(x, y); }
};

TEST_F(SwapPuzzleDrawing, DrawsBackgroundsPiecesAndMarks) {
    AstrologyPuzzle p;
    ASSERT_EQ(p.SetUp(&gfx, nullptr, 0), 1);
    NodeList<Rect> hotSpots;
    ASSERT_EQ(p.SetUpMouseHotSpotList(hotSpots), 1);
    const SurfID stone = gfx.LoadSurface(nullptr, "stone.png");
    ASSERT_NE(stone, -1);
    ASSERT_EQ(p.AddItemSurfID(0, stone), 1);  // the others were never handed in

    const uint16_t blue = RgbToPixel(0, 0, 255), grey = RgbToPixel(0x40, 0x40, 0x40);
    const uint16_t red = RgbToPixel(255, 0, 0), green = RgbToPixel(0, 255, 0);
    p.SetHighlightedHotSpot(2);
    ASSERT_EQ(p.DrawAssembleWindow(gfx), 1);
    EXPECT_EQ(At(5, 5), blue);
    EXPECT_EQ(At(60, 333), blue);  // OK not highlighted
    EXPECT_EQ(At(130, 40), grey);
    EXPECT_EQ(At(190, 140), red);   // stone 1 on place 12 (169,116)-(214,161)
    EXPECT_EQ(At(246, 389), grey);  // stone 2 on place 19 shows nothing yet

    Quiet quiet;
    p.ClickHotSpot(12 + 2, quiet.sfx, 0);
    p.SetHighlightedHotSpot(1);
    ASSERT_EQ(p.DrawAssembleWindow(gfx), 1);
    EXPECT_EQ(At(60, 333), RgbToPixel(255, 255, 0));
    // Both points lie within a few pixels of the corners of place 12. The middle must stay red, so
    // the marks may not cover the stone.
    EXPECT_EQ(At(171, 118), green);  // top-left mark
    EXPECT_EQ(At(211, 158), green);  // bottom-right mark
    EXPECT_EQ(At(190, 140), red);
    p.Release(&gfx, nullptr);
    EXPECT_EQ(p.GetBackground(), -1);
}

}  // namespace
}  // namespace tavrel
