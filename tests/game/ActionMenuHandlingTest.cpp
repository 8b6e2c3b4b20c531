// Operating objects through their action menus: use an item, take a held
// item, read a message, look at a close-up, leave with Escape.
#include <gtest/gtest.h>

#include "OperateRoom.h"
#include "engine/screens/Screens.h"
#include "objects/explosions/OilBarrel.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// The tests share the room, the engine and the helpers of OperateTest; the Place helpers return
// the index that At and Carry take.
class ActionMenuHandlingTest : public OperateTest {};

// Uses a wrong item and then the right one. The box names target 4, counted from 1, which is the
// lid at index 3; the assertion on lid guards that link.
TEST_F(ActionMenuHandlingTest, AnItemUsedOnAnObjectOpensItsTargets) {
    const int key = PlaceItem("Key", "item_key.png");
    const int coin = PlaceItem("Coin", "item_coin.png");
    const int box = PlaceBox({"key"}, 4);  // names match without regard to case
    const int lid = PlaceToggle();
    ASSERT_EQ(lid, 3);
    Enter();
    // The order of carrying sets the cells: the coin lies in cell 0, the key in cell 1.
    Carry(coin);
    Carry(key);
    const int closed = At<ToggleActor>(lid)->GetSwitchState();
    OpenMenuOf(box);
    game.TapKey(DIK_RETURN);  // "Use an item"
    ASSERT_EQ(game.State(), gs::kInventory);
    game.Step();
    // The wrong item does nothing and the window stays.
    ClickCell(0);
    Click(kUseButton);
    EXPECT_EQ(game.State(), gs::kInventory);
    EXPECT_EQ(Carried(), Names({"Coin", "Key"}));
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), closed);
    ClickCell(1);
    Click(kUseButton);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Carried(), Names({"Coin"}));
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
    EXPECT_EQ(At<ActionActor>(box)->IsActive(), 0);  // used up
    EXPECT_EQ(Hero()->GetState(), PlayerState::Walking);
    // A few more frames show that the inventory does not open again by itself.
    game.Step(3);
    EXPECT_EQ(game.State(), gs::kPlaying);
}

// Breaks off a use after one of two items, then completes it. The lid is the fifth actor placed,
// hence target 5.
TEST_F(ActionMenuHandlingTest, ATargetNeedingTwoItemsGivesBackAnUnfinishedUse) {
    const int rope = PlaceItem("Rope", "item_rope.png");
    const int hook = PlaceItem("Hook", "item_hook.png");
    const int box = PlaceBox({"Rope", "Hook"}, 5);
    PlaceItem("Rope", "item_rope.png");  // another rope still lying in the level
    const int lid = PlaceToggle();
    Enter();
    Carry(rope);
    Carry(hook);
    const int closed = At<ToggleActor>(lid)->GetSwitchState();
    OpenMenuOf(box);
    game.TapKey(DIK_RETURN);
    game.Step();
    ClickCell(0);
    Click(kUseButton);
    EXPECT_EQ(game.State(), gs::kInventory);
    EXPECT_EQ(Carried(), Names({"Hook"}));
    Click(kCloseButton);
    EXPECT_EQ(game.State(), gs::kPlaying);
    // Exactly the rope it took comes back, not the one in the level.
    ASSERT_EQ(Engine().GetInventory().GetInventoryCount(), 2);
    // Compared by pointer, since two items here are called "Rope". The returned one goes to the
    // end, behind the hook.
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(1), At<Item>(rope));
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), closed);

    // The inventory is now Hook, Rope, so this round uses the hook first and shows that the items
    // may come in either order.
    OpenMenuOf(box);
    game.TapKey(DIK_RETURN);
    game.Step();
    ClickCell(0);
    Click(kUseButton);
    ClickCell(0);
    Click(kUseButton);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_TRUE(Carried().empty());
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
}

// A look at a close-up in the middle of a use keeps what the use took so far.
TEST_F(ActionMenuHandlingTest, AViewDuringAnUnfinishedUseKeepsItsItems) {
    // Only the hook has a close-up picture. Target 0 is enough, as the use is never finished.
    const int rope = PlaceItem("Rope", "item_rope.png");
    const int hook = PlaceItem("Hook", "item_hook.png", "", 0, "item_closeup.jpg");
    const int box = PlaceBox({"Rope", "Hook"}, 0);
    Enter();
    Carry(rope);
    Carry(hook);
    OpenMenuOf(box);
    game.TapKey(DIK_RETURN);
    game.Step();
    ClickCell(0);
    Click(kUseButton);
    ASSERT_EQ(Carried(), Names({"Hook"}));
    // With the rope taken, the hook has moved up into cell 0.
    ClickCell(0);
    Click(kViewButton);
    ASSERT_EQ(game.State(), gs::kCloseUp);
    game.Step();
    game.ClickAt(320, 240);
    ASSERT_EQ(game.State(), gs::kInventory);
    Click(kCloseButton);
    // The rope coming back on closing proves that the trip to the close-up neither lost it nor
    // ended the use.
    EXPECT_EQ(Carried(), Names({"Hook", "Rope"}));
}

// Offers the barrel its last item first, then its first one, and watches both the inventory and
// the item step.
TEST_F(ActionMenuHandlingTest, OrderedItemsAreTakenOnlyInTheirTurn) {
    const int matches = PlaceItem("Matches", "item_key.png");
    const int cable = PlaceItem("Cable", "item_rope.png");
    Enter();
    Carry(matches);
    Carry(cable);
    // The oil barrel as its level's set-up builds it, drawn with a stand-in picture.
    auto barrel = std::make_unique<OilBarrel>();
    for (const char* n : {"Cable", "Flask of nitroglycerin", "Oily Rag", "Matches"})
        barrel->AddItemCon(n);
    barrel->SetMenuID(1);
    barrel->SetMenu(Menu({"Use an item"}));
    barrel->SetSurface(Engine().GetGraphicsEngine()->LoadSurface(nullptr, "item_key.png"));
    // The raw pointer is fetched before the move, because barrel is empty once the actor list owns
    // the object.
    OilBarrel* box = barrel.get();
    PlayRoom::Actors(Engine()).AddNode(std::move(barrel));
    OpenMenuOf(PlayRoom::Actors(Engine()).GetCount() - 1);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kInventory);
    game.Step();
    ClickCell(0);  // the matches come last: refused
    Click(kUseButton);
    EXPECT_EQ(Carried(), Names({"Matches", "Cable"}));
    EXPECT_EQ(box->GetItemStep(), 0);
    ClickCell(1);
    Click(kUseButton);
    EXPECT_EQ(Carried(), Names({"Matches"}));
    EXPECT_EQ(box->GetItemStep(), 1);
    // Leaving gives the cable back and starts the order again.
    Click(kCloseButton);
    // The cable returns behind the matches, which never left.
    EXPECT_EQ(Carried(), Names({"Matches", "Cable"}));
    EXPECT_EQ(box->GetItemStep(), 0);
}

// The last argument of PlaceItem makes the lamp permanent: the use succeeds and returns to play,
// yet the lamp is still carried.
TEST_F(ActionMenuHandlingTest, APermanentItemStaysWhenUsed) {
    const int lamp = PlaceItem("Lamp", "item_key.png", "", 1);
    const int box = PlaceBox({"Lamp"}, 0);
    Enter();
    Carry(lamp);
    OpenMenuOf(box);
    game.TapKey(DIK_RETURN);
    game.Step();
    ClickCell(0);
    Click(kUseButton);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Carried(), Names({"Lamp"}));
}

// The holder names "coin" and the item is "Coin", so this also covers matching without regard to
// case. The item stays in the actor list, marked as taken and hidden, while the holder becomes
// inactive.
TEST_F(ActionMenuHandlingTest, AHeldItemIsTakenAndHidden) {
    auto holder = std::make_unique<ItemHolder>();
    holder->SetItemName("coin");
    holder->SetMenuID(2);
    const int chest = Place(std::move(holder), "holder_box.png",
                            {130, kFloorTop - 40, 210, kFloorTop}, Menu({"Take it"}));
    const int coin = PlaceItem("Coin", "item_coin.png");
    Enter();
    OpenMenuOf(chest);
    game.TapKey(DIK_RETURN);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Carried(), Names({"Coin"}));
    EXPECT_EQ(At<Item>(coin)->IsTaken(), 1);
    EXPECT_EQ(At<Item>(coin)->IsHidden(), 1);
    EXPECT_EQ(Engine().GetBanner().text, "Coin");
    EXPECT_EQ(At<ItemHolder>(chest)->IsActive(), 0);
    EXPECT_EQ(Hero()->GetState(), PlayerState::Walking);
}

// Follows Escape one level at a time: the first closes the message and leaves the menu open on the
// same entry, the second closes the menu.
TEST_F(ActionMenuHandlingTest, MessageWindowReturnsToTheOpenMenu) {
    const int box = PlaceBox({"Key"}, 0);
    Enter();
    OpenMenuOf(box);
    game.TapKey(DIK_DOWN);
    game.TapKey(DIK_RETURN);  // "Look at it"
    ASSERT_EQ(game.State(), gs::kMessageWindow);
    EXPECT_EQ(Engine().GetScreens().message.GetText(), "A box with a lock.");
    game.Step();
    // The panel's dark colour must cover over 1000 pixels of its area.
    EXPECT_GT(CountNear(game, 50, 190, 590, 290, 0x303030), 1000) << "the menu panel";
    game.TapKey(DIK_ESCAPE);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Hero()->GetState(), PlayerState::ActionMenu);
    EXPECT_EQ(Engine().GetCurrentMenu()->GetSelection(), 1);
    game.TapKey(DIK_ESCAPE);
    EXPECT_EQ(Hero()->GetState(), PlayerState::Walking);
}

TEST_F(ActionMenuHandlingTest, ArrowsMoveOncePerPause) {
    const int box = PlaceBox({"Key"}, 0);
    Enter();
    OpenMenuOf(box);
    // Read after the menu is open, so that pauses on the way there are not counted.
    const uint64_t slept = game.Clock().SleptMilliseconds();
    game.HoldKey(DIK_DOWN);
    game.HoldKey(DIK_RETURN);  // with an arrow, Enter waits
    game.Step(3);
    game.ReleaseKey(DIK_RETURN);
    game.ReleaseKey(DIK_DOWN);
    // Three frames with the arrow held sleep 3 x 150 = 450 milliseconds, one pause for each move.
    EXPECT_EQ(game.Clock().SleptMilliseconds() - slept, 3u * 150u);
    // Had Enter been obeyed, the hero would have left the menu state.
    EXPECT_EQ(Hero()->GetState(), PlayerState::ActionMenu);
}

// Pixels of the message panel that are not its flat colour, in a band of rows and columns.
int Ink(const GameDriver& game, int left, int top, int right, int bottom) {
    // Counts by subtraction: a band of 20 x 80 has 1600 pixels, and if 1590 are near the flat
    // colour, 10 are ink. The 8 is the tolerance for near matches.
    return (right - left) * (bottom - top) - CountNear(game, left, top, right, bottom, 0x303030, 8);
}

// Shows a short and a long message in the same panel and tells them apart by where ink appears.
// The box keeps the short text it was placed with; only the note gets the long one.
TEST_F(ActionMenuHandlingTest, ALongMessageBreaksIntoTwoLinesFromTheLeft) {
    const int box = PlaceBox({"Key"}, 0);
    const int note = PlaceBox({"Key"}, 0);
    Enter();
    At<ActionActor>(note)->SetMessage(
        "This message is far too long to stand on one line of the panel, so it breaks in two");
    for (int which : {box, note}) {
        OpenMenuOf(which);
        game.TapKey(DIK_DOWN);
        game.TapKey(DIK_RETURN);
        ASSERT_EQ(game.State(), gs::kMessageWindow);
        game.Step();
        // This strip at the left edge stays empty under a centred short text but holds the start
        // of a line that begins at the left.
        const int leftMargin = Ink(game, 90, 200, 110, 280);
        const int secondLine = Ink(game, 60, 250, 580, 280);
        if (which == box) {
            EXPECT_EQ(leftMargin, 0) << "a short text is centred";
            EXPECT_GT(Ink(game, 250, 230, 390, 246), 20);
        } else {
            EXPECT_GT(leftMargin, 10);
            // Two overlapping bands are added up, so the second line may stand a little higher or
            // lower.
            EXPECT_GT(secondLine + Ink(game, 90, 236, 580, 252), 20);
        }
        // One Escape for the message and one for the menu, so the next round can open its own
        // menu.
        game.TapKey(DIK_ESCAPE);
        game.TapKey(DIK_ESCAPE);
    }
}

}  // namespace
}  // namespace tavrel
