/*
 * Checks that a Teleport and a TeleportDest survive being written and read back, and that their
 * animation clocks keep their bounds and end on time. RoundTrip passes an actor through a memory
 * stream into a second one, and the tests examine that copy. TenthFrames supplies a hand-driven
 * clock and unstarted engines, so the animation tests alternate Update with Next and read the
 * frame clock instead of pixels.
 */
#include <gtest/gtest.h>

#include <set>

#include "actors/ActorType.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPresenter.h"
#include "platform/headless/ManualClock.h"

namespace tavrel {
namespace {

// A tenth of a second per frame: the animations move one frame per update.
// The engines are never started: without pictures nothing is drawn.
struct TenthFrames {
    // Members are constructed in the order declared, so the clock must stand before the timer and
    // log, and the log, presenter and audio device before the engines built from them.
    ManualClock clock;
    FrameTimer timer{clock};
    Log log{clock};
    HeadlessPresenter presenter;
    HeadlessAudioDevice audio;
    GraphicsEngine gfx{log, presenter};
    SoundEngine sfx{log, audio};
    TenthFrames() {
        timer.Start(10.0f);
        for (int i = 0; i < 3; ++i)
            Next();
    }
    void Next() {
        clock.AdvanceSeconds(0.1);
        timer.Tick();
    }
};

// Reads back what `actor` writes, without loading anything.
template <class T>
void RoundTrip(T& actor, T& back, int expectedType) {
    MemoryStream out;
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 1);
    MemoryStream in(out.Bytes());
    uint8_t type[2];
    // The type leads the record, low byte first, and has to be taken off the stream here: the
    // loading call below starts after it.
    ASSERT_TRUE(in.Read(type));
    EXPECT_EQ(type[0] | type[1] << 8, expectedType);
    ASSERT_EQ(back.Serialize(in, 0, nullptr, nullptr), 1);
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(Teleport, RecordIsTheUsableObjectsAndNamesItsDestination) {
    Teleport pad;
    pad.SetRect(10, 20, 44, 54);
    pad.SetBitmapName("Entering_Level.PNG");
    pad.AddTarget(2, 5);
    Teleport back;
    RoundTrip(pad, back, ActorType::Teleport);
    EXPECT_EQ(back.IsEnteringLevel(), 1);
    ASSERT_EQ(back.GetTargetPartList().GetCount(), 1);
    EXPECT_EQ(*back.GetTargetPartList().At(0), 2);
    EXPECT_EQ(*back.GetTargetActorList().At(0), 5);
    EXPECT_EQ(back.GetRect(), (Rect{10, 20, 44, 54}));
    EXPECT_EQ(back.HasActionMenu(), 1);

    TeleportDest dest;
    dest.SetRect(1, 2, 35, 36);
    TeleportDest dback;
    RoundTrip(dest, dback, ActorType::TeleportDest);
    EXPECT_EQ(dback.GetRect(), (Rect{1, 2, 35, 36}));
    EXPECT_EQ(dback.GetSurface(), -1);
}

TEST(Teleport, PadsSwellAndFadeBetweenTheirBounds) {
    struct Case {
        const char* picture;
        float low, high;
    };
    for (const Case& c :
         {Case{"tele_pad.png", 0.0f, 14.0f}, Case{"entering_level.png", 1.0f, 11.0f}}) {
        Teleport pad;
        pad.SetBitmapName(c.picture);
        Teleport p;
        RoundTrip(pad, p, ActorType::Teleport);
        TenthFrames f;
        std::set<float> seen;
        // Low to high and back takes 28 updates for 0 to 14 and 20 for 1 to 11, so 40 pass both
        // turns wherever the clock starts.
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(p.Update(f.gfx, f.sfx, f.timer), 0);  // no picture
            seen.insert(p.GetFrameClock());
            f.Next();
        }
        EXPECT_TRUE(seen.count(c.high - 1.0f)) << c.picture;  // the turn at the top
        EXPECT_TRUE(seen.count(c.low + 1.0f)) << c.picture;   // and at the bottom
        for (float v : seen) {
            EXPECT_GT(v, c.low - 0.01f) << c.picture;
            EXPECT_LT(v, c.high + 0.01f) << c.picture;
        }
    }
}

TEST(Teleport, TheSparkleRunsThreeSecondsEitherWay) {
    for (int backward : {0, 1}) {
        TeleportDest dest;
        TenthFrames f;
        dest.Play(backward);
        EXPECT_EQ(dest.GetFrameClock(), backward ? 29.0f : 0.0f);
        int updates = 0;
        // The clock runs on although Update returns 0 for want of a picture. The cap of 100 makes
        // a sparkle that never ends fail the count below instead of hanging.
        while (!dest.IsFinished() && updates < 100) {
            EXPECT_EQ(dest.Update(f.gfx, f.sfx, f.timer), 0);
            f.Next();
            ++updates;
        }
        EXPECT_NEAR(updates, 30, 1) << backward;  // about 3 s at 10 frames a second
        EXPECT_EQ(dest.GetFrameClock(), backward ? 1.0f : 0.0f);
        dest.Play(0);
        EXPECT_EQ(dest.IsFinished(), 1);  // only the engine clears it
        dest.ClearFinished();
        EXPECT_EQ(dest.IsFinished(), 0);
    }
}

}  // namespace
}  // namespace tavrel
