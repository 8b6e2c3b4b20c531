// The motor mover: one trip to the far end of its range, its menu answers,
// its drawing in the levels that hang it on a rope or stand it on a chain, and
// a save taken while it travels.
#include <gtest/gtest.h>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/platforms/MotorMover.h"
#include "platform/ByteStream.h"

namespace tavrel {
namespace {

namespace at = ActorType;

class MotorMoverTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // Rows 0 to 58 are the rope (green); the machine below them is red.
        Image rope(30, 79, test::kRed);
        rope.Fill(0, 0, 30, 59, test::kGreen);
        rope.At(0, 0) = test::kKey;
        AddPicture("machine.png", rope);
        // The chain sheet: the object's 26 x 11 head in blue, the chain under it green.
        Image chain(26, 34, test::kGreen);
        chain.Fill(0, 0, 26, 11, test::kBlue);
        chain.At(0, 0) = test::kKey;
        AddPicture("chain.png", chain);
        AddPicture("l21_boat.png", 40, 20, test::kBlue);
        AddSound("motor.wav", 3.0);
        AddSound("halt.wav");
        OpenPacks();
    }

    // A mover read from its record: rising along y from top 300 to the range minimum 200.
    void ReadMover(MotorMover& m, int level, const char* picture = "machine.png", int part = 1) {
        m.SetLevel(level);
        m.SetLevelPart(part);
        m.SetSoundEnabled(1);
        test::RecordBytes b = test::ActorRecord(at::MotorMover, 100, 130, 300, 320, picture, 2, 0,
                                                "motor.wav", "halt.wav");
        b.Word(0).Word(0);                      // no targets, no items
        b.Word(1).Word(1).Word(3).Word(0);      // active, one-shot, menu 3, no extra bitmap
        b.Word(0);                              // no message
        b.Word(0).Word(0).Word(200).Word(400);  // not arrived, direction 0, range 200 to 400
        ASSERT_EQ(Read(m, b.Bytes()), 1);
    }
    void Run(MotorMover& m, double seconds, double fps = 30.0) {
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) {
            ASSERT_EQ(m.Update(gfx, sfx, timer), 1);
            NextFrame(fps);
        }
    }
};

TEST_F(MotorMoverTest, ItTravelsOnceToTheEndOfItsRangeAndStaysThere) {
    for (double fps : {30.0, 120.0}) {
        MotorMover m;
        ReadMover(m, 7);
        RunAt(static_cast<float>(fps));
        Run(m, 1.0, fps);
        EXPECT_EQ(m.GetRect().top, 300);  // resting until started
        EXPECT_EQ(m.Activate(nullptr), 0);
        Run(m, 2.0, fps);
        EXPECT_NEAR(m.GetRect().top, 240, 1.0) << fps;
        EXPECT_EQ(sfx.IsPlaying(m.GetSound1()), 1);
        Run(m, 1.5, fps);
        EXPECT_EQ(m.GetRect(), (Rect{100, 200, 130, 220})) << fps;
        EXPECT_EQ(m.HasArrived(), 1);
        EXPECT_EQ(m.IsMoving(), 0);
        EXPECT_EQ(m.GetDirection(), 0);  // never turned
        EXPECT_EQ(sfx.IsPlaying(m.GetSound1()), 0);
        EXPECT_EQ(sfx.IsPlaying(m.GetSound2()), 1);
        sfx.Stop(m.GetSound2());
        // Started again it only sounds its start and its stop.
        m.Activate(nullptr);
        Run(m, 0.5, fps);
        EXPECT_EQ(m.GetRect().top, 200);
        EXPECT_EQ(sfx.IsPlaying(m.GetSound2()), 1);
    }
}

TEST_F(MotorMoverTest, TheBoatIsSlowAndLevel20IgnoresActivationsAtTheTop) {
    MotorMover boat, crate;
    ReadMover(boat, 21, "L21_BOAT.PNG");
    ReadMover(crate, 21);
    EXPECT_EQ(boat.GetSpeed(), 10.0f);
    EXPECT_EQ(crate.GetSpeed(), 30.0f);

    MotorMover top;
    ReadMover(top, 20, "chain.png");
    top.SetRect(100, 200, 130, 220);  // its top at the range minimum
    top.Activate(nullptr);
    EXPECT_EQ(top.IsMoving(), 0);
    EXPECT_EQ(top.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(top.IsMoving(), 1);  // an item still starts it
    EXPECT_EQ(top.IsActive(), 0);  // and a one-shot mover is used up
    MotorMover low;
    ReadMover(low, 20, "chain.png");
    low.Activate(nullptr);
    EXPECT_EQ(low.IsMoving(), 1);
}

TEST_F(MotorMoverTest, ItsMenuUsesAnItemOrShowsItsMessage) {
    MotorMover m;
    ActionMenu menu;
    for (int i = 0; i < 3; ++i)
        menu.AddItem("entry", MenuItemState::Enabled);
    EXPECT_EQ(m.GetMenuAction(), MenuAction::None);  // no menu
    m.SetMenu(&menu);
    const int want[] = {MenuAction::UseItem, MenuAction::ShowMessage, MenuAction::None};
    menu.ResetSelection();
    for (int entry = 0; entry < 3; ++entry) {
        ASSERT_EQ(menu.GetSelection(), entry);
        EXPECT_EQ(m.GetMenuAction(), want[entry]) << entry;
        menu.SelectNext();
    }
}

TEST_F(MotorMoverTest, EachLevelDrawsItsRopeOrChain) {
    RunAt(30.0f);
    {
        MotorMover m;  // level 10: the machine in its rectangle, the rope up to 344
        ReadMover(m, 10);
        m.SetRect(100, 400, 130, 420);
        gfx.ClearBackBuffer(0);
        ASSERT_EQ(m.Update(gfx, sfx, timer), 1);
        EXPECT_EQ(CountPixels(100, 400, 130, 420, test::kRed), 30 * 20);
        EXPECT_EQ(CountPixels(100, 344, 130, 400, test::kGreen), 30 * 56 - 1);  // less the key
        EXPECT_EQ(CountPixels(100, 300, 130, 344, test::kGreen), 0);
    }
    for (int level : {20, 25}) {
        MotorMover m;  // the head in its rectangle, the chain down to the floor
        ReadMover(m, level, "chain.png", level == 25 ? 2 : 1);
        gfx.ClearBackBuffer(0);
        ASSERT_EQ(m.Update(gfx, sfx, timer), 1);
        const int floor = level == 20 ? 463 : 412;
        // The keyed corner pixel, stretched, leaves a few pixels undrawn.
        EXPECT_GE(CountPixels(100, 300, 130, 320, test::kBlue), 30 * 20 - 4) << level;
        EXPECT_EQ(CountPixels(100, 320, 130, floor, test::kGreen), 30 * (floor - 320)) << level;
        EXPECT_EQ(CountPixels(100, floor, 130, 480, test::kGreen), 0) << level;
    }
    MotorMover plain;  // elsewhere the whole picture
    ReadMover(plain, 25, "chain.png", 1);
    gfx.ClearBackBuffer(0);
    ASSERT_EQ(plain.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(CountPixels(100, 320, 130, 480, test::kGreen), 0);
    EXPECT_GT(CountPixels(100, 300, 130, 320, test::kGreen), 0);

    MotorMover bare;
    EXPECT_EQ(bare.Update(gfx, sfx, timer), 0);  // no picture
}

// Saved on its way, it is saved where it arrives: read back it stands at the
// end of its travel, arrived, and the record keeps its layout.
TEST_F(MotorMoverTest, OneSavedOnItsWayReadsBackArrived) {
    MotorMover m;
    ReadMover(m, 21);
    RunAt(30.0f);
    MemoryStream standing;
    ASSERT_EQ(m.Serialize(standing, 1, nullptr, nullptr), 1);
    m.Activate(nullptr);
    Run(m, 1.0);
    ASSERT_EQ(m.IsMoving(), 1);
    const Rect midway = m.GetRect();
    MemoryStream saved;
    ASSERT_EQ(m.Serialize(saved, 1, nullptr, nullptr), 1);
    EXPECT_EQ(saved.Bytes().size(), standing.Bytes().size());
    EXPECT_EQ(m.GetRect(), midway);  // the running game goes on from where it is
    EXPECT_EQ(m.IsMoving(), 1);

    MotorMover loaded;
    loaded.SetLevel(21);
    ASSERT_EQ(Read(loaded, saved.Bytes()), 1);
    EXPECT_EQ(loaded.HasArrived(), 1);
    EXPECT_EQ(loaded.IsMoving(), 0);
    EXPECT_EQ(loaded.GetRect(), (Rect{100, 200, 130, 220}));
    EXPECT_EQ(loaded.GetY(), 200.0f);

    MotorMover along;  // the same along x, towards the range maximum
    ReadMover(along, 21);
    along.SetMotionAxis(1);
    along.SetDirection(1);
    along.Activate(nullptr);
    Run(along, 0.5);
    MemoryStream alongSaved;
    ASSERT_EQ(along.Serialize(alongSaved, 1, nullptr, nullptr), 1);
    MotorMover alongLoaded;
    ASSERT_EQ(Read(alongLoaded, alongSaved.Bytes()), 1);
    EXPECT_EQ(alongLoaded.GetRect(), (Rect{370, 300, 400, 320}));
    EXPECT_EQ(alongLoaded.HasArrived(), 1);
}

}  // namespace
}  // namespace tavrel
