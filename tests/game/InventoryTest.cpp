// The inventory window driven with the mouse: eating, using, combining, viewing.
#include <gtest/gtest.h>

#include "OperateRoom.h"
#include "engine/screens/Screens.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// Adds nothing to its base; the type exists so that these tests form a suite of their own.
class InventoryTest : public OperateTest {};

TEST_F(InventoryTest, FoodRaisesEnergyUpToFull) {
    Enter();
    Engine().GetInventory().SetFood(0, 2);
    Engine().GetInventory().SetFood(2, 1);
    // Only 4.5 below full, so the milk is checked against the upper limit of 100.
    Hero()->SetEnergy(95.5f);
    OpenInventory();
    Click(kMilk);
    // The item cells take entries 0 to 27, so the first food follows them at 28.
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), 28);
    Click(kUseButton);
    EXPECT_FLOAT_EQ(Hero()->GetEnergy(), 100.0f);
    EXPECT_EQ(Engine().GetInventory().GetFood(0), 1);
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), -1);
    // Full: nothing is eaten, the selection goes.
    Click(kMilk);
    Click(kUseButton);
    EXPECT_EQ(Engine().GetInventory().GetFood(0), 1);
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), -1);
    // Far enough below full for the whole gain to show: 20 + 50 = 70. It was the last hamburger,
    // so its count drops to 0.
    Hero()->SetEnergy(20.0f);
    Click(kHamburger);
    Click(kUseButton);
    EXPECT_FLOAT_EQ(Hero()->GetEnergy(), 70.0f);
    EXPECT_EQ(Engine().GetInventory().GetFood(2), 0);
    // No cake: its picture is not active and a click clears the selection.
    Click(kMilk);
    Click(kCake);
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), -1);
    Click(kCloseButton);
    EXPECT_EQ(game.State(), gs::kPlaying);
}

// A saved game can hold any food count; one past the digit strip shows no digit.
TEST_F(InventoryTest, AFoodCountPastTheDigitsOpensTheInventory) {
    Enter();
    // This is the largest 32-bit signed value, so even adding one to the count would overflow.
    Engine().GetInventory().SetFood(1, 0x7FFFFFFF);
    OpenInventory();
    game.Step();
    EXPECT_EQ(game.State(), gs::kInventory);
    Click(kCloseButton);
    EXPECT_EQ(game.State(), gs::kPlaying);
}

TEST_F(InventoryTest, FruitsRestoreFullEnergyAndAreEaten) {
    // Items are placed before Enter() and carried after it, by the number PlaceItem() returned.
    // The 1 makes these fruits permanent, which does not spare them from being eaten.
    const int fruits = PlaceItem("Fruits", "item_fruits.png", "", 1);
    Enter();
    Carry(fruits);
    Hero()->SetEnergy(12.0f);
    OpenInventory();
    ClickCell(0);
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), 0);
    Click(kUseButton);
    EXPECT_FLOAT_EQ(Hero()->GetEnergy(), 100.0f);
    EXPECT_TRUE(Carried().empty());  // permanent or not
    ClickCell(0);                    // an empty cell
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), -1);
}

TEST_F(InventoryTest, TwoItemsCombineIntoAThird) {
    // The third argument names the item that a combination yields. Rope and hook spell it in
    // different case and still match.
    const int rope = PlaceItem("Rope", "item_rope.png", "Grapnel");
    const int hook = PlaceItem("Hook", "item_hook.png", "GRAPNEL");
    const int key = PlaceItem("Key", "item_key.png");
    PlaceItem("Grapnel", "item_grapnel.png");
    Enter();
    // The order of carrying fixes the cells used below: rope in 0, key in 1, hook in 2.
    Carry(rope);
    Carry(key);
    Carry(hook);
    OpenInventory();
    // A key does not combine: nothing is pending.
    ClickCell(1);
    Click(kCombineButton);
    EXPECT_EQ(Engine().GetScreens().inventory.GetCombineItem(), nullptr);
    ClickCell(0);
    Click(kCombineButton);
    EXPECT_NE(Engine().GetScreens().inventory.GetCombineItem(), nullptr);
    ClickCell(2);
    // Rope and hook leave the inventory, the key moves up, and the new item joins at the end.
    EXPECT_EQ(Carried(), Names({"Key", "Grapnel"}));
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), -1);
    EXPECT_EQ(Engine().GetScreens().inventory.GetCombineItem(), nullptr);
}

// Rope and hook agree on the name of their result, but no item called Grapnel is placed in the
// room, so the combination has nothing to hand over.
TEST_F(InventoryTest, CombinationWithoutItsResultKeepsBothItems) {
    const int rope = PlaceItem("Rope", "item_rope.png", "Grapnel");
    const int hook = PlaceItem("Hook", "item_hook.png", "Grapnel");
    const int chain = PlaceItem("Chain", "item_rope.png", "Anchor");
    Enter();
    Carry(rope);
    Carry(hook);
    Carry(chain);
    OpenInventory();
    ClickCell(0);
    Click(kCombineButton);
    ClickCell(1);
    EXPECT_EQ(Carried(), Names({"Rope", "Hook", "Chain"}));
    EXPECT_NE(game.LogText().find("->Combined item not found.\n"), std::string::npos);
    // Different combine names: the pending combination is dropped, the cell selected.
    ClickCell(0);
    Click(kCombineButton);
    ClickCell(2);
    EXPECT_EQ(Engine().GetScreens().inventory.GetCombineItem(), nullptr);
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), 2);
    EXPECT_EQ(Carried(), Names({"Rope", "Hook", "Chain"}));
}

TEST_F(InventoryTest, ViewShowsTheCloseUpAndComesBack) {
    // The last argument is the picture that the View button shows.
    const int fruits = PlaceItem("Fruits", "item_fruits.png", "", 0, "item_closeup.jpg");
    Enter();
    Carry(fruits);
    OpenInventory();
    ClickCell(0);
    Click(kViewButton);
    EXPECT_EQ(game.State(), gs::kCloseUp);
    game.Step();
    EXPECT_TRUE(Near(game.Pixel(320, 240), 0x204020)) << "the close-up, centred";
    // Outside the centred picture the screen is black, so the inventory window no longer shows
    // there.
    EXPECT_TRUE(Near(game.Pixel(100, 100), 0x000000));
    game.ClickAt(320, 240);
    EXPECT_EQ(game.State(), gs::kInventory);
    EXPECT_EQ(Engine().GetScreens().inventory.GetSelectedEntry(), -1);
    EXPECT_EQ(Carried(), Names({"Fruits"}));
}

TEST_F(InventoryTest, OnlyTwentyEightItemsShow) {
    std::vector<int> items;
    for (int i = 0; i < 29; ++i)
        items.push_back(PlaceItem("Coin", "item_coin.png"));
    Enter();
    for (int p : items)
        Carry(p);
    // The same pair twice is carried once.
    EXPECT_EQ(Engine().GetInventory().AddItemToInventory(0, items[0]), 1);
    // The duplicate is also answered with 1, so it takes the count to show that nothing was added.
    EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 29);
    OpenInventory();
    // Index 28 is the 29th item, the first without a cell. Its odd rectangle serves as a marker:
    // drawing the window positions the items it shows, so the marker survives if this one is
    // skipped, while item 27 gets the rectangle of the last cell.
    Engine().GetInventory().GetItemFromInventory(28)->SetRect(1, 2, 3, 4);
    game.Step();
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(28)->GetRect(), (Rect{1, 2, 3, 4}));
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(27)->GetRect().left, CellX(27) - 22);
    // With 29 items the valid indices run from 0 to 28, so 29 and -1 lie just outside at either
    // end. Both are refused with 0 and remove nothing.
    EXPECT_EQ(Engine().GetInventory().RemoveItemFromInventory(29), 0);
    EXPECT_EQ(Engine().GetInventory().RemoveItemFromInventory(-1), 0);
    EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 29);
}

}  // namespace
}  // namespace tavrel
