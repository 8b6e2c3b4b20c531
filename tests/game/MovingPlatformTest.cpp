// Lifts and transporters on their own: the shuttle with its pauses, at any
// frame rate; switching off and on; their sounds and drawing.
#include <gtest/gtest.h>

#include <cmath>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "TestActors.h"
#include "actors/ActorType.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/Transporter.h"

namespace tavrel {
namespace {

namespace at = ActorType;

class MovingPlatformTest : public test::ActorWorld {
  protected:
    // A 60 x 10 platform at the start of a range on `axis` that leaves it 240 px to travel.
    static void Place(MovingPlatform& p, int axis) {
        p.SetMotionAxis(static_cast<int16_t>(axis));
        p.SetDirection(1);
        p.SetRange(axis == 1 ? 20 : 50, axis == 1 ? 320 : 300);
        const int left = axis == 1 ? 20 : 100, top = axis == 1 ? 200 : 50;
        p.SetRect(left, top, left + 60, top + 10);
        p.SetPosition(static_cast<float>(left), static_cast<float>(top));
    }
    static int Lead(const Actor& a) {
        return a.GetMotionAxis() == 1 ? a.GetRect().left : a.GetRect().top;
    }
    // Runs `seconds` of frames at `fps`.
    void Run(Actor& a, double seconds, double fps) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(a.Update(gfx, sfx, timer), 1);
            NextFrame(fps);
        }
    }
};

// Out along the range (240 px at 30 px/s is 8 s), a 5 s pause, and back: at
// 30 and at 120 frames a second the lift is in the same place, on either axis,
// give or take the two frames by which the end and the pause's end can lag.
TEST_F(MovingPlatformTest, ALiftShuttlesThroughTheSameTrackAtAnyFrameRate) {
    OpenPacks();
    struct Sample {
        double at;
        int lead;  // offset from the start of the range
        int paused;
        int direction;
    };
    const Sample track[] = {
        {4.0, 120, 0, 1},  {7.9, 237, 0, 1},  {8.5, 240, 1, 0},
        {12.9, 240, 1, 0}, {15.0, 180, 0, 0}, {21.5, 0, 1, 1},
    };
    for (int axis : {1, 2}) {
        int end[2] = {};
        for (int run = 0; run < 2; ++run) {
            const double fps = run == 0 ? 30.0 : 120.0;
            Lift lift;
            Place(lift, axis);
            RunAt(static_cast<float>(fps));
            const int start = Lead(lift);
            double now = 0.0;
            for (const Sample& s : track) {
                Run(lift, s.at - now, fps);
                now = s.at;
                EXPECT_NEAR(Lead(lift) - start, s.lead, 2.0) << axis << " " << fps << " " << s.at;
                EXPECT_EQ(lift.IsPaused(), s.paused) << axis << " " << fps << " " << s.at;
                EXPECT_EQ(lift.GetDirection(), s.direction) << axis << " " << fps << " " << s.at;
            }
            const Rect r = lift.GetRect();
            EXPECT_EQ(r.right - r.left, 60);
            EXPECT_EQ(r.bottom - r.top, 10);
            Run(lift, 3.0, fps);  // 3 s from the start, on its way out again
            end[run] = Lead(lift);
        }
        EXPECT_NEAR(end[0], end[1], 2.0) << "axis " << axis;
    }
}

TEST_F(MovingPlatformTest, ARangeAsLongAsThePlatformPausesAtEachEndInTurn) {
    OpenPacks();
    Lift lift;
    Place(lift, 1);
    lift.SetRange(20, 80);  // exactly its width
    RunAt(30.0f);
    ASSERT_EQ(lift.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(lift.IsPaused(), 1);
    EXPECT_EQ(lift.GetDirection(), 0);
    EXPECT_EQ(lift.GetRect().left, 20);
    Run(lift, 5.1, 30.0);  // the pause ends; the next moving frame reaches the other end
    EXPECT_EQ(lift.IsPaused(), 1);
    EXPECT_EQ(lift.GetDirection(), 1);
    EXPECT_EQ(lift.GetRect().left, 20);
}

TEST_F(MovingPlatformTest, SwitchedOffItStandsAndKeepsItsPause) {
    OpenPacks();
    Lift lift;
    Place(lift, 2);
    RunAt(30.0f);
    Run(lift, 1.0, 30.0);
    const Rect moving = lift.GetRect();
    EXPECT_EQ(lift.Activate(nullptr), 0);
    EXPECT_EQ(lift.IsEnabled(), 0);
    Run(lift, 2.0, 30.0);
    EXPECT_EQ(lift.GetRect(), moving);

    Lift paused;  // two seconds into a pause at the far end
    Place(paused, 2);
    paused.SetRange(50, 60);
    Run(paused, 2.0, 30.0);
    ASSERT_EQ(paused.IsPaused(), 1);
    const float clock = paused.GetPauseClock();
    paused.Activate(nullptr);
    Run(paused, 10.0, 30.0);
    EXPECT_EQ(paused.GetPauseClock(), clock);
    paused.Activate(nullptr);
    EXPECT_EQ(paused.GetSound1Request(), 1);  // switching on asks for the moving sound
    Run(paused, 2.9, 30.0);
    EXPECT_EQ(paused.IsPaused(), 1);  // the rest of the 5 s pause
    Run(paused, 0.2, 30.0);
    EXPECT_EQ(paused.IsPaused(), 1);  // ended, and at once at the other end again
    EXPECT_LT(paused.GetPauseClock(), 0.2f);
}

TEST_F(MovingPlatformTest, ATransporterMovesOnlyAlongXAndNeedsItsPicture) {
    AddPicture("carrier.png", 60, 10, test::kBlue);
    OpenPacks();
    Transporter t;
    Place(t, 2);
    RunAt(30.0f);
    EXPECT_EQ(t.Update(gfx, sfx, timer), 0);  // no picture
    t.SetSurface(gfx.LoadSurface(nullptr, "carrier.png"));
    const Rect start = t.GetRect();
    for (int i = 0; i < 60; ++i) {
        ASSERT_EQ(t.Update(gfx, sfx, timer), 1);
        EXPECT_EQ(t.GetSound1Request(), 1) << i;  // asked for every frame, never served
    }
    EXPECT_EQ(t.GetRect(), start);
    EXPECT_EQ(t.IsPaused(), 0);

    Transporter along;
    Place(along, 1);
    along.SetSurface(t.GetSurface());
    Run(along, 2.0, 30.0);
    EXPECT_NEAR(along.GetRect().left - 20, 36, 1.0);  // 18 px a second
    EXPECT_GT(CountPixels(along.GetRect().left + 1, 201, along.GetRect().right, 210, test::kBlue),
              0);

    Lift bare;  // a lift without a picture still runs
    Place(bare, 1);
    EXPECT_EQ(bare.Update(gfx, sfx, timer), 1);
    EXPECT_GT(bare.GetX(), 20.5f);
}

TEST_F(MovingPlatformTest, TheLevel25TransporterIsShownByAPlainUsableObject) {
    OpenPacks();
    const test::PlainActor usable(at::ActionActor), trigger(at::Trigger);
    Transporter t;
    t.SetLevel(25);
    t.SetHidden(1);
    EXPECT_EQ(t.Activate(const_cast<test::PlainActor*>(&usable)), 0);
    EXPECT_EQ(t.IsHidden(), 0);
    EXPECT_EQ(t.IsEnabled(), 1);
    t.Activate(const_cast<test::PlainActor*>(&trigger));
    EXPECT_EQ(t.IsEnabled(), 0);
    Transporter elsewhere;
    elsewhere.SetLevel(24);
    elsewhere.SetHidden(1);
    elsewhere.Activate(const_cast<test::PlainActor*>(&usable));
    EXPECT_EQ(elsewhere.IsHidden(), 1);
    EXPECT_EQ(elsewhere.IsEnabled(), 0);
}

// The moving sound loops while it travels and stops with the stop sound; out
// of earshot neither plays.
TEST_F(MovingPlatformTest, ItHumsWhileMovingAndKnocksAtTheEnds) {
    AddPicture("carrier.png", 60, 10, test::kBlue);
    AddSound("move.wav", 2.0);
    AddSound("stop.wav", 0.5);
    OpenPacks();
    for (int type : {at::Lift, at::Transporter}) {
        std::unique_ptr<MovingPlatform> p;
        if (type == at::Lift)
            p = std::make_unique<Lift>();
        else
            p = std::make_unique<Transporter>();
        p->SetSoundEnabled(1);
        ASSERT_EQ(Read(*p, test::ActorRecord(type, 20, 80, 200, 210, "carrier.png", 1, 0,
                                             "move.wav", "stop.wav")
                               .Word(1)
                               .Word(20)
                               .Word(98)
                               .Word(1)
                               .Word(0)
                               .Float(0.0f)
                               .Bytes()),
                  1);
        p->SetListenerPos(50, 205);
        RunAt(30.0f);
        Run(*p, 0.5, 30.0);
        EXPECT_EQ(sfx.IsPlaying(p->GetSound1()), 1) << type;
        Run(*p, 0.6, 30.0);  // 18 px: the lift gets there in 0.6 s, the transporter in 1 s
        ASSERT_EQ(p->IsPaused(), 1) << type;
        EXPECT_EQ(sfx.IsPlaying(p->GetSound1()), 0) << type;
        EXPECT_EQ(sfx.IsPlaying(p->GetSound2()), 1) << type;
        sfx.Stop(p->GetSound2());
        p->SetListenerPos(600, 470);  // far away
        for (int frame = 0; p->IsPaused(); ++frame) {
            ASSERT_LT(frame, 30 * 60) << type << " stays paused";
            Run(*p, 1.0 / 30.0, 30.0);
        }
        Run(*p, 0.2, 30.0);
        EXPECT_EQ(p->IsPaused(), 0) << type;
        EXPECT_EQ(sfx.IsPlaying(p->GetSound1()), 0) << type;
    }
}

}  // namespace
}  // namespace tavrel
