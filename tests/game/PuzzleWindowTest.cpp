// Puzzle windows opened from their menus and solved with the mouse: the
// pieces leave the inventory by their exact names and the guarded target
// is activated once.
#include <gtest/gtest.h>

#include <functional>

#include "OperateRoom.h"
#include "actors/MenuAction.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"
#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/SignCoverPuzzle.h"
#include "puzzles/SportsPuzzle.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// Drives swap puzzles, a small reward window and the developer keys through the running game. For
// the swap puzzles, a WindowCase gives a factory and the place each piece must reach; the shared
// test compares these with the window's current places and clicks until they agree. RewardWindow
// replaces the puzzle logic with fixed answers, so that closing and handing over a reward can be
// checked alone. In each test the window is added to the room's actors, which own it from then on,
// and is opened from its menu before any hot spot is used.
struct WindowCase {
    const char* name;
    // Typed as SwapPuzzle, not as the base window, because the test needs the piece and place
    // queries.
    std::function<std::unique_ptr<SwapPuzzle>()> make;
    std::vector<int> home;  // a solving place for each piece
    const char* picture;    // for the carried pieces
};

void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

// Entry i of a home list is the place for piece i, counted from 0. In CubeNumbers piece 0 belongs
// in place 15, which is hot spot 17. Homes within a list are distinct, so a piece put home is not
// displaced by a later one.
std::vector<WindowCase> Cases() {
    std::vector<int> sports;
    for (int i = 0; i < 26; ++i)
        sports.push_back(i);
    return {
        {"Astrology",
         [] { return std::make_unique<AstrologyPuzzle>(); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
         "item_stone1.png"},
        {"CubeNumbers",
         [] { return std::make_unique<CubeNumbersPuzzle>(); },
         {15, 12, 9, 16, 13, 10, 17, 14, 11},
         "item_cube1.png"},
        {"SignCover",
         [] { return std::make_unique<SignCoverPuzzle>(); },
         {10, 12, 13, 14, 16, 23, 27, 31},
         "l15_ball.bmp"},
        {"Sports", [] { return std::make_unique<SportsPuzzle>(); }, sports, ""},
        {"Word",
         [] { return std::make_unique<WordPuzzle>(); },
         {6, 7, 8, 9, 10, 11},
         "item_paper1.png"},
    };
}

// OperateTest supplies the room and the game; the second base only adds GetParam().
class PuzzleWindowTest : public OperateTest, public ::testing::WithParamInterface<WindowCase> {
  protected:
    // Clicks the middle of hot spot `h`; the window reads the cursor 10 pixels to the right.
    void ClickSpot(int h) {
        // Valid only while a puzzle window is open, since the spots belong to the screen shown.
        const Rect* r = Engine().GetScreens().kit.hotSpots.At(h);
        ASSERT_NE(r, nullptr) << h;
        game.ClickAt((r->left + r->right) / 2 - 10, (r->top + r->bottom) / 2);
    }
};

TEST_P(PuzzleWindowTest, SolvedByClicksTakesItsPiecesAndActivatesItsTargetOnce) {
    const WindowCase& c = GetParam();
    auto window = c.make();
    // The pieces, each carried under its exact name, and one that differs only in case.
    std::vector<int> pieces;
    for (const std::string& name : window->GetItemConList())
        pieces.push_back(PlaceItem(name.c_str(), c.picture));
    const int decoy = PlaceItem("blue stone 1", "item_stone1.png");
    const int lid = PlaceToggle();
    Enter();
    for (int p : pieces)
        Carry(p);
    // Carried along with the pieces so that the inventory check at the end can tell exact matching
    // from matching that ignores case.
    Carry(decoy);

    GraphicsEngine& gfx = *Engine().GetGraphicsEngine();
    ASSERT_EQ(window->SetUp(&gfx, Engine().GetSoundEngine(), 0), 1);
    // Whatever it guards in its own level, here it guards the lid.
    *window->GetTargetPartList().At(0) = 1;
    *window->GetTargetActorList().At(0) = lid + 1;
    window->SetMenu(Menu({"Open it", "Read it"}));
    window->SetLevel(1);
    window->SetLevelPart(1);
    for (size_t i = 0; i < pieces.size(); ++i)
        ASSERT_EQ(window->AddItemSurfID(static_cast<int>(i), At(pieces[i])->GetSurface()), 1);
    SwapPuzzle* puzzle = window.get();
    ASSERT_EQ(PlayRoom::Actors(Engine()).AddNode(std::move(window)), 1);
    // The new actor is the last in the list, and its menu is opened by that position.
    const int position = PlayRoom::Actors(Engine()).GetCount() - 1;

    const int closed = At<ToggleActor>(lid)->GetSwitchState();
    OpenMenuOf(position);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    // Two fixed spots, go back and OK, come before the places; this is why place n is clicked as n
    // + 2 below.
    EXPECT_EQ(Engine().GetScreens().kit.hotSpots.GetCount(), 2 + puzzle->GetPlaceCount());
    game.Step();
    ClickSpot(1);  // OK too early: nothing
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    // Counts pieces, not places: SignCover has 8 pieces but homes as high as place 31.
    for (int i = 0; i < puzzle->GetPieceCount(); ++i) {
        if (puzzle->GetPlace(i) == c.home[i])
            continue;
        ClickSpot(puzzle->GetPlace(i) + 2);
        ClickSpot(c.home[i] + 2);
        // Checked after each pair of clicks, so a failure names the piece that went wrong.
        ASSERT_EQ(puzzle->GetPlace(i), c.home[i]) << "piece " << i;
    }
    game.Step();
    // A solved arrangement does not close the window by itself; it takes the click on OK.
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    ClickSpot(1);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(puzzle->IsActive(), 0);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
    // One item left means every piece was taken and the decoy was not.
    ASSERT_EQ(Engine().GetInventory().GetInventoryCount(), 1);
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(0)->GetName(), "blue stone 1");
    // The lid is checked again after more frames, because a second activation would turn it back.
    game.Step(5);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
}

INSTANTIATE_TEST_SUITE_P(All, PuzzleWindowTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A window that hands over a reward when OK is pressed.
class RewardWindow : public AssembleWindow {
  public:
    int AddItemSurfID(int, SurfID) override { return 1; }
    // This action is what makes the menu entry open the puzzle window.
    int GetMenuAction() override { return MenuAction::OpenPuzzle; }
    // The answer depends on the hot spot alone; the force-solve argument is ignored, so OK
    // succeeds at once.
    int ClickHotSpot(int hotSpot, SoundEngine&, int) override {
        if (hotSpot == 0)
            return AssembleResult::Close;
        if (hotSpot == 1)
            return AssembleResult::SolvedReward;
        return AssembleResult::Stay;
    }
};

TEST_F(OperateTest, GoBackClosesAndARewardIsHandedOverOnce) {
    const int key = PlaceItem("Key", "item_key.png");
    const int reward = PlaceItem("Golden key", "item_key.png");
    // A second item with the same exact name shows whether the handover goes on past one that is
    // already carried.
    const int second = PlaceItem("Golden key", "item_key.png");
    PlaceItem("golden key", "item_key.png");  // not the exact name
    const int lid = PlaceToggle();
    Enter();
    Carry(key);
    Carry(reward);  // already carried: not added twice
    auto window = std::make_unique<RewardWindow>();
    // RewardWindow has no set-up of its own, so the test loads the pictures and fills in reward,
    // piece, target and menu itself.
    ASSERT_EQ(window->LoadWindowImages(*Engine().GetGraphicsEngine(), nullptr), 1);
    window->SetRewardItemName("Golden key");
    window->AddItemCon("Key");
    // A real target is given so that the check for an untouched lid means something.
    window->AddTarget(1, lid + 1);
    window->SetMenuID(1);
    window->SetMenu(Menu({"Open it"}));
    RewardWindow* puzzle = window.get();
    PlayRoom::Actors(Engine()).AddNode(std::move(window));
    const int position = PlayRoom::Actors(Engine()).GetCount() - 1;
    const int closed = At<ToggleActor>(lid)->GetSwitchState();

    OpenMenuOf(position);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    // Copied by value, so it does not depend on the screen's list staying as it is.
    const Rect back = *Engine().GetScreens().kit.hotSpots.At(0);
    // A point on its border is not inside.
    game.ClickAt(back.left - 10, (back.top + back.bottom) / 2);
    // The click at left - 10 is read as exactly left, which does not count as a hit.
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    game.ClickAt((back.left + back.right) / 2 - 10, (back.top + back.bottom) / 2);
    EXPECT_EQ(game.State(), gs::kPlaying);

    // Going back left the puzzle unsolved, so the same menu opens it a second time.
    OpenMenuOf(position);
    game.TapKey(DIK_RETURN);
    const Rect ok = *Engine().GetScreens().kit.hotSpots.At(1);
    game.ClickAt((ok.left + ok.right) / 2 - 10, (ok.top + ok.bottom) / 2);
    EXPECT_EQ(game.State(), gs::kPlaying);
    // The key was used up. The golden key carried from the start keeps its single entry, the
    // second one joins it, and the lower-case one stays out.
    ASSERT_EQ(Engine().GetInventory().GetInventoryCount(), 2);
    // Compared by address, because both items have the same name.
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(0), At<Item>(reward));
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(1), At<Item>(second));
    EXPECT_EQ(At<Item>(second)->IsTaken(), 1);
    EXPECT_EQ(Engine().GetBanner().text, "Golden key");
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), closed) << "a reward activates nothing";
    // The highlight stays on the last spot pressed, OK.
    EXPECT_EQ(puzzle->GetHighlightedHotSpot(), 1);
}

TEST_F(OperateTest, DeveloperKeysSolveOnTheNextPress) {
    const int lid = PlaceToggle();
    Enter();
    auto window = std::make_unique<SportsPuzzle>();
    ASSERT_EQ(window->SetUp(Engine().GetGraphicsEngine(), Engine().GetSoundEngine(), 0), 1);
    *window->GetTargetPartList().At(0) = 1;
    *window->GetTargetActorList().At(0) = lid + 1;
    window->SetMenu(Menu({"Open it"}));
    SportsPuzzle* puzzle = window.get();
    PlayRoom::Actors(Engine()).AddNode(std::move(window));
    OpenMenuOf(PlayRoom::Actors(Engine()).GetCount() - 1);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    // Both modifiers are down before S is tapped and are released only afterwards, so the game
    // sees the full combination.
    game.HoldKey(DIK_LCONTROL);
    game.HoldKey(DIK_LSHIFT);
    game.TapKey(DIK_S);
    game.ReleaseKey(DIK_LSHIFT);
    game.ReleaseKey(DIK_LCONTROL);
    // A place first: the flag is spent on it, and OK then needs the real solution.
    const Rect place = *Engine().GetScreens().kit.hotSpots.At(2);
    game.ClickAt((place.left + place.right) / 2 - 10, (place.top + place.bottom) / 2);
    const Rect ok = *Engine().GetScreens().kit.hotSpots.At(1);
    game.ClickAt((ok.left + ok.right) / 2 - 10, (ok.top + ok.bottom) / 2);
    // Had the flag outlived the first press, this OK would have closed the window.
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    game.HoldKey(DIK_LCONTROL);
    game.HoldKey(DIK_LSHIFT);
    game.TapKey(DIK_S);
    game.ReleaseKey(DIK_LSHIFT);
    game.ReleaseKey(DIK_LCONTROL);
    // This time OK is the first press after the keys. The pieces were never put in order, so only
    // the flag can make it succeed.
    game.ClickAt((ok.left + ok.right) / 2 - 10, (ok.top + ok.bottom) / 2);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(puzzle->IsActive(), 0);
}

}  // namespace
}  // namespace tavrel
