/*
 * Exercises the usable objects that take in, hold or hand out items. Hand-built byte records are
 * read and written back, cut short, and checked field by field. Menu tests then drive one object
 * through GetMenuAction and OnItemUsed, giving it a fresh menu for each step, and look at which
 * entries end up disabled. The last group puts objects into a world with pictures, steps time
 * forward and checks where things come to rest, often by counting pixels of a known colour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ActorWorld.h"
#include "MenuChoice.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/ActionMenu.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/holders/Cross.h"
#include "objects/holders/HangingBell.h"
#include "objects/holders/Magnet.h"
#include "objects/holders/MultiItemHolder.h"
#include "objects/holders/RiflePlace.h"
#include "objects/holders/Shop.h"
#include "platform/ByteStream.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::ChooseAmong;
using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

// The usable object's part of a record: no targets, accepted items as given,
// active, menu id 5, no close-up, no message.
RecordBytes Usable(int type, std::vector<std::string> accepted = {}, int active = 1) {
    // The numbers go left, right, top, bottom, so this actor spans x 10 to 40 and y 20 to 60.
    RecordBytes bytes = ActorRecord(type, 10, 40, 20, 60, "pic.png");
    // The count goes in front of the names: for "Shutgun" and "Rifle" a 2 is written, then both
    // texts.
    bytes.Word(0).Word(static_cast<int>(accepted.size()));
    for (const std::string& name : accepted)
        bytes.Text(name);
    bytes.Word(active).Word(1).Word(5).Word(0).Word(0);
    return bytes;
}

// Each case pairs a factory for a new object with the bytes it should read.
// FieldsComeBackFromTheirBytes picks cases 4 and 5 by position, so a new case belongs at the end.
std::vector<RecordCase> Records() {
    return {
        {"HangingBell", [] { return std::make_unique<HangingBell>(); },
         Usable(64, {"Scissors"}).Text("Bell").Bytes()},
        {"Cross", [] { return std::make_unique<Cross>(); }, Usable(63).Text("Cross").Bytes()},
        {"Magnet", [] { return std::make_unique<Magnet>(); },
         Usable(42, {"Magnet"}).Text("Key").Bytes()},
        {"Shop", [] { return std::make_unique<Shop>(); }, Usable(78, {"Cash"}).Int32(2).Bytes()},
        {"MultiItemHolder", [] { return std::make_unique<MultiItemHolder>(); },
         Usable(54).Word(2).Text("Fork").Text("Knife").Bytes()},
        {"RiflePlace", [] { return std::make_unique<RiflePlace>(); },
         Usable(62, {"Shutgun", "Rifle"}).Text("Rifle").Int32(2).Bytes()},
    };
}

TEST(HolderRecord, EachReadsItsBytesAndWritesThemBack) {
    test::ExpectEachWritesWhatItReads(Records());
}

TEST(HolderRecord, ARecordCutShortAtAnyByteFails) {
    test::ExpectEachFailsCutShort(Records());
}

TEST(HolderRecord, FieldsComeBackFromTheirBytes) {
    RiflePlace rack;
    // Case 5 is the RiflePlace record: its closing 2 must come back as kRifle and its last text as
    // the item name.
    ASSERT_EQ(ReadBack(rack, Records()[5].bytes), 1);
    EXPECT_EQ(rack.GetWeapon(), RiflePlace::kRifle);
    EXPECT_EQ(rack.GetItemName(), "Rifle");

    MultiItemHolder multi;
    ASSERT_EQ(ReadBack(multi, Records()[4].bytes), 1);
    ASSERT_EQ(multi.GetItemNameList().GetCount(), 2);
    EXPECT_EQ(*multi.GetItemNameList().At(1), "Knife");
}

TEST(HolderRecord, TheShopsHeldItemFollowsItsDeal) {
    // The record keeps no held name: a valuable handed over must survive a save.
    const struct {
        int deal;
        const char* held;
    } cases[] = {{0, ""}, {1, "Cash"}, {2, "Arkam Key"}};
    for (const auto& c : cases) {
        Shop shop;
        // The accepted list is left empty here, so the held name expected below has to come from
        // the deal number.
        ASSERT_EQ(ReadBack(shop, Usable(78).Int32(c.deal).Bytes()), 1);
        EXPECT_EQ(shop.GetDeal(), c.deal);
        EXPECT_EQ(shop.GetItemName(), c.held) << c.deal;
    }
}

TEST(HolderRecord, MultiHolderNames) {
    // The limit lies between these two lengths: 63 characters are kept whole, while 64 make the
    // read fail and are refused by AddItemName as well.
    const std::string s63(63, 'n'), s64(64, 'n');
    MultiItemHolder longest;
    ASSERT_EQ(ReadBack(longest, Usable(54).Word(1).Text(s63).Bytes()), 1);
    EXPECT_EQ(*longest.GetItemNameList().At(0), s63);
    MultiItemHolder tooLong;
    EXPECT_EQ(ReadBack(tooLong, Usable(54).Word(1).Text(s64).Bytes()), 0);
    EXPECT_EQ(tooLong.AddItemName(s64), 0);
    // Empty names are skipped.
    MultiItemHolder gaps;
    // The count of 3 includes the blanks, yet one name is left and it moves up to index 0.
    ASSERT_EQ(ReadBack(gaps, Usable(54).Word(3).Text("").Text("Fork").Text("").Bytes()), 1);
    ASSERT_EQ(gaps.GetItemNameList().GetCount(), 1);
    EXPECT_EQ(*gaps.GetItemNameList().At(0), "Fork");
}

// Folds an item's state to 0 for Disabled and 1 for anything else, so that the checks can use
// plain numbers.
int State(const ActionMenu& menu, int index) {
    return menu.GetItem(index)->GetState() == MenuItemState::Disabled ? 0 : 1;
}

TEST(HolderMenus, TheShopsDealsInOrder) {
    Shop shop;
    ASSERT_EQ(shop.SetUp(nullptr, nullptr, 0), 1);
    ActionMenu menu;
    // Entry 0 is picked while 1 and 2 start off. Using it must turn entry 0 off and the other two
    // on, which opens the next deals.
    ChooseAmong(menu, {1, 0, 0, 1}, 0);
    shop.SetMenu(&menu);
    EXPECT_EQ(shop.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(*ActionActor::GetListEntry(shop.GetItemConList(), 0),
              "Agreement - stamped and signed");
    // The agreement brings the hero nothing to take, hence None; the two later deals return
    // TakeItem.
    EXPECT_EQ(shop.OnItemUsed(), MenuAction::None);
    EXPECT_EQ(State(menu, 0), 0);
    EXPECT_EQ(State(menu, 1), 1);
    EXPECT_EQ(State(menu, 2), 1);

    ActionMenu deals;
    // The same shop goes on with a new menu whose first three flags match what the last deal left
    // behind, so the deals are tested as one sequence.
    ChooseAmong(deals, {0, 1, 1, 1}, 1);
    shop.SetMenu(&deals);
    EXPECT_EQ(shop.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(shop.GetItemName(), "Cash");
    EXPECT_EQ(shop.GetItemConList().GetCount(), 5);
    EXPECT_EQ(shop.OnItemUsed(), MenuAction::TakeItem);
    EXPECT_EQ(State(deals, 1), 0);

    ActionMenu key;
    ChooseAmong(key, {0, 0, 1, 1}, 2);
    shop.SetMenu(&key);
    EXPECT_EQ(shop.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(shop.GetItemName(), "Arkam Key");
    EXPECT_EQ(*ActionActor::GetListEntry(shop.GetItemConList(), 0), "$$$ Bag");
    EXPECT_EQ(shop.OnItemUsed(), MenuAction::TakeItem);
    EXPECT_EQ(State(key, 2), 0);
}

TEST(HolderMenus, TheRackTakesAWeaponAndGivesItBack) {
    RiflePlace rack;
    ASSERT_EQ(rack.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(rack.GetWeapon(), RiflePlace::kShotgun);
    ActionMenu menu;
    ChooseAmong(menu, {1, 0}, 0);
    rack.SetMenu(&menu);
    EXPECT_EQ(rack.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(rack.OnItemUsed(), MenuAction::ActivateTargets);
    ActionMenu back;
    ChooseAmong(back, {0, 1}, 1);
    rack.SetMenu(&back);
    // Taking the weapon back is settled inside GetMenuAction: OnItemUsed is not called, yet entry
    // 0 is on again and entry 1 is off.
    EXPECT_EQ(rack.GetMenuAction(), MenuAction::TakeItem);
    EXPECT_EQ(State(back, 0), 1);
    EXPECT_EQ(State(back, 1), 0);
}

using HolderMotion = test::ActorWorld;

TEST_F(HolderMotion, TheBellIsReachableAtOnceAndFallsInAboutASecond) {
    // In each of these motion tests the pictures go in before OpenPacks, and SetUp follows once
    // the packs are open.
    AddPicture("l13_bell.png", 17, 17, test::kRed);
    OpenPacks();
    HangingBell bell;
    ASSERT_EQ(bell.SetUp(&gfx, &sfx, 0), 1);
    ActionMenu menu;
    ChooseAmong(menu, {1, 0}, 0);
    bell.SetMenu(&menu);
    EXPECT_EQ(bell.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(bell.OnItemUsed(), MenuAction::ActivateTargets);
    // The rect is at the landing place from the start, while the bell itself is still falling;
    // GetY is checked against the same 363 only after the fall.
    EXPECT_EQ(bell.GetRect().top, 363);
    Run(bell, 0.5);
    EXPECT_TRUE(bell.IsFalling());
    Run(bell, 0.6);
    EXPECT_FALSE(bell.IsFalling());
    EXPECT_EQ(bell.GetY(), 363.0f);
    // The 17 by 17 picture lands at x 17, y 363 and so ends at 34 and 380. One of its 289 pixels
    // may be missing, for the keyed corner.
    EXPECT_GE(CountPixels(17, 363, 34, 380, test::kRed), 17 * 17 - 1);
}

TEST_F(HolderMotion, TheCrossFallsToTheGround) {
    AddPicture("l13_ret_cross.png", 22, 22, test::kBlue);
    OpenPacks();
    Cross cross;
    ASSERT_EQ(cross.SetUp(&gfx, &sfx, 0), 1);
    cross.Activate(nullptr);
    Run(cross, 0.5);
    EXPECT_TRUE(cross.IsFalling());
    // That makes 0.7 seconds in all. The landed rect is as tall as the picture: 106 + 22 = 128.
    Run(cross, 0.2);
    EXPECT_FALSE(cross.IsFalling());
    EXPECT_EQ(cross.GetRect().top, 106);
    EXPECT_EQ(cross.GetRect().bottom, 128);
}

TEST_F(HolderMotion, TheMagnetFishesTheKeyUpAndASaveOnTheWayEndsTheTrip) {
    AddPicture("l7_magnet.png", 15, 35, test::kBlue);
    AddPicture("key2.png", 10, 5, test::kGreen);
    OpenPacks();
    Magnet magnet;
    ASSERT_EQ(magnet.SetUp(&gfx, &sfx, 0), 1);
    ActionMenu menu;
    ChooseAmong(menu, {1, 0}, 0);
    magnet.SetMenu(&menu);
    EXPECT_EQ(magnet.GetMenuAction(), MenuAction::UseItem);
    // The key has yet to be fetched, so there is nothing to take: the magnet stays inactive until
    // its trip is over.
    EXPECT_EQ(magnet.OnItemUsed(), MenuAction::None);
    EXPECT_FALSE(magnet.IsActive());
    Run(magnet, 2.0);
    ASSERT_TRUE(magnet.IsMoving());

    // Saved on the way, it loads back up with the key ready to be taken.
    MemoryStream saved;
    // The 1 makes Serialize write. Saving must not disturb the running magnet, which stays
    // inactive and finishes its trip in the second Run, within 4.4 seconds in all.
    ASSERT_EQ(magnet.Serialize(saved, 1, nullptr, nullptr), 1);
    EXPECT_FALSE(magnet.IsActive());
    Magnet loaded;
    ASSERT_EQ(Read(loaded, saved.Bytes()), 1);
    EXPECT_TRUE(loaded.IsActive());
    EXPECT_FALSE(loaded.IsMoving());

    Run(magnet, 2.4);
    EXPECT_FALSE(magnet.IsMoving());
    EXPECT_TRUE(magnet.IsActive());
    EXPECT_EQ(magnet.GetChainEnd(), 86.0f);
    // The key hangs under the magnet, 20 wide at its own aspect.
    EXPECT_EQ(CountPixels(568, 101, 588, 111, test::kGreen), 200 - 4);  // less the keyed corner
}

TEST_F(HolderMotion, TheRackShowsTheFrameOfItsWeapon) {
    // Three frames lie side by side, 23, 35 and 41 pixels wide, each in its own colour so that the
    // count tells which one was drawn.
    Image image(99, 18, test::kRed);
    image.Fill(23, 0, 58, 18, test::kGreen);
    image.Fill(58, 0, 99, 18, test::kBlue);
    // The keyed pixel lies in the first frame, so the blue one is counted in full: 41 * 18 = 738.
    image.At(0, 0) = test::kKey;
    AddPicture("l12_rifle_place.png", image);
    OpenPacks();
    RiflePlace rack;
    ASSERT_EQ(rack.SetUp(&gfx, &sfx, 0), 1);
    rack.SetWeapon(RiflePlace::kRifle);
    ASSERT_EQ(rack.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(CountPixels(19, 139, 60, 157, test::kBlue), 41 * 18);
}

}  // namespace
}  // namespace tavrel
