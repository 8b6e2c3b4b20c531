// The three clocks: each opens only after its photograph was used on it, and
// OK accepts the direction the photograph shows.
#include <gtest/gtest.h>

#include "OperateRoom.h"
#include "PuzzleTestSupport.h"
#include "actors/MenuAction.h"
#include "engine/screens/Screens.h"
#include "puzzles/ClockPuzzle.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// Each clock index is set up without engines, its defaults are compared with the table, and its
// window is then driven by hot spot number: 1 is OK, and 2 to 5 set directions 0 to 3. OK is tried
// with each wrong direction and must leave the window open. The table and kAnswer are both indexed
// by the number given to SetClockIndex, so their orders must agree.
TEST(ClockPuzzle, EachClockItsPhotographSpotAndStartingHand) {
    const struct {
        const char* photograph;
        Rect spot;
        int hand;
        int menuId;
    } clocks[3] = {{"Photograph A", {289, 72, 306, 106}, ClockPuzzle::Left, 9},
                   {"Photograph B", {374, 72, 391, 106}, ClockPuzzle::Up, 10},
                   {"Photograph C", {459, 72, 476, 106}, ClockPuzzle::Left, 11}};
    for (int k = 0; k < 3; ++k) {
        ClockPuzzle p;
        p.SetClockIndex(k);
        ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
        EXPECT_EQ(*p.GetItemConList().At(0), clocks[k].photograph);
        EXPECT_EQ(p.GetRect(), clocks[k].spot);
        EXPECT_EQ(p.GetHand(), clocks[k].hand);
        EXPECT_EQ(p.GetMenuID(), clocks[k].menuId);
        EXPECT_EQ(*p.GetTargetActorList().At(0), 52);
        // Every direction button sets the hand, the same one again too; only one is right.
        Clicker click(p);
        int accepted = 0;
        for (int d = 0; d < 4; ++d) {
            click(2 + d);
            EXPECT_EQ(p.GetHand(), d);
            // The first click and its repeat both read 150, so Paused tells the wait of the latest
            // click and not a running sum.
            EXPECT_EQ(click.Paused(), 150u);
            click(2 + d);
            EXPECT_EQ(click.Paused(), 150u);
            // The right direction is counted but not confirmed: OK would solve the clock here, and
            // the checks after the loop need it unsolved.
            if (d == ClockPuzzle::kAnswer[static_cast<size_t>(k)]) {
                ++accepted;
                continue;
            }
            EXPECT_EQ(click(1), AssembleResult::Stay);
        }
        EXPECT_EQ(accepted, 1);
        EXPECT_EQ(p.IsActive(), 1);
        // The window's six hot spots are 0 to 5, so 6 is one past the last and must change
        // nothing.
        EXPECT_EQ(click(6), AssembleResult::Stay);
        EXPECT_EQ(click(1, 1), AssembleResult::Solved) << "force-solve, whatever the hand";
    }
}

// A game saved with the hand set is solved at once after loading.
TEST(ClockPuzzle, SavedHandIsRestored) {
    ClockPuzzle p;
    p.SetClockIndex(2);
    ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
    Clicker click(p);
    click(2 + ClockPuzzle::kAnswer[2]);
    const std::vector<uint8_t> saved = Written(p);
    // No SetClockIndex or SetUp here: index and hand must both come from the saved bytes, and OK
    // then solves without a direction click first.
    ClockPuzzle loaded;
    ASSERT_EQ(ReadBack(loaded, saved), 1);
    EXPECT_EQ(loaded.GetClockIndex(), 2);
    EXPECT_EQ(loaded.GetHand(), ClockPuzzle::kAnswer[2]);
    Clicker again(loaded);
    EXPECT_EQ(again(1), AssembleResult::Solved);
}

class ClockHost : public OperateTest {
  protected:
    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Spot(int h) {
        const Rect* r = Engine().GetScreens().kit.hotSpots.At(h);
        ASSERT_NE(r, nullptr) << h;
        game.ClickAt((r->left + r->right) / 2 - 10, (r->top + r->bottom) / 2);
    }
};

TEST_F(ClockHost, OpensOnlyOnceItsPhotographWasUsedThenSolves) {
    const int photo = PlaceItem("Photograph B", "item_photoB.png");
    // The index is zero-based, as At takes it; the clock's target list stores it plus one.
    const int lid = PlaceToggle();
    Enter();
    Carry(photo);
    auto clock = std::make_unique<ClockPuzzle>();
    clock->SetClockIndex(1);
    ASSERT_EQ(clock->SetUp(Engine().GetGraphicsEngine(), Engine().GetSoundEngine(), 0), 1);
    *clock->GetTargetPartList().At(0) = 1;
    *clock->GetTargetActorList().At(0) = lid + 1;
    ActionMenu* menu = Menu({"Use the photograph", "Set the hand"});
    menu->ChangeMenuItemState(1, MenuItemState::Disabled);
    clock->SetMenu(menu);
    // Taken before the move below, which hands the clock to the room and leaves `clock` null.
    ClockPuzzle* p = clock.get();
    ASSERT_EQ(PlayRoom::Actors(Engine()).AddNode(std::move(clock)), 1);
    const int position = PlayRoom::Actors(Engine()).GetCount() - 1;
    // Kept from before either activation: using the photograph must flip the switch to 1 - closed,
    // and solving must flip it back.
    const int closed = At<ToggleActor>(lid)->GetSwitchState();

    // The window's entry cannot be chosen yet: Down stays on the photograph.
    OpenMenuOf(position);
    game.TapKey(DIK_DOWN);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kInventory);
    game.Step();
    ClickCell(0);
    Click(kUseButton);
    ASSERT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 0);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemState::Disabled);
    EXPECT_EQ(menu->GetItem(1)->GetState(), MenuItemState::Enabled);
    EXPECT_EQ(p->IsActive(), 1) << "using the photograph does not use the clock up";
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);

    OpenMenuOf(position);
    game.TapKey(DIK_DOWN);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    EXPECT_EQ(Engine().GetScreens().kit.hotSpots.GetCount(), 6);
    game.Step();
    Spot(1);  // the hand still points up
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    Spot(2 + ClockPuzzle::kAnswer[1]);
    Spot(1);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(p->IsActive(), 0);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), closed) << "activated a second time";
}

}  // namespace
}  // namespace tavrel
