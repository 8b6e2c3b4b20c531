/*
 * Checks four machines both through their byte records and through their behaviour. Toggle builds
 * the part of a record they share, Records adds the fields of each machine, and the record tests
 * read these bytes back, compare what is written, and cut them short. The motion tests use the
 * ActorWorld fixture: pictures are added and the packs opened before a machine is set up, then Run
 * advances it in time. Machines saved halfway are expected to read back at the end of their
 * motion, while the original keeps moving. The menu tests draw nothing and call the machines
 * directly.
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
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/ItemHolder.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/machines/CannonBow.h"
#include "objects/machines/Car.h"
#include "objects/machines/MagnetChain.h"
#include "objects/machines/Vases.h"
#include "platform/ByteStream.h"
#include "platform/DebugOutput.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::ChooseAmong;
using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

// The toggle's part of a record: one target, one accepted item, active,
// menu id 7, no close-up, no message, switch state 1.
RecordBytes Toggle(int type, int l = 10, int r = 40, int t = 20, int b = 60) {
    // The edges go in as left, right, top, bottom, not in the left, top, right, bottom order of a
    // Rect.
    RecordBytes bytes = ActorRecord(type, l, r, t, b, "pic.png");
    // Each list is preceded by its count: one target, given by the pair 1 and 2, then one accepted
    // item name.
    bytes.Word(1).Word(1).Word(2).Word(1).Text("Tire");
    bytes.Word(1).Word(1).Word(7).Word(0).Word(0);
    return bytes.Int32(1);
}

// The order matters: the test below takes the Car by index 0 and the Vases by index 3. Beyond the
// shared part the Car and the chain add one number, the bows none and the vases three, one for
// each place.
std::vector<RecordCase> Records() {
    return {
        {"Car", [] { return std::make_unique<Car>(); }, Toggle(76).Int32(2).Bytes()},
        {"MagnetChain", [] { return std::make_unique<MagnetChain>(); },
         Toggle(74).Int32(1).Bytes()},
        {"CannonBow", [] { return std::make_unique<CannonBow>(); }, Toggle(53).Bytes()},
        {"Vases", [] { return std::make_unique<Vases>(); },
         Toggle(53).Int32(3).Int32(0).Int32(1).Bytes()},
    };
}

TEST(MachineRecord, EachReadsItsBytesAndWritesThemBack) {
    // A fatal failure inside the helper returns only from the helper; the wrapper makes it end
    // this test as well.
    ASSERT_NO_FATAL_FAILURE(test::ExpectEachWritesWhatItReads(Records()));
    Car car;
    ASSERT_EQ(ReadBack(car, Records()[0].bytes), 1);
    EXPECT_EQ(car.GetRepairState(), Car::kOtherFitted);
    Vases vases;
    ASSERT_EQ(ReadBack(vases, Records()[3].bytes), 1);
    EXPECT_EQ(vases.GetVase(0), 3);
    EXPECT_EQ(vases.GetVase(2), 1);
}

TEST(MachineRecord, ARecordCutShortAtAnyByteFails) {
    test::ExpectEachFailsCutShort(Records());
}

using MachineMotion = test::ActorWorld;

TEST_F(MachineMotion, TheCarIsRepairedWithTwoItemsAndDrivenAway) {
    AddPicture("l22_acom_car.png", 330, 40, test::kRed);
    OpenPacks();
    Car car;
    car.SetLevel(22);
    ASSERT_EQ(car.SetUp(&gfx, &sfx, 0), 1);
    ActionMenu menu;
    ChooseAmong(menu, {1, 0, 1}, 0);
    car.SetMenu(&menu);
    EXPECT_EQ(car.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(car.OnItemUsed(), MenuAction::None);
    EXPECT_EQ(car.GetRepairState(), Car::kTireFitted);
    // The first item counted as the tire because this flag was not set. Setting it makes the
    // second count as the other item, and the two together complete the repair.
    car.SetOtherItem(1);
    car.OnItemUsed();
    EXPECT_EQ(car.GetRepairState(), Car::kRepaired);
    EXPECT_EQ(menu.GetItem(0)->GetState(), MenuItemState::Disabled);
    EXPECT_NE(menu.GetItem(1)->GetState(), MenuItemState::Disabled);

    // A second menu with entry 1 chosen, because GetMenuAction decides by the selected entry:
    // entry 0 asked for an item, entry 1 starts the drive.
    ActionMenu drive;
    ChooseAmong(drive, {0, 1, 1}, 1);
    car.SetMenu(&drive);
    EXPECT_EQ(car.GetMenuAction(), MenuAction::SpecialMove);
    EXPECT_TRUE(car.IsDriving());
    // About 60 of the 133 pixels are covered after two seconds, so the save below happens well
    // before the end.
    Run(car, 2.0);
    ASSERT_TRUE(car.IsDriving());

    // Saved on its way it is saved parked; the drive here goes on.
    MemoryStream saved;
    ASSERT_EQ(car.Serialize(saved, 1, nullptr, nullptr), 1);
    EXPECT_TRUE(car.IsDriving());
    Car loaded;
    // The level decides which vehicle this is, so it is given before the read, as it was before
    // SetUp.
    loaded.SetLevel(22);
    ASSERT_EQ(Read(loaded, saved.Bytes()), 1);
    EXPECT_EQ(loaded.GetRepairState(), Car::kRepaired);
    EXPECT_EQ(loaded.GetRect().left, 524);

    // The whole drive takes 133 / 30, about 4.4 seconds, so it ends within this run, five seconds
    // in all.
    Run(car, 3.0);  // 133 pixels at 30 a second
    EXPECT_FALSE(car.IsDriving());
    EXPECT_EQ(car.GetRepairState(), Car::kRepaired);
    EXPECT_EQ(car.GetRect().left, 524);
}

TEST(MachineMenus, TheTrucksFirstItemIsAlwaysTheOther) {
    Car truck;
    truck.SetLevel(25);
    ASSERT_EQ(truck.SetUp(nullptr, nullptr, 0), 1);
    truck.SetOtherItem(1);  // "Tire" is not "Automobile tire"
    truck.OnItemUsed();
    EXPECT_EQ(truck.GetRepairState(), Car::kOtherFitted);
}

TEST_F(MachineMotion, TheChainIsHeldByAUsableObjectPulledAndWelded) {
    AddPicture("l22_acom_chain.png", 43, 103, test::kBlue);
    OpenPacks();
    MagnetChain chain;
    ASSERT_EQ(chain.SetUp(&gfx, &sfx, 0), 1);
    ActionActor lever;
    // With a usable object as the activator the chain becomes blocked and does not move; with a
    // null activator, below, it starts to move.
    EXPECT_EQ(chain.Activate(&lever), 0);
    EXPECT_TRUE(chain.IsBlocked());
    EXPECT_FALSE(chain.IsMoving());

    chain.Activate(nullptr);
    Run(chain, 0.5);
    ASSERT_TRUE(chain.IsMoving());
    MemoryStream saved;
    ASSERT_EQ(chain.Serialize(saved, 1, nullptr, nullptr), 1);
    MagnetChain loaded;
    ASSERT_EQ(Read(loaded, saved.Bytes()), 1);
    // Saved after half a second of movement, the chain reads back fully pulled, at the same bottom
    // edge the running one reaches later, and still blocked.
    EXPECT_EQ(loaded.GetRect().bottom, 344);
    EXPECT_EQ(loaded.GetPullOffset(), 34.0f);
    EXPECT_TRUE(loaded.IsBlocked());

    Run(chain, 1.0);
    EXPECT_FALSE(chain.IsMoving());
    EXPECT_EQ(chain.GetRect().bottom, 344);
    EXPECT_EQ(chain.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_FALSE(chain.IsActive());
}

TEST_F(MachineMotion, TheBowsDropTheirShots) {
    Image image(112, 17, test::kRed);
    // The green block is 5 wide and 15 high, which is the area counted at the end of the test.
    image.Fill(15, 0, 20, 15, test::kGreen);
    image.At(0, 0) = test::kKey;
    AddPicture("cannon_bow.bmp", image);
    OpenPacks();
    CannonBow bows;
    ASSERT_EQ(bows.SetUp(&gfx, &sfx, 0), 1);
    EXPECT_EQ(bows.Activate(nullptr), 1);
    Run(bows, 0.3);
    EXPECT_TRUE(bows.IsDropping());
    Run(bows, 0.3);
    EXPECT_FALSE(bows.IsDropping());
    // The exact comparison requires the drop to end on 88 itself, not wherever the last frame's
    // step would have carried it.
    EXPECT_EQ(bows.GetY(), 88.0f);
    EXPECT_EQ(CountPixels(65, 88, 70, 103, test::kGreen), 5 * 15);
}

// The sink function has no object to write to, so the logged text is gathered here.
std::string g_log;
void Capture(std::string_view text) {
    g_log += text;
}

TEST(MachineMenus, TheVasesAreCheckedOnTheirThreePlaces) {
    Vases vases;
    ItemHolder places[3];
    const char* names[3] = {"Gray vase", "Bright blue vase", "Dark blue vase"};
    for (int i = 0; i < 3; ++i) {
        // The three places are told apart by menu ids 8, 9 and 10, which stand for vases 0, 1 and
        // 2.
        places[i].SetMenuID(static_cast<int16_t>(8 + i));
        places[i].SetItemName(names[i]);
    }
    EXPECT_EQ(vases.Activate(&places[0]), 0);
    EXPECT_EQ(vases.Activate(&places[1]), 0);
    // The result is 1 only once the third place matches too.
    EXPECT_EQ(vases.Activate(&places[2]), 1);
    places[1].SetItemName("");
    EXPECT_EQ(vases.Activate(&places[1]), 0);
    EXPECT_EQ(vases.GetVase(1), 0);

    // A place it does not know is ignored and logged.
    const DebugOutputSink old = SetDebugOutputSink(&Capture);
    ItemHolder stranger;
    // One past the last known id, with a valid vase name, so only the place can be the reason for
    // refusing it.
    stranger.SetMenuID(11);
    stranger.SetItemName("Gray vase");
    EXPECT_EQ(vases.Activate(&stranger), 0);
    // Restored before the check, so later tests in this process do not log into g_log.
    SetDebugOutputSink(old);
    EXPECT_NE(g_log.find("Vase place not known"), std::string::npos) << g_log;
}

}  // namespace
}  // namespace tavrel
