/*
 * Runs toggle actors, and one ActionActor, through Update after loading them from records built in
 * memory, and checks their sounds, animation clocks and delayed switching. Each test adds its
 * pictures and sounds, opens the packs and only then reads a record, because reading is what loads
 * them. The level and the sound setting are also given before the read. RunAt then fixes the frame
 * length, so time is counted in calls to Update.
 */
#include <gtest/gtest.h>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "TestActors.h"
#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/ToggleActor.h"
#include "platform/SoundSample.h"

namespace tavrel {
namespace {

using test::ActorRecord;

class ToggleUpdate : public test::ActorWorld {
  protected:
    // A toggle record with the given picture and sound, switch state 1.
    std::vector<uint8_t> Toggle(const char* picture, int w, int h, const char* sound = "") {
        // The record takes left, right, top, bottom, unlike Rect, which goes left, top, right,
        // bottom. The words after it are positional, so their order has to match the reader's.
        return ActorRecord(53, 100, 100 + w, 100, 100 + h, picture, 0, 0, sound)
            .Word(0)
            .Word(0)
            .Word(1)
            .Word(1)
            .Word(0)
            .Word(0)
            .Word(0)
            .Int32(1)
            .Bytes();
    }
    // Needs the id of a loaded sound, since the lookup's result is used at once; the sound-off
    // case below therefore skips it.
    bool Playing(int id) { return sfx.FindSound(id)->GetBuffer(0)->IsPlaying(); }
};

TEST_F(ToggleUpdate, SoundRequestsPlayOnceWhenSoundIsOn) {
    AddHalves("switch.png", 10, 10, test::kRed, test::kBlue);
    AddSound("click.wav");
    OpenPacks();
    for (int enabled : {1, 0}) {
        ActionActor a;
        a.SetSoundEnabled(enabled);
        ASSERT_EQ(Read(a, ActorRecord(24, 0, 10, 0, 10, "switch.png", 0, 0, "click.wav")
                              .Word(0)
                              .Word(0)
                              .Word(1)
                              .Word(1)
                              .Word(0)
                              .Word(0)
                              .Word(0)
                              .Bytes()),
                  1);
        EXPECT_EQ(a.GetSound1() != -1, enabled == 1);  // sound off: nothing loaded
        a.OnItemUsed();
        ASSERT_EQ(a.Update(gfx, sfx, timer), 1);
        // Update clears the request only when it can play it. With sound off the request stays at
        // 1.
        EXPECT_EQ(a.GetSound1Request(), enabled ? 0 : 1);
        if (enabled) {
            EXPECT_TRUE(Playing(a.GetSound1()));
        }
    }
}

TEST_F(ToggleUpdate, TheFanTurnsAndHumsInLevelTwentyFiveEvenWhenInactive) {
    AddPicture("l20_ventilator.bmp", 4 * 48, 48, test::kRed);
    AddSound("fan.wav");
    OpenPacks();
    for (int level : {20, 25}) {
        ToggleActor fan;
        fan.SetSoundEnabled(1);
        fan.SetLevel(level);
        ASSERT_EQ(Read(fan, Toggle("l20_ventilator.bmp", 48, 48, "fan.wav")), 1);
        ASSERT_EQ(fan.IsVentilator(), 1);
        // The centre of the fan's square, 100 + 48 / 2, so distance does not decide whether it is
        // heard.
        fan.SetListenerPos(124, 124);
        fan.SetActive(0);
        RunAt(50.0f);
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(fan.Update(gfx, sfx, timer), 1);
        EXPECT_EQ(fan.GetFrameClock() > 0.0f, level == 25) << level;
        EXPECT_EQ(Playing(fan.GetSound1()), level == 25) << level;
    }
}

TEST_F(ToggleUpdate, ThePigBlowsUpForOneAndAHalfSeconds) {
    AddPicture("bigpig.png", 6 * 58, 51, test::kRed);
    AddPicture("bigexp1s.bmp", 4 * 51, 4 * 51, test::kBlue);
    OpenPacks();
    ToggleActor pig;
    // The record spells the name BigPig.png and the pack bigpig.png: neither finding the picture
    // nor recognising the pig depends on case.
    ASSERT_EQ(Read(pig, Toggle("BigPig.png", 58, 51)), 1);
    ASSERT_EQ(pig.IsBigPig(), 1);
    ASSERT_NE(pig.GetExplosion(), -1);
    // Nothing moves the timer between the updates below, so each sees this same frame length. Both
    // 0.125 and 1.25 are exact in binary, which lets the pig's clock be compared for equality.
    RunAt(8.0f);  // exactly 0.125 s a frame: the clocks step by 1.25
    // Rocks up through its frames, comes down, rests.
    for (int i = 0; i < 3; ++i)
        pig.Update(gfx, sfx, timer);
    // The clock goes 1.25, 2.5, 3.75, and passing 3 puts it at 2. The next two updates give 0.75
    // and -0.5, which ends the descent at 0 and starts the rest at 0.1.
    EXPECT_EQ(pig.GetPigFrameClock(), 2.0f);  // passed 3, now coming down
    for (int i = 0; i < 2; ++i)
        pig.Update(gfx, sfx, timer);
    EXPECT_EQ(pig.GetPigFrameClock(), 0.0f);
    EXPECT_EQ(pig.GetPigRestClock(), 0.1f);
    // Rests 2 s, turns round, rests again.
    for (int i = 0; i < 15; ++i)
        pig.Update(gfx, sfx, timer);
    // 0.1 + 15 x 0.125 = 1.975, just short of 2. The sixteenth update passes it, flips the pig and
    // restarts the rest.
    EXPECT_EQ(pig.IsPigFlipped(), 0);
    pig.Update(gfx, sfx, timer);
    EXPECT_EQ(pig.IsPigFlipped(), 1);
    EXPECT_EQ(pig.GetPigRestClock(), 0.1f);

    EXPECT_EQ(pig.Activate(nullptr), 1);
    EXPECT_EQ(pig.GetSwitchState(), 0);
    EXPECT_EQ(pig.IsActive(), 0);  // one-shot
    int frames = 0;
    while (pig.IsExploding() && frames < 100) {
        gfx.ClearBackBuffer(0);
        ASSERT_EQ(pig.Update(gfx, sfx, timer), 1);
        ++frames;
    }
    // Twelve steps of 1.25 reach exactly 15, still the last cell; the thirteenth goes to 16.25 and
    // ends it.
    EXPECT_EQ(frames, 13);  // cells 0 to 15 at ten a second: over after 1.5 s
    gfx.ClearBackBuffer(0);
    pig.Update(gfx, sfx, timer);
    EXPECT_EQ(CountPixels(0, 0, 640, 480, test::kRed) + CountPixels(0, 0, 640, 480, test::kBlue),
              0);
}

TEST_F(ToggleUpdate, LevelTwentyFivePartThreeTurnsOffAfterTheCarPasses) {
    AddHalves("gate.png", 10, 10, test::kRed, test::kBlue);
    OpenPacks();
    for (int sourceType : {ActorType::Car, ActorType::Trigger}) {
        ToggleActor gate;
        gate.SetLevel(25);
        gate.SetLevelPart(3);
        ASSERT_EQ(Read(gate, Toggle("gate.png", 10, 10)), 1);
        // Has to follow Read, as the record makes the toggle one-shot. Left so, the activation
        // itself would make the gate inactive and hide the delay.
        gate.SetOneShot(0);
        test::PlainActor source(sourceType);
        gate.Activate(&source);
        RunAt(8.0f);
        for (int i = 0; i < 20; ++i)
            gate.Update(gfx, sfx, timer);
        EXPECT_EQ(gate.IsActive(), 1);  // 2.5 s: not yet past
        // The 21st update, 2.625 s in, is the first where the two sources differ: only the Car
        // turns the gate off.
        gate.Update(gfx, sfx, timer);
        EXPECT_EQ(gate.IsActive(), sourceType == ActorType::Car ? 0 : 1);
    }
}

TEST_F(ToggleUpdate, StopSoundsKeepsThePositionAndReleaseFreesTheExtras) {
    AddPicture("bigpig.png", 6 * 58, 51, test::kRed);
    AddPicture("bigexp1s.bmp", 4 * 51, 4 * 51, test::kBlue);
    AddSound("oink.wav", 1.0);
    OpenPacks();
    ToggleActor pig;
    pig.SetSoundEnabled(1);
    ASSERT_EQ(Read(pig, Toggle("bigpig.png", 58, 51, "oink.wav")), 1);
    pig.OnItemUsed();
    pig.Update(gfx, sfx, timer);
    Voice* voice = sfx.FindSound(pig.GetSound1())->GetBuffer(0);
    ASSERT_TRUE(voice->IsPlaying());
    // Moves the voice on from its start; otherwise a kept position and a reset one would both read
    // 0.
    device.Pull(1000);
    pig.StopSounds(sfx);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_GT(voice->GetPosition(), 0u);

    const int before = gfx.GetSurfaceCount();
    pig.Release(&gfx, &sfx);
    EXPECT_EQ(pig.GetExplosion(), -1);
    EXPECT_EQ(gfx.GetSurfaceCount(), before - 1);  // its own picture is the unloader's
}

}  // namespace
}  // namespace tavrel
