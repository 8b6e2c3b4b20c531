// The switch cubes of levels 5, 18 and 24: each ball routed along its track,
// stopped (and exploding where the level says) at an open corner, arriving at
// its target; their records; and the engine's rules for them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ActorWorld.h"
#include "GameTestSupport.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/ActionMenu.h"
#include "actors/MenuItem.h"
#include "actors/Player.h"
#include "engine/ActorFactory.h"
#include "engine/GameEngine.h"
#include "objects/switches/SwitchCubeLevel18.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/switches/SwitchCubeLevel5.h"
#include "objects/switches/Trigger.h"
#include "platform/ByteStream.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

// Drives the cubes directly, without a GameEngine: a test calls Activate and GetMenuAction itself
// and lets time pass through Run. The engine's part is tested in SwitchCubePlayTest.
class SwitchCubeTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        AddPicture("l5_switchcube.png", 82, 36, test::kRed);
        AddPicture("gun.png", 180, 40, test::kBlue);
        AddPicture("gun2.png", 180, 40, test::kBlue);
        AddPicture("bigexp1s.bmp", 204, 204, test::kGreen);
        AddPicture("bigpig.png", 348, 51, test::kBlue);
        AddPicture("floortrigger.png", 40, 10, test::kGreen);
        OpenPacks();
        // The enabled, freshly reset "Fire" item is the menu state in which the tests call
        // GetMenuAction to launch a ball. The cubes get a plain pointer to this menu, which the
        // fixture owns.
        menu.AddItem("Fire", MenuItemState::Enabled);
        menu.ResetSelection();
    }
    // Frames of 1/30 s until `done` or `seconds` ran out.
    void Run(
        Actor& actor, double seconds, const std::function<bool()>& done = [] { return false; }) {
        // The frame count is cut to a whole number: 10.0 s gives 300 frames and 0.05 s gives one
        // (1.5 cut down). `done` is asked before each frame, so a condition that already holds
        // costs none. Running out of time is no failure here; callers must check the state
        // afterwards.
        for (int i = 0; i < static_cast<int>(seconds * 30) && !done(); ++i) {
            NextFrame(30);
            ASSERT_EQ(actor.Update(gfx, sfx, timer), 1);
        }
    }
    // A switch lying on `zone`.
    static std::unique_ptr<Trigger> SwitchOn(const Rect& zone) {
        // Only the rectangle is set, and that is enough for a cube to tell which of its switches
        // is meant. The caller owns the trigger; Activate gets a bare pointer.
        auto t = std::make_unique<Trigger>();
        t->SetRect(zone.left, zone.top, zone.right, zone.bottom);
        return t;
    }
    ActionMenu menu;
};

TEST_F(SwitchCubeTest, Level5BallReachesThePigOnlyWithBothSwitchesSet) {
    struct Case {
        int sw1, sw2;
        int stoppedAt;  // the leg it explodes after; 2 = the pig
    };
    // Switch 2 guards the first corner and switch 1 the second. Without switch 2 the ball ends at
    // stage 0 whatever switch 1 says; with switch 2 alone it gets to stage 1; with both it reaches
    // the pig at stage 2.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 0}, Case{0, 1, 1}, Case{1, 1, 2}}) {
        // A new cube for each case, so that switches and the pig's life do not carry over.
        SwitchCubeLevel5 cube;
        cube.SetLevel(5);
        ASSERT_EQ(cube.SetUp(&gfx, &sfx, 0), 1);
        cube.SetMenu(&menu);
        auto s1 = SwitchOn({480, 285, 490, 290}), s2 = SwitchOn({545, 285, 555, 290});
        if (c.sw1)
            cube.Activate(s1.get());
        if (c.sw2)
            cube.Activate(s2.get());
        ASSERT_EQ(cube.GetSwitch(1), c.sw1);
        ASSERT_EQ(cube.GetSwitch(2), c.sw2);
        cube.GetMenuAction();
        ASSERT_EQ(cube.IsBallFlying(), 1);
        Run(cube, 10.0, [&] { return !cube.IsBallFlying(); });
        EXPECT_EQ(cube.IsBallFlying(), 0);
        EXPECT_EQ(cube.IsExploding(), 1) << c.sw1 << c.sw2;
        EXPECT_EQ(cube.GetStage(), c.stoppedAt) << c.sw1 << c.sw2;
        EXPECT_EQ(cube.IsActive(), c.stoppedAt == 2 ? 0 : 1);  // the pig's life
        // Two seconds, or 60 frames, are enough for the explosion to play out.
        Run(cube, 2.0);
        EXPECT_EQ(cube.IsExploding(), 0);
    }
}

TEST_F(SwitchCubeTest, Level18GunFiresUntilABallReachesTheFloorTriggerOnce) {
    SwitchCubeLevel18 cube;
    cube.SetLevel(18);
    ASSERT_EQ(cube.SetUp(&gfx, &sfx, 0), 1);
    // Since switch 3 is set from the start, setting switches 1 and 2 is all that the ball needs to
    // get through.
    EXPECT_EQ(cube.GetSwitch(3), 1);  // starts set
    // Only switch 1 set: the ball stops at switch 2's corner and the gun fires again.
    auto s1 = SwitchOn({20, 268, 30, 272});
    cube.Activate(s1.get());
    Run(cube, 10.0, [&] { return cube.IsBallStopped() != 0; });
    ASSERT_EQ(cube.IsBallStopped(), 1);
    EXPECT_EQ(cube.GetStage(), 2);
    // This is a single frame, so the next ball must be in flight right after the stopped one, with
    // no menu action asked for.
    Run(cube, 0.05);
    EXPECT_EQ(cube.IsBallFlying(), 1);
    EXPECT_EQ(cube.IsActive(), 1);
    // Switch 2 set as the next ball flies: it arrives.
    auto s2 = SwitchOn({70, 268, 80, 272});
    cube.Activate(s2.get());
    Run(cube, 15.0, [&] { return cube.IsActivatePending() != 0; });
    EXPECT_EQ(cube.IsActivatePending(), 1);
    EXPECT_EQ(cube.IsActive(), 0);
    // The request is cleared by hand, so that one raised by a later ball during the next 300
    // frames would show.
    cube.SetActivatePending(0);
    Run(cube, 10.0);
    EXPECT_EQ(cube.IsActivatePending(), 0);  // later balls ask nothing
}

TEST_F(SwitchCubeTest, Level24DialSetsTheSwitchesAndOnlyItsOpenModeLetsTheBallThrough) {
    SwitchCubeLevel24 cube;
    cube.SetLevel(24);
    ASSERT_EQ(cube.SetUp(&gfx, &sfx, 0), 1);
    cube.SetMenu(&menu);
    // Exactly one mode sets all five switches; six turns bring the dial back.
    int open = 0;
    // Activate without a trigger turns the dial one mode on, so this loop visits each mode once
    // and ends where it began, at mode 0.
    for (int m = 0; m < SwitchCubeLevel24::kModes; ++m) {
        bool all = true;
        for (int s = 1; s <= SwitchCubeLevel24::kSwitches; ++s)
            all = all && cube.GetSwitch(s);
        open += all;
        if (all) {
            EXPECT_EQ(cube.GetMode(), SwitchCubeLevel24::OpenMode());
        }
        cube.Activate(nullptr);
    }
    EXPECT_EQ(open, 1);
    EXPECT_EQ(cube.GetMode(), 0);

    // A wrong mode: the ball explodes at the first open corner.
    ASSERT_NE(cube.GetMode(), SwitchCubeLevel24::OpenMode());
    cube.GetMenuAction();
    ASSERT_EQ(cube.IsBallMoving(), 1);
    Run(cube, 15.0, [&] { return !cube.IsBallMoving(); });
    EXPECT_EQ(cube.IsExploding(), 1);
    cube.GetMenuAction();  // no new ball while it explodes
    EXPECT_EQ(cube.IsBallMoving(), 0);
    // A ball cannot be launched during the explosion, so it has to end before the second attempt
    // below.
    Run(cube, 2.0);
    // Twelve turns are two full rounds of the dial. The limit makes a cube that never opens fail
    // at the assertion instead of looping for ever.
    for (int turn = 0; turn < 12 && cube.GetMode() != SwitchCubeLevel24::OpenMode(); ++turn)
        cube.Activate(nullptr);
    ASSERT_EQ(cube.GetMode(), SwitchCubeLevel24::OpenMode()) << "the cube never turns open";
    cube.GetMenuAction();
    Run(cube, 20.0, [&] { return cube.IsActivatePending() != 0; });
    EXPECT_EQ(cube.IsActivatePending(), 1);
    EXPECT_EQ(cube.IsActive(), 0);
    const Rect ball = cube.GetBallRect();
    EXPECT_EQ(ball.left, 534);
    EXPECT_EQ(ball.top, 314);
}

// The part of the record that the three cubes share; a test appends the fields of one class after
// it. The leading 37 is the type number that CreateSaveFileActor takes below. It is returned by
// value, so each caller extends its own copy.
RecordBytes Usable() {
    RecordBytes b;
    b.Word(37).Word(1).Word(30).Word(2).Word(40).Text("").Word(0).Word(0).Text("").Text("");
    b.Word(1).Word(3).Word(25);         // one target
    b.Word(0);                          // no accepted item
    b.Word(1).Word(1).Word(8).Word(0);  // active, one-shot, menu 8, no extra bitmap
    b.Word(0);                          // no message
    return b;
}

TEST(SwitchCubeRecords, EachWritesWhatItReadsAndRefusesCutOrOutOfRangeRecords) {
    RecordBytes l18 = Usable();
    l18.Int32(1).Int32(0).Int32(1).Int32(2).Int32(1).Float(12.5f).Int32(0).Int32(1).Int32(0);
    l18.Float(1.5f).Int32(1);
    const std::vector<RecordCase> cases = {
        {"level 5", [] { return std::make_unique<SwitchCubeLevel5>(); },
         Usable().Word(1).Word(0).Bytes()},
        {"level 18", [] { return std::make_unique<SwitchCubeLevel18>(); }, l18.Bytes()},
        {"level 24", [] { return std::make_unique<SwitchCubeLevel24>(); },
         Usable().Int32(3).Int32(1).Bytes()},
    };
    // A fatal failure inside the helper would only leave the helper; this wrapper ends the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(test::ExpectEachRoundTripsAndFailsCutShort(cases));
    SwitchCubeLevel24 l24;
    ASSERT_EQ(ReadBack(l24, cases[2].bytes), 1);
    EXPECT_EQ(l24.GetMode(), 3);
    EXPECT_EQ(l24.IsActivatePending(), 1);
    SwitchCubeLevel24 badMode;
    // The dial has six modes, 0 to 5, so 6 is the first value that must be refused.
    EXPECT_EQ(ReadBack(badMode, Usable().Int32(6).Int32(0).Bytes()), 0);
    RecordBytes badStage = Usable();
    // The field layout is the same as in the good level 18 record, so the refusal comes from a
    // value and not from the length: the fourth number is 9 where the good record has 2.
    for (int v : {0, 0, 1, 9, 1})
        badStage.Int32(v);
    badStage.Float(0).Int32(0).Int32(0).Int32(0).Float(0).Int32(0);
    SwitchCubeLevel18 l18bad;
    EXPECT_EQ(ReadBack(l18bad, badStage.Bytes()), 0);

    int puzzles = 0;
    // The three cubes share one type number, and the level decides which class is made. Level 6
    // has no cube, so the same type gives null there.
    for (int level : {5, 18, 24}) {
        auto made = CreateSaveFileActor(37, level, 0, 0, puzzles);
        ASSERT_NE(made, nullptr) << level;
        EXPECT_EQ(made->GetType(), 37);
    }
    EXPECT_EQ(CreateSaveFileActor(37, 6, 0, 0, puzzles), nullptr);
}

// The engine's rules, with the cubes set up from the sample packs.
class SwitchCubePlayTest : public ::testing::Test {
  protected:
    template <class Cube>
    Cube& Enter(int level, std::vector<std::unique_ptr<Actor>> others, int heroLeft, int heroTop) {
        // These checks are EXPECTs because the function returns a reference, and a fatal assertion
        // can only be used in a function returning void.
        EXPECT_TRUE(test::StartAtMainMenu(game_));
        GameEngine& e = game_.Engine();
        auto cube = std::make_unique<Cube>();
        cube->SetLevel(level);
        EXPECT_EQ(cube->SetUp(e.GetGraphicsEngine(), e.GetSoundEngine(), 0), 1);
        // The reference is taken before the pointer moves into the room. Moving a unique_ptr
        // leaves the object where it is, so the reference stays good for as long as the room keeps
        // the cube.
        Cube& placed = *cube;
        RoomSpec room;
        room.level = level;
        room.heroLeft = heroLeft;
        room.heroTop = heroTop;
        room.actors.push_back(std::move(cube));
        for (auto& a : others)
            room.actors.push_back(std::move(a));
        EXPECT_TRUE(PlayRoom::Enter(e, std::move(room)));
        return placed;
    }
    GameDriver game_;
};

TEST_F(SwitchCubePlayTest, TheLivingPigBarsTheWayAndTheCubeIsOfferedAtItsFoot) {
    SwitchCubeLevel5& cube = Enter<SwitchCubeLevel5>(5, {}, 540, 330);  // walking into the pig
    ActionMenu menu;
    menu.AddItem("Fire", MenuItemState::Enabled);
    cube.SetMenu(&menu);
    game_.Step(1);
    // The hero was placed at 540, so one step must have pushed him at least 22 pixels to the
    // right, out of the pig.
    EXPECT_GE(game_.Engine().GetPlayer()->GetRect().left, 562);
    EXPECT_NE(PlayRoom::CurrentActor(game_.Engine()), &cube);
    PlayRoom::Place(game_.Engine(), 546, 414);
    game_.Step(1);
    EXPECT_EQ(PlayRoom::CurrentActor(game_.Engine()), &cube);
    // The menu is local to this test and dies before game_, so the current actor and the cube's
    // menu pointer are cleared first.
    PlayRoom::SetCurrentActor(game_.Engine(), nullptr);
    cube.SetMenu(nullptr);
}

TEST_F(SwitchCubePlayTest, ALevel24BallStopsAndExplodesAtAnActorInItsWay) {
    std::vector<std::unique_ptr<Actor>> others;
    auto block = std::make_unique<ActionActor>();
    block->SetRect(470, 395, 480, 430);  // on the first leg
    others.push_back(std::move(block));
    SwitchCubeLevel24& cube = Enter<SwitchCubeLevel24>(24, std::move(others), 100, 300);
    ActionMenu menu;
    menu.AddItem("Fire", MenuItemState::Enabled);
    menu.ResetSelection();
    cube.SetMenu(&menu);
    // With the dial on the open mode no corner stops the ball, so a stop can be put down to the
    // block.
    for (int turn = 0; turn < 12 && cube.GetMode() != SwitchCubeLevel24::OpenMode(); ++turn)
        cube.Activate(nullptr);
    ASSERT_EQ(cube.GetMode(), SwitchCubeLevel24::OpenMode()) << "the cube never turns open";
    cube.GetMenuAction();
    game_.StepUntil([&] { return !cube.IsBallMoving(); }, 200);
    EXPECT_EQ(cube.IsExploding(), 1);
    EXPECT_LT(cube.GetBallRect().left, 483);
    cube.SetMenu(nullptr);
}

}  // namespace
}  // namespace tavrel
