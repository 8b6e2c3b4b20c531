// The machines and holders played through the engine: the car repaired with
// its two items and driven away while the hero waits, the rack taking and
// giving back both weapons, and the holder of several items giving them all,
// hidden in the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "OperateRoom.h"
#include "actors/MenuItem.h"
#include "objects/holders/MultiItemHolder.h"
#include "objects/holders/RiflePlace.h"
#include "objects/holders/Shop.h"
#include "objects/machines/Car.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

class MachineHolderPlayTest : public OperateTest {
  protected:
    // Chooses the menu entry `entry` of the object at `position` with Enter.
    void Choose(int position, int entry) {
        OpenMenuOf(position);
        ActionMenu* menu = Engine().GetCurrentMenu();
        ASSERT_NE(menu, nullptr);
        // Down walks the enabled entries once round; a disabled one is never reached.
        for (int presses = 0; menu->GetSelection() != entry; ++presses) {
            ASSERT_LT(presses, menu->GetItemCount()) << "entry " << entry << " cannot be selected";
            game.TapKey(DIK_DOWN);
        }
        game.TapKey(DIK_RETURN);
    }
    // Uses the carried items named so, in one visit of the inventory, on the
    // object at `position` through its menu entry `entry`.
    void Use(int position, const std::vector<std::string>& names, int entry = 0) {
        Choose(position, entry);
        ASSERT_EQ(game.State(), gs::kInventory);
        game.Step();
        for (const std::string& name : names) {
            ASSERT_EQ(game.State(), gs::kInventory) << "before " << name;
            const std::vector<std::string> carried = Carried();
            const auto found = std::find(carried.begin(), carried.end(), name);
            ASSERT_NE(found, carried.end()) << name << " is not carried";
            ClickCell(static_cast<int>(found - carried.begin()));
            Click(kUseButton);
        }
    }
    void Use(int position, const std::string& name, int entry = 0) {
        Use(position, std::vector<std::string>{name}, entry);
    }
    void WalkUntil(int key, const std::function<bool()>& done, int maxFrames = 300) {
        game.HoldKey(key);
        game.StepUntil(done, maxFrames);
        game.ReleaseKey(key);
    }
};

struct RideCase {
    const char* what;
    int level;
    const char* picture;
    Rect at;                // where it stands, on its road
    const char* items[2];   // in the order used
    int firstState;         // after the first item
    int parkedLeft;         // at the end of the drive
    Rect heroOut;           // where he steps out
    bool activatesTargets;  // the special move also opens its targets
};

void PrintTo(const RideCase& c, std::ostream* os) {
    *os << c.what;
}

class RideTest : public MachineHolderPlayTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(RideTest, TheCarIsRepairedWithItsTwoItemsAndDrivenAwayWhileTheHeroWaits) {
    const RideCase& c = GetParam();
    const int first = PlaceItem(c.items[0], "item_rope.png");
    const int second = PlaceItem(c.items[1], "item_hook.png");
    auto made = std::make_unique<Car>();
    made->SetLevel(c.level);
    made->SetSoundEnabled(1);
    ASSERT_EQ(made->SetUp(nullptr, nullptr, 0), 1);
    made->AddTarget(1, 4);
    ActionMenu* menu = Menu({"Repair it", "Drive away", "Look at it"});
    menu->ChangeMenuItemState(1, MenuItemState::Disabled);
    const int car = Place(std::move(made), c.picture, c.at, menu);
    const int lid = PlaceToggle();
    ASSERT_EQ(lid, 3);
    Enter(c.level, {{0, c.at.bottom, 640, 470}}, c.at.left - 90, c.at.bottom);
    Carry(first);
    Carry(second);
    const int closed = At<ToggleActor>(lid)->GetSwitchState();

    // He walks up to it and is stopped beside it, with its menu at hand.
    WalkUntil(DIK_RIGHT, [&] { return Hero()->GetRect().right == c.at.left; });
    game.StepUntil([&] { return Hero()->GetState() == PlayerState::Idle; }, 30);
    EXPECT_EQ(Hero()->GetRect().right, c.at.left);
    EXPECT_EQ(Engine().GetCurrentActor(), At(car));

    ASSERT_NO_FATAL_FAILURE(Use(car, c.items[0]));
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(At<Car>(car)->GetRepairState(), c.firstState);
    ASSERT_NO_FATAL_FAILURE(Use(car, c.items[1]));
    EXPECT_EQ(At<Car>(car)->GetRepairState(), Car::kRepaired);
    EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 0);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemState::Disabled);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), closed);

    // Driving away: the hero waits out of sight and cannot walk meanwhile.
    const Rect waiting = Hero()->GetRect();
    ASSERT_NO_FATAL_FAILURE(Choose(car, 1));
    EXPECT_TRUE(At<Car>(car)->IsDriving());
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), c.activatesTargets ? 1 - closed : closed);
    WalkUntil(
        DIK_RIGHT, [] { return false; }, 60);
    EXPECT_EQ(Hero()->GetRect(), waiting);
    EXPECT_GT(At<Car>(car)->GetRect().left, c.at.left + 20);
    ASSERT_TRUE(game.StepUntil([&] { return !At<Car>(car)->IsDriving(); }, 600));
    EXPECT_EQ(At<Car>(car)->GetRect().left, c.parkedLeft);
    // The next frame he steps out, and walks again.
    game.Step();
    EXPECT_EQ(Hero()->GetRect(), c.heroOut);
    WalkUntil(
        DIK_RIGHT, [] { return false; }, 10);
    EXPECT_GT(Hero()->GetRect().left, c.heroOut.left);
    EXPECT_EQ(game.LogText().find(">Requesting exit"), std::string::npos) << game.LogText();
}

INSTANTIATE_TEST_SUITE_P(Vehicles, RideTest,
                         ::testing::Values(RideCase{"Car",
                                                    22,
                                                    "l22_acom_car.png",
                                                    {391, 309, 457, 344},
                                                    {"Steering wheel", "Automobile tire"},
                                                    Car::kOtherFitted,
                                                    524,
                                                    {590, 313, 607, 343},
                                                    false},
                                           // Neither of the truck's items is the car's tire.
                                           RideCase{"Truck",
                                                    25,
                                                    "l25_acom_truck.png",
                                                    {404, 365, 510, 395},
                                                    {"Tire", "Fuel and funnel"},
                                                    Car::kOtherFitted,
                                                    404,
                                                    {386, 364, 403, 394},
                                                    true}),
                         [](const auto& info) { return std::string(info.param.what); });

// Walking back into the driven car he stays a pixel clear of its right side,
// standing still too; it offers nothing any more.
TEST_F(MachineHolderPlayTest, TheParkedCarKeepsHimAPixelClearOfItsRightSide) {
    auto made = std::make_unique<Car>();
    made->SetLevel(22);
    ASSERT_EQ(made->SetUp(nullptr, nullptr, 0), 1);
    const int car = Place(std::move(made), "l22_acom_car.png", {524, 309, 590, 344},
                          Menu({"Repair it", "Drive away", "Look at it"}));
    Enter(22, {{0, 344, 640, 470}}, 610, 344);
    At<Car>(car)->SetActive(0);
    WalkUntil(
        DIK_LEFT, [] { return false; }, 40);
    game.StepUntil([&] { return Hero()->GetState() == PlayerState::Idle; }, 30);
    EXPECT_EQ(Hero()->GetRect().left, 591);
    game.Step(5);
    EXPECT_EQ(Hero()->GetRect().left, 591);
    EXPECT_EQ(Engine().GetCurrentActor(), nullptr);
}

// The rack starts with the shotgun on it; its target is the lid.
TEST_F(MachineHolderPlayTest, TheRackGivesBackEitherWeaponHiddenAndTakesTheOther) {
    const int shotgun = PlaceItem("Shutgun", "item_rope.png");
    const int rifle = PlaceItem("Rifle", "item_hook.png");
    auto made = std::make_unique<RiflePlace>();
    made->AddItemCon("Shutgun");
    made->AddItemCon("Rifle");
    made->SetMenuID(5);
    made->SetWeapon(RiflePlace::kShotgun);
    made->AddTarget(1, 4);
    ActionMenu* menu = Menu({"Put a weapon", "Take the weapon"});
    menu->ChangeMenuItemState(0, MenuItemState::Disabled);
    const int rack = Place(std::move(made), "l12_rifle_place.png", {17, 140, 51, 157}, menu);
    const int lid = PlaceToggle();
    Enter(12);
    const int closed = At<ToggleActor>(lid)->GetSwitchState();

    ASSERT_NO_FATAL_FAILURE(Choose(rack, 1));
    EXPECT_EQ(Carried(), Names({"Shutgun"}));
    EXPECT_EQ(At<Item>(shotgun)->IsHidden(), 1);
    EXPECT_EQ(At<RiflePlace>(rack)->GetWeapon(), RiflePlace::kNone);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);

    // The rifle put on it, then taken back: both are carried, hidden.
    Carry(rifle);
    ASSERT_NO_FATAL_FAILURE(Use(rack, "Rifle"));
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Carried(), Names({"Shutgun"}));
    EXPECT_EQ(At<RiflePlace>(rack)->GetWeapon(), RiflePlace::kRifle);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), closed);
    ASSERT_NO_FATAL_FAILURE(Choose(rack, 1));
    EXPECT_EQ(Carried(), Names({"Shutgun", "Rifle"}));
    EXPECT_EQ(At<Item>(rifle)->IsHidden(), 1);
    EXPECT_EQ(At<RiflePlace>(rack)->GetWeapon(), RiflePlace::kNone);

    // The shotgun put back shows on the rack; taken again it is named so.
    ASSERT_NO_FATAL_FAILURE(Use(rack, "Shutgun"));
    EXPECT_EQ(At<RiflePlace>(rack)->GetWeapon(), RiflePlace::kShotgun);
    ASSERT_NO_FATAL_FAILURE(Choose(rack, 1));
    EXPECT_EQ(Carried(), Names({"Rifle", "Shutgun"}));
    EXPECT_EQ(Engine().GetBanner().text, "Shutgun");
}

// The agreement opens the two deals; the valuables buy the cash, and the cash
// with the other money buys the key. What the shop gives is hidden in the level.
TEST_F(MachineHolderPlayTest, TheShopsDealsInOrderEachGivingItsItemHidden) {
    const std::vector<std::string> valuables = {"Golden crown", "Wristwatch", "Roulette", "Ring",
                                                "Finder"};
    const std::vector<std::string> money = {"$$$ Bag", "Cash", "Golden coins", "Silver coins"};
    std::vector<int> carried = {PlaceItem("Agreement - stamped and signed", "item_key.png")};
    for (const std::string& name : valuables)
        carried.push_back(PlaceItem(name.c_str(), "item_coin.png"));
    for (const char* name : {"$$$ Bag", "Golden coins", "Silver coins"})
        carried.push_back(PlaceItem(name, "item_coin.png"));
    const int cash = PlaceItem("Cash", "item_coin.png");
    const int key = PlaceItem("Arkam Key", "item_key.png");
    auto made = std::make_unique<Shop>();
    ASSERT_EQ(made->SetUp(nullptr, nullptr, 0), 1);
    ActionMenu* menu = Menu({"Give the agreement", "Sell", "Buy the key", "Talk"});
    menu->ChangeMenuItemState(1, MenuItemState::Disabled);
    menu->ChangeMenuItemState(2, MenuItemState::Disabled);
    const int shop = Place(std::move(made), "", {550, 429, 555, 446}, menu);
    Enter(25);
    for (int item : carried)
        Carry(item);

    ASSERT_NO_FATAL_FAILURE(Use(shop, "Agreement - stamped and signed"));
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(menu->GetItem(0)->GetState(), MenuItemState::Disabled);
    // The valuables go one by one in one visit; the last brings the cash.
    ASSERT_NO_FATAL_FAILURE(Use(shop, valuables, 1));
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(At<Shop>(shop)->GetDeal(), 1);
    EXPECT_EQ(Carried(), Names({"$$$ Bag", "Golden coins", "Silver coins", "Cash"}));
    EXPECT_EQ(At<Item>(cash)->IsHidden(), 1);
    EXPECT_EQ(menu->GetItem(1)->GetState(), MenuItemState::Disabled);
    ASSERT_NO_FATAL_FAILURE(Use(shop, money, 2));
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Carried(), Names({"Arkam Key"}));
    EXPECT_EQ(At<Item>(key)->IsHidden(), 1);
    EXPECT_EQ(Engine().GetBanner().text, "Arkam Key");
}

struct MultiCase {
    const char* what;
    std::vector<const char*> accepted;  // none: taken from its menu
};

void PrintTo(const MultiCase& c, std::ostream* os) {
    *os << c.what;
}

class MultiHolderTest : public MachineHolderPlayTest,
                        public ::testing::WithParamInterface<MultiCase> {};

TEST_P(MultiHolderTest, GivesEveryItemOfItsListHiddenInTheLevel) {
    const MultiCase& c = GetParam();
    const int fork = PlaceItem("Fork", "item_fruits.png");
    const int knife = PlaceItem("Knife", "item_fruits.png");
    const int coin = PlaceItem("Coin", "item_coin.png");
    auto made = std::make_unique<MultiItemHolder>();
    made->AddItemName("Fork");
    made->AddItemName("Knife");
    for (const char* name : c.accepted)
        made->AddItemCon(name);
    made->SetMenuID(1);
    const int holder =
        Place(std::move(made), "holder_box.png", {450, 100, 530, 140}, Menu({"Open it"}));
    Enter();
    if (!c.accepted.empty()) {
        Carry(coin);
        ASSERT_NO_FATAL_FAILURE(Use(holder, "Coin"));
    } else {
        ASSERT_NO_FATAL_FAILURE(Choose(holder, 0));
    }
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(Carried(), Names({"Fork", "Knife"}));
    for (int item : {fork, knife}) {
        EXPECT_EQ(At<Item>(item)->IsTaken(), 1);
        EXPECT_EQ(At<Item>(item)->IsHidden(), 1);
    }
    EXPECT_EQ(At<ActionActor>(holder)->IsActive(), 0);

    // The window draws them in its cells; back in the level neither shows there
    // nor where it lay.
    OpenInventory();
    Click(kCloseButton);
    ASSERT_EQ(game.State(), gs::kPlaying);
    game.Step();
    for (int k = 0; k < 2; ++k) {
        const Rect cell{CellX(k) - 22, CellY(k) - 22, CellX(k) + 23, CellY(k) + 23};
        EXPECT_EQ(CountNear(game, cell.left, cell.top, cell.right, cell.bottom, 0x40C040), 0) << k;
    }
    EXPECT_EQ(CountNear(game, 300, 60, 330, 80, 0x40C040), 0);
}

INSTANTIATE_TEST_SUITE_P(Roads, MultiHolderTest,
                         ::testing::Values(MultiCase{"TakenFromItsMenu", {}},
                                           MultiCase{"GivenForAnItemUsed", {"Coin"}}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavrel
