// The patterns the level objects share: the ping-pong frame counter, the
// clocks that restart above a limit, the explosion sheet and the sounds heard
// by distance.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ActorWorld.h"
#include "TestActors.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/ExplosionSheet.h"
#include "objects/common/FrameClock.h"
#include "objects/common/PingPongFrames.h"
#include "platform/Mixer.h"
#include "platform/SoundSample.h"

namespace tavrel {
namespace {

TEST(PingPongFrames, RunsThroughItsFramesAndBackNeverPastTheSheet) {
    PingPongFrames f;
    std::vector<int> drawn;
    for (int i = 0; i < 12; ++i) {
        f.Step(3, 10.0f, 0.1f);  // one frame a step
        drawn.push_back(f.Frame(3));
    }
    // Positions 1, 2, 3 (drawn as 2), turn to 2, 1, 0, turn to 1, ...
    EXPECT_EQ(drawn, (std::vector<int>{1, 2, 2, 2, 1, 0, 1, 2, 2, 2, 1, 0}));

    // Resting exactly on n would draw the cell after the last one.
    PingPongFrames atEnd;
    EXPECT_EQ(atEnd.Step(3, 30.0f, 0.1f), PingPongFrames::Turn::None);
    EXPECT_EQ(atEnd.position, 3.0f);
    EXPECT_EQ(atEnd.Frame(3), 2);
    EXPECT_EQ(atEnd.Step(3, 30.0f, 0.1f), PingPongFrames::Turn::AtEnd);
    EXPECT_EQ(atEnd.position, 2.0f);
    EXPECT_EQ(atEnd.backwards, 1);
    atEnd.position = 0.1f;
    EXPECT_EQ(atEnd.Step(3, 10.0f, 0.1f), PingPongFrames::Turn::AtStart);
    EXPECT_EQ(atEnd.position, 1.0f);
}

TEST(FrameClock, ClocksRestartAboveTheirLimitAndFramesStayOnTheirSheet) {
    float clock = 0.0f;
    int restarts = 0;
    for (int i = 0; i < 40; ++i)
        restarts += RunClock(clock, 10.0f, 0.1f, 3.0f);  // 1 a step: restarts at 4
    EXPECT_EQ(restarts, 10);
    EXPECT_EQ(FrameAt(2.99f, 3), 2);
    EXPECT_EQ(FrameAt(3.0f, 3), 2);  // an "above 3" clock resting on 3
    EXPECT_EQ(FrameAt(-0.5f, 3), 0);
    EXPECT_EQ(FrameAt(1e30f, 3), 2);
    EXPECT_EQ(FrameAt(std::numeric_limits<float>::quiet_NaN(), 3), 0);
    EXPECT_EQ(ClampFrame(7, 0), 0);
}

TEST(ExplosionSheet, SixteenCellsInFourRowsForOneAndAHalfSeconds) {
    ExplosionSheet e;
    int cells = 0;
    std::vector<Rect> sources;
    while (e.Advance(0.1f)) {
        ASSERT_LT(cells, 100) << "the sheet never ends";
        ++cells;
        sources.push_back(e.Source());
    }
    EXPECT_EQ(cells, 15);  // from cell 1: the clock passes 15 at the 16th step
    EXPECT_EQ(sources.front(), (Rect{51, 0, 102, 51}));
    EXPECT_EQ(sources[5], (Rect{51 * 2, 51, 51 * 3, 102}));  // cell 6
    e.clock = 15.0f;
    EXPECT_EQ(e.Source(), (Rect{153, 153, 204, 204}));
    e.clock = 15.9f;  // a saved clock just past the end still names the last cell
    EXPECT_EQ(e.Cell(), 15);
}

class DistanceSoundTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        AddSound("tone.wav", 1.0);
        OpenPacks();
        source.SetSoundEnabled(1);
        source.SetRect(100, 100, 120, 120);
        sound = sfx.LoadSound("tone.wav");
        ASSERT_NE(sound, -1);
    }
    Voice& voice() { return *sfx.FindSound(sound)->GetBuffer(0); }
    void HearFrom(int distance) { source.SetListenerPos(110 + distance, 110); }

    test::PlainActor source{15};
    int sound = -1;
};

TEST_F(DistanceSoundTest, OneShotsPlayByDistanceAndStopOutOfEarshot) {
    struct Case {
        OneShotStyle style;
        bool rewound;  // out of earshot
    };
    for (const Case& c : {Case{kOneShot, true}, Case{kOneShotNoRewind, false}}) {
        sfx.Stop(sound);
        sfx.Reset(sound);
        int request = 1;
        HearFrom(230);  // (400 - 230) * 100 / 340 = 50: -5000
        PlayRequestedByDistance(sfx, source, sound, request, c.style);
        EXPECT_EQ(request, 0);
        EXPECT_TRUE(voice().IsPlaying());
        EXPECT_EQ(voice().GetVolume(), -5000);
        device.Pull(2000);
        request = 1;
        HearFrom(401);
        PlayRequestedByDistance(sfx, source, sound, request, c.style);
        EXPECT_FALSE(voice().IsPlaying());
        EXPECT_EQ(voice().GetPosition() == 0, c.rewound);
    }
    // Without a request, or with sound off, nothing happens.
    int none = 0;
    HearFrom(0);
    PlayRequestedByDistance(sfx, source, sound, none);
    EXPECT_FALSE(voice().IsPlaying());
    source.SetSoundEnabled(0);
    int request = 1;
    PlayRequestedByDistance(sfx, source, sound, request);
    EXPECT_FALSE(voice().IsPlaying());
    EXPECT_EQ(request, 1);
}

TEST_F(DistanceSoundTest, AStoppedSoundRestartsFromItsBeginningWhereAskedTo) {
    int request = 1;
    HearFrom(0);
    PlayRequestedByDistance(sfx, source, sound, request);
    device.Pull(2000);
    sfx.Stop(sound);  // stopped midway, not rewound
    const size_t midway = voice().GetPosition();
    ASSERT_GT(midway, 0u);
    request = 1;
    PlayRequestedByDistance(sfx, source, sound, request);
    EXPECT_EQ(voice().GetPosition(), midway);  // the default goes on from there
    sfx.Stop(sound);
    request = 1;
    PlayRequestedByDistance(sfx, source, sound, request, kOneShotFromStart);
    EXPECT_TRUE(voice().IsPlaying());
    EXPECT_EQ(voice().GetPosition(), 0u);
}

TEST_F(DistanceSoundTest, LoopsFollowTheListenerAndStopOutOfEarshot) {
    HearFrom(61);
    LoopByDistance(sfx, source, sound, false);
    EXPECT_TRUE(voice().IsLooping());
    EXPECT_EQ(voice().GetVolume(), -100);
    device.Pull(2000);
    HearFrom(500);
    LoopByDistance(sfx, source, sound, false);
    EXPECT_FALSE(voice().IsPlaying());
    EXPECT_GT(voice().GetPosition(), 0u);  // kept where it stopped
    HearFrom(0);
    LoopByDistance(sfx, source, sound, true);
    device.Pull(2000);
    HearFrom(500);
    LoopByDistance(sfx, source, sound, true);
    EXPECT_EQ(voice().GetPosition(), 0u);
}

}  // namespace
}  // namespace tavrel
