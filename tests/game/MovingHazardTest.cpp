#include "actors/MovingHazard.h"

#include <gtest/gtest.h>

#include <vector>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "platform/SoundSample.h"

namespace tavrel {
namespace {

using test::ActorRecord;

class MovingHazardTest : public test::ActorWorld {};

// A one-way mover, as the cannon ball's class makes it.
class OneWayMover : public MovingHazard {
  public:
    OneWayMover() { oneWay_ = 1; }
};

void Place(MovingHazard& m, int axis, float speed, float pause, int pauseAtEnds = 1) {
    m.SetMotionAxis(static_cast<int16_t>(axis));
    m.SetDirection(1);
    m.SetRange(0, 200);
    m.SetRect(0, 0, 20, 20);
    m.SetPosition(0, 0);
    m.SetSpeed(speed);
    m.SetPauseDuration(pause);
    m.SetPauseAtEnds(pauseAtEnds);
}

// Where the mover's leading edge is, and whether it pauses, at given moments.
struct Sample {
    double at;  // seconds
    int left;
    int pausing;
    int direction;
};

// Speed 100 over 0 to 200 with a 20-pixel mover: 1.8 s out, 2 s pause, back.
TEST_F(MovingHazardTest, TravelsAndPausesTheSameAtAnyFrameRate) {
    OpenPacks();
    const Sample samples[] = {
        {0.9, 90, 0, 1},  {1.79, 179, 0, 1}, {1.9, 180, 1, 0},
        {3.7, 180, 1, 0}, {3.9, 170, 0, 0},  {5.9, 0, 1, 1},
    };
    for (double fps : {30.0, 120.0}) {
        MovingHazard m;
        Place(m, 1, 100.0f, 2.0f);
        RunAt(static_cast<float>(fps));
        double now = 0.0;
        for (const Sample& s : samples) {
            while (now + 1e-9 < s.at) {
                ASSERT_EQ(m.Update(gfx, sfx, timer), 1);
                NextFrame(fps);
                now += 1.0 / fps;
            }
            // Within the distance of one frame or two of the frame timer's lag.
            EXPECT_NEAR(m.GetRect().left, s.left, 2.0 * 100.0 / fps + 1.0)
                << fps << " fps at " << s.at;
            EXPECT_EQ(m.IsPausing(), s.pausing) << fps << " fps at " << s.at;
            EXPECT_EQ(m.GetDirection(), s.direction) << fps << " fps at " << s.at;
            EXPECT_EQ(m.GetRect().right - m.GetRect().left, 20);
        }
    }
}

// At 8 frames a second the frame time is exactly 0.125 s: 12.5 pixels a frame.
TEST_F(MovingHazardTest, StopsExactlyAtTheFarBoundAndRequestsItsSounds) {
    OpenPacks();
    MovingHazard m;
    Place(m, 1, 100.0f, 2.0f);
    RunAt(8.0f);
    for (int i = 0; i < 14; ++i)
        m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.GetRect().left, 175);
    EXPECT_EQ(m.IsPausing(), 0);
    m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.GetRect().left, 180);
    EXPECT_EQ(m.GetX(), 180.0f);
    EXPECT_EQ(m.IsPausing(), 1);
    EXPECT_EQ(m.GetSound2Request(), 1);  // the pause began
    // A pause of 2 s ends on the first update after more than 2 s have run.
    for (int i = 0; i < 16; ++i)
        m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.IsPausing(), 1);
    EXPECT_EQ(m.GetPauseTimer(), 2.0f);
    m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.IsPausing(), 0);
    EXPECT_EQ(m.GetSound1Request(), 1);  // the pause ended
}

TEST_F(MovingHazardTest, AxisZeroMovesVerticallyAndNoPauseTurnsAtOnce) {
    OpenPacks();
    MovingHazard m;
    Place(m, 0, 100.0f, 2.0f, 0);
    RunAt(8.0f);
    for (int i = 0; i < 15; ++i)
        m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.GetRect(), (Rect{0, 180, 20, 200}));
    EXPECT_EQ(m.IsPausing(), 0);
    EXPECT_EQ(m.GetDirection(), 0);
    m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.GetRect().top, 167);
}

TEST_F(MovingHazardTest, OneWayMoverJumpsBackToItsStart) {
    OpenPacks();
    OneWayMover m;
    Place(m, 1, 100.0f, 0.5f);
    RunAt(8.0f);
    for (int i = 0; i < 15; ++i)
        m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.GetRect().left, 180);
    EXPECT_EQ(m.GetDirection(), 1);
    for (int i = 0; i < 4; ++i)
        m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.IsPausing(), 1);
    m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.IsPausing(), 0);
    EXPECT_EQ(m.GetRect(), (Rect{0, 0, 20, 20}));
    EXPECT_EQ(m.GetX(), 0.0f);
    m.Update(gfx, sfx, timer);
    EXPECT_EQ(m.GetRect().left, 12);

    OneWayMover stuck;  // without pauses it stays at its far end
    Place(stuck, 1, 100.0f, 0.5f, 0);
    for (int i = 0; i < 40; ++i)
        stuck.Update(gfx, sfx, timer);
    EXPECT_EQ(stuck.GetRect().left, 180);
}

TEST_F(MovingHazardTest, TheBallRollsItsFramesWithItsDirectionAndFadesOutOfEarshot) {
    AddPicture("bigball.bmp", 8 * 20, 20, test::kRed);
    AddSound("roll.wav");
    OpenPacks();
    MovingHazard ball;
    ball.SetSoundEnabled(1);
    ASSERT_EQ(Read(ball, ActorRecord(15, 100, 120, 100, 120, "bigball.bmp", 1, 0, "roll.wav")
                             .Float(10)
                             .Word(1)
                             .Word(1)
                             .Word(0)
                             .Word(600)
                             .Word(0)
                             .Float(0)
                             .Float(0)
                             .Float(10)
                             .Word(1)
                             .Bytes()),
              1);
    ball.SetListenerPos(110, 110);
    RunAt(5.0f);  // 0.2 s a frame: the roll clock passes 1 every frame
    std::vector<int> frames;
    for (int i = 0; i < 9; ++i) {
        ASSERT_EQ(ball.Update(gfx, sfx, timer), 1);
        frames.push_back(ball.GetRollFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
    ball.SetDirection(0);
    frames.clear();
    for (int i = 0; i < 3; ++i) {
        ball.Update(gfx, sfx, timer);
        frames.push_back(ball.GetRollFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 7, 6}));

    Voice* voice = sfx.FindSound(ball.GetSound1())->GetBuffer(0);
    EXPECT_TRUE(voice->IsPlaying());
    EXPECT_TRUE(voice->IsLooping());
    EXPECT_EQ(voice->GetVolume(), 0);
    device.Pull(2000);
    EXPECT_GT(voice->GetPosition(), 0u);
    ball.SetListenerPos(ball.GetRect().left + 10 + 401, 110);
    ball.Update(gfx, sfx, timer);
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(voice->GetPosition(), 0u);  // stopped and rewound, not played at -10000
}

}  // namespace
}  // namespace tavrel
