// The item-operated machines: the gun, the heavy ball, the golf ball and toy,
// and the ventilator: set going by their items, their work, and their records,
// including a machine saved in motion.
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
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "engine/GameEngine.h"
#include "objects/machines/GolfBall.h"
#include "objects/machines/Gun.h"
#include "objects/machines/HeavyBall.h"
#include "objects/machines/Ventilator.h"
#include "platform/ByteStream.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

using test::RecordBytes;

class MachineTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        // The base fixture is set up first, since the pictures and sounds below are added to it;
        // the packs are opened only when all of them are in.
        ActorWorld::SetUp();
        AddPicture("gun2.png", 180, 40, test::kRed);
        AddPicture("l25_heavy_ball.png", 20, 20, test::kBlue);
        AddPicture("l22_acom_golfball.png", 10, 10, test::kGreen);
        AddPicture("l22_acom_toy.png", 17, 15, test::kGreen);
        AddPicture("l21_acom_ventilator.png", 90, 32, test::kBlue);
        for (const char* s : {"explode.wav", "t_wobble.wav", "item_fall.wav", "ventilator.wav"})
            AddSound(s);
        OpenPacks();
    }
    // Runs frames of 1/30 s for about `seconds`.
    void Run(Actor& actor, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that falls just short of a whole
        // number does not lose one: 0.5 seconds is 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 30 + 0.5); ++i) {
            NextFrame(30);
            // Cleared before each frame, so that CountPixels sees only the last one and no trail
            // of a moving machine.
            gfx.ClearBackBuffer(0);
            ASSERT_EQ(actor.Update(gfx, sfx, timer), 1);
        }
    }
    // Writes and reads back into `fresh`.
    template <class A>
    int SaveAndRead(A& actor, A& fresh) {
        // The second argument of Serialize chooses the direction: 1 writes, 0 reads. The result is
        // 0 if either direction fails.
        MemoryStream out;
        if (!actor.Serialize(out, 1, &gfx, &sfx))
            return 0;
        MemoryStream in(out.Bytes());
        // Writing puts the two-byte type first, but reading expects it to be consumed already, so
        // it is taken off here.
        uint8_t type[2];
        if (!in.Read(type))
            return 0;
        return fresh.Serialize(in, 0, &gfx, &sfx);
    }
};

TEST_F(MachineTest, AmmunitionFiresTheGunThroughItsRecoilFrames) {
    Gun gun;
    gun.SetSoundEnabled(1);
    ASSERT_EQ(gun.SetUp(&gfx, &sfx, 0), 1);
    // SetUp itself adds the one item the gun accepts; the test adds none.
    EXPECT_EQ(gun.GetItemConList().GetCount(), 1);
    EXPECT_EQ(gun.OnItemUsed(), MenuAction::ActivateTargets);
    // Inactive from the moment it fires, while the recoil still runs on.
    EXPECT_EQ(gun.IsActive(), 0);
    EXPECT_EQ(gun.IsFiring(), 1);
    Run(gun, 0.2);
    EXPECT_LT(gun.GetGunClock(), 1.0f);
    Run(gun, 0.4);
    EXPECT_EQ(gun.IsFiring(), 0);
    // The clock stops at exactly 2 when the firing ends, somewhere between 0.2 and 0.6 seconds.
    EXPECT_EQ(gun.GetGunClock(), 2.0f);
    EXPECT_GT(CountPixels(371, 372, 431, 412, test::kRed), 0);
}

TEST_F(MachineTest, TheHeavyBallDropsTo200InAbout0Point36SecondsAndIsSavedAtRest) {
    HeavyBall ball;
    ASSERT_EQ(ball.SetUp(&gfx, &sfx, 0), 1);
    Run(ball, 0.1);
    EXPECT_EQ(CountPixels(0, 0, kScreenWidth, kScreenHeight, test::kBlue), 0);  // not put yet
    EXPECT_EQ(ball.OnItemUsed(), MenuAction::ActivateTargets);
    Run(ball, 0.1);
    EXPECT_EQ(ball.IsDropping(), 1);
    // Written 0.1 seconds into the fall, the record already holds the resting place, so the ball
    // read from it has nothing left to drop.
    HeavyBall midway;
    ASSERT_EQ(SaveAndRead(ball, midway), 1);
    EXPECT_EQ(midway.GetRect().top, 200);
    EXPECT_LT(ball.GetRect().top, 200);  // the running ball is untouched
    // Together with the 0.1 seconds before, this makes 0.4, just past the length of the fall.
    Run(ball, 0.3);
    EXPECT_EQ(ball.IsDropping(), 0);
    EXPECT_EQ(ball.GetRect().top, 200);
    // Drawing the ball that was read shows it counts as put, unlike a new one, which draws
    // nothing.
    Run(midway, 0.1);
    EXPECT_GT(CountPixels(24, 200, 44, 220, test::kBlue), 0);
}

TEST_F(MachineTest, BothGolfBallsArePlacedThenLaunchedAndLandOnTheirSwitch) {
    struct Case {
        int variant;
        const char* first;
        const char* second;
        Rect landed;
    };
    // Each landing rectangle has the size of its picture: the ball is 10 by 10, so 165 + 10 = 175,
    // and the toy 17 by 15, so 161 + 17 = 178 and 171 + 15 = 186.
    for (const Case& c : {Case{1, "Golf ball", "Golf wand", {165, 346, 175, 356}},
                          Case{0, "Toy", "Remote control", {161, 171, 178, 186}}}) {
        GolfBall ball;
        // Chosen before SetUp, which fills in the first accepted item according to the variant.
        ball.SetVariant(c.variant);
        ball.SetSoundEnabled(1);
        ASSERT_EQ(ball.SetUp(&gfx, &sfx, 0), 1);
        ASSERT_EQ(ball.GetItemConList().GetCount(), 1);
        EXPECT_EQ(*ball.GetItemConList().At(0), c.first);
        EXPECT_EQ(ball.OnItemUsed(), MenuAction::None);
        EXPECT_EQ(ball.IsPlaced(), 1);
        // Still one entry: the second item replaces the first, so the ball cannot be placed twice.
        ASSERT_EQ(ball.GetItemConList().GetCount(), 1);
        EXPECT_EQ(*ball.GetItemConList().At(0), c.second);
        EXPECT_EQ(ball.OnItemUsed(), MenuAction::None);
        EXPECT_EQ(ball.IsFlying(), 1);
        Run(ball, 4.0);
        EXPECT_EQ(ball.IsLanded(), 1) << c.variant;
        // Landing does not activate the targets itself. It leaves this flag for the level's pass,
        // which the last test in the file covers.
        EXPECT_EQ(ball.IsActivatePending(), 1);
        const Rect r = ball.GetRect();
        EXPECT_EQ(r.left, c.landed.left);
        EXPECT_EQ(r.top, c.landed.top);
        EXPECT_EQ(r.right, c.landed.right);
        EXPECT_EQ(r.bottom, c.landed.bottom);
    }
}

TEST_F(MachineTest, AGolfBallSavedInFlightReadsBackLandedWithItsTargetsToCome) {
    // No variant is set, and the landing place expected below is that of variant 1, the golf ball.
    GolfBall ball;
    ASSERT_EQ(ball.SetUp(&gfx, &sfx, 0), 1);
    // The first use places the ball and the second launches it.
    ball.OnItemUsed();
    ball.OnItemUsed();
    Run(ball, 0.5);
    ASSERT_EQ(ball.IsFlying(), 1);
    GolfBall read;
    ASSERT_EQ(SaveAndRead(ball, read), 1);
    EXPECT_EQ(read.IsLanded(), 1);
    EXPECT_EQ(read.IsActivatePending(), 1);
    EXPECT_EQ(read.GetRect().left, 165);
    EXPECT_EQ(read.GetRect().top, 346);
    EXPECT_EQ(ball.IsLanded(), 0);  // saving leaves the flight running

    // Once its targets were activated, a save keeps them done.
    read.SetActivatePending(0);
    // A second round trip, now of a landed ball: the flag must come from the record and not be
    // raised again merely because the ball has landed.
    GolfBall again;
    ASSERT_EQ(SaveAndRead(read, again), 1);
    EXPECT_EQ(again.IsLanded(), 1);
    EXPECT_EQ(again.IsActivatePending(), 0);
}

TEST_F(MachineTest, TheVentilatorIsSetUpByItsItemAndOnlyItsSecondEntrySwitchesItOn) {
    Ventilator v;
    v.SetSoundEnabled(1);
    ASSERT_EQ(v.SetUp(&gfx, &sfx, 0), 1);
    ActionMenu menu;
    for (int i = 0; i < 3; ++i)
        menu.AddItem("entry", i == 1 ? MenuItemState::Disabled : MenuItemState::Enabled);
    v.SetMenu(&menu);
    Run(v, 0.1);
    EXPECT_EQ(CountPixels(323, 108, 341, 140, test::kBlue), 0);  // nothing there yet
    // The selection goes to the first entry that is not disabled: entry 0 here, and entry 1 after
    // the item has disabled entry 0 and enabled entry 1.
    menu.ResetSelection();
    EXPECT_EQ(v.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(v.IsActive(), 1);
    EXPECT_EQ(v.OnItemUsed(), MenuAction::None);
    EXPECT_EQ(v.IsSetUp(), 1);
    EXPECT_EQ(menu.GetItem(0)->GetState(), MenuItemState::Disabled);
    EXPECT_EQ(menu.GetItem(1)->GetState(), MenuItemState::Enabled);
    Run(v, 0.1);
    EXPECT_GT(CountPixels(323, 108, 341, 140, test::kBlue), 0);
    menu.ResetSelection();
    ASSERT_EQ(menu.GetSelection(), 1);
    EXPECT_EQ(v.GetMenuAction(), MenuAction::ActivateTargets);
    // Switching it on ends its use, whereas asking for the item above left it active.
    EXPECT_EQ(v.IsActive(), 0);
    // Though inactive, the machine still has to be updated: its sound keeps playing and its rotor
    // clock stays between 0 and 3.
    Run(v, 0.5);
    EXPECT_TRUE(sfx.IsPlaying(v.GetSound1()));
    EXPECT_GE(v.GetRotorClock(), 0.0f);
    EXPECT_LE(v.GetRotorClock(), 3.0f);
}

// Builds the leading part of the record that these machines have in common; the caller appends
// whatever fields its machine adds.
RecordBytes Usable(int type) {
    RecordBytes b;
    b.Word(type).Word(1).Word(30).Word(2).Word(40).Text("").Word(0).Word(0).Text("").Text("");
    b.Word(1).Word(2).Word(51);         // one target
    b.Word(1).Text("Golf ball");        // accepted item
    b.Word(0).Word(1).Word(4).Word(0);  // inactive, one-shot, menu 4, no extra bitmap
    b.Word(1).Text("I like sport!");
    return b;
}

TEST(MachineRecords, EachWritesWhatItReadsAndFailsWhenCutShort) {
    // The gun and the heavy ball add no fields of their own, so their records have no place for a
    // motion in progress. The golf ball adds four numbers and the ventilator one.
    const std::vector<test::RecordCase> cases = {
        {"Gun", [] { return std::make_unique<Gun>(); }, Usable(55).Bytes()},
        {"HeavyBall", [] { return std::make_unique<HeavyBall>(); }, Usable(77).Bytes()},
        {"GolfBall", [] { return std::make_unique<GolfBall>(); },
         Usable(75).Int32(0).Int32(1).Int32(0).Int32(1).Bytes()},
        {"Ventilator", [] { return std::make_unique<Ventilator>(); }, Usable(72).Int32(1).Bytes()},
    };
    test::ExpectEachRoundTripsAndFailsCutShort(cases);
}

// Stands in as a target and counts its activations. The count is kept by reference because the
// actor itself is moved into the room, where the test no longer holds it.
class Switch : public ActionActor {
  public:
    explicit Switch(int& count) : count_(count) {}
    int Activate(Actor*) override { return ++count_, 0; }

  private:
    int& count_;
};

TEST(GolfBallPass, ALandedBallActivatesItsTargetsOnceInLevel22) {
    // Level 21 is the counter-check: the same room and the same pending ball must leave the target
    // alone there.
    for (int level : {21, 22}) {
        GameDriver game;
        ASSERT_TRUE(test::StartAtMainMenu(game));
        int hits = 0;
        RoomSpec room;
        room.level = level;
        // The place in the list gives the actor number, so the switch has to go in before the ball
        // for AddTarget(1, 1) to reach it.
        room.actors.push_back(std::make_unique<Switch>(hits));  // actor 1 of part 1
        auto ball = std::make_unique<GolfBall>();
        ball->AddTarget(1, 1);
        // Raised by hand, which puts the ball in the state after landing without running a flight.
        ball->SetActivatePending(1);
        room.actors.push_back(std::move(ball));
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        // Three frames give the pass several chances, so a count of 1 shows that the flag is
        // dropped after the first.
        game.Step(3);
        EXPECT_EQ(hits, level == 22 ? 1 : 0) << level;
    }
}

}  // namespace
}  // namespace tavrel
