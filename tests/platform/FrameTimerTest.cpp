/*
 * Drives a frame timer with a hand-moved clock, so that rates and averages can be worked out on
 * paper. A test calls Start with a target rate, then pairs AdvanceSeconds with Tick. GetFps
 * follows the latest frame alone, while GetFrameTime averages three, which Start fills with the
 * target's time.
 */
#include "platform/FrameTimer.h"

#include <gtest/gtest.h>

#include "platform/headless/ManualClock.h"

namespace tavrel {
namespace {

constexpr float kTolerance = 1e-5f;

TEST(FrameTimer, StartsAtTheTargetAndAveragesTheLastThreeFrames) {
    ManualClock clock;
    FrameTimer timer(clock);
    EXPECT_EQ(timer.GetFrequency(), ManualClock::kFrequency);
    EXPECT_EQ(timer.GetCounter(), clock.Ticks());
    timer.Start(30.0f);
    EXPECT_NEAR(timer.GetFrameTime(), 1.0f / 30, kTolerance);
    EXPECT_FLOAT_EQ(timer.GetFps(), 30.0f);

    // No time the counter can show: nothing changes.
    timer.Tick();
    EXPECT_NEAR(timer.GetFrameTime(), 1.0f / 30, kTolerance);
    EXPECT_FLOAT_EQ(timer.GetFps(), 30.0f);

    clock.AdvanceSeconds(0.02);
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFps(), 50.0f);
    // One new frame and two still at the target: (0.02 + 0.0667) / 3 = 0.0289 s.
    EXPECT_NEAR(timer.GetFrameTime(), (0.02f + 2.0f / 30) / 3, kTolerance);
    for (int i = 0; i < 2; ++i) {
        clock.AdvanceSeconds(0.02);
        timer.Tick();
    }
    EXPECT_NEAR(timer.GetFrameTime(), 0.02f, kTolerance);

    // Starting again forgets the frames before.
    clock.AdvanceSeconds(5.0);
    timer.Start(30.0f);
    EXPECT_NEAR(timer.GetFrameTime(), 1.0f / 30, kTolerance);
    clock.AdvanceSeconds(0.1);
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFps(), 10.0f);
}

TEST(FrameTimer, ALongFrameCountsAsOneSecond) {
    ManualClock clock;
    FrameTimer timer(clock);
    timer.Start(30.0f);
    clock.AdvanceSeconds(3.0);
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFps(), 1.0f);
    // The 3 s frame enters as 1 s: (1 + 0.0667) / 3 = 0.3556 s.
    EXPECT_NEAR(timer.GetFrameTime(), (1.0f + 2.0f / 30) / 3, kTolerance);
    float before = timer.GetFrameTime();
    for (int i = 0; i < 4; ++i) {
        clock.AdvanceSeconds(1.0 / 30);
        timer.Tick();
        // The largest drop comes when the long frame leaves the average: (1 - 1/30) / 3 = 0.322 s,
        // just under the limit.
        EXPECT_LE(before - timer.GetFrameTime(), 1.0f / 3 + kTolerance);
        before = timer.GetFrameTime();
    }
    EXPECT_NEAR(timer.GetFrameTime(), 1.0f / 30, kTolerance);
}

TEST(FrameTimer, WithoutACounterCountsMilliseconds) {
    ManualClock clock;
    clock.SetHasCounter(false);
    FrameTimer timer(clock);
    EXPECT_EQ(timer.GetFrequency(), 1000u);
    timer.Start(30.0f);
    // Shorter than a millisecond: no time has passed.
    clock.AdvanceSeconds(0.0005);
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFps(), 30.0f);
    // Together with the half millisecond before, this makes 20 ms, hence 50 frames a second.
    clock.AdvanceSeconds(0.0195);
    timer.Tick();
    EXPECT_FLOAT_EQ(timer.GetFps(), 50.0f);
    EXPECT_EQ(timer.GetCounter(), clock.Milliseconds());
}

}  // namespace
}  // namespace tavrel
