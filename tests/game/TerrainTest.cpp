// The terrain pieces on their own: each one's cycle at any frame rate, what
// starts it, how it draws and sounds.
#include <gtest/gtest.h>

#include <cmath>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "TestActors.h"
#include "actors/ActorType.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/Drawbridge.h"
#include "objects/terrain/PushBox.h"
#include "objects/terrain/SinkingPlatform.h"
#include "objects/terrain/Spring.h"
#include "objects/terrain/Strip.h"

namespace tavrel {
namespace {

using test::ActorRecord;
namespace at = ActorType;

class TerrainTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        AddPicture("slab.png", 50, 10, test::kBlue);
        // Eight 34 x 17 cells, each a shade darker.
        Image cells(8 * 34, 17, 0xFF000000u);
        for (int n = 0; n < 8; ++n)
            cells.Fill(34 * n, 0, 34 * n + 34, 17, 0xFF200000u + 0x200000u * n);
        cells.At(0, 0) = test::kKey;
        AddPicture("tile.png", cells);
        AddSound("sink.wav");
        AddSound("crumble.wav", 0.05);
        OpenPacks();
    }
    // Runs `seconds` of frames at `fps`; `each` runs first in every frame, as
    // the engine's support test touches the piece before the actor pass.
    template <class F>
    void Run(Actor& a, double seconds, double fps, F each) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) {
            each();
            ASSERT_EQ(a.Update(gfx, sfx, timer), 1);
            NextFrame(fps);
        }
    }
    void Run(Actor& a, double seconds, double fps) {
        Run(a, seconds, fps, [] {});
    }
    // The hero standing on top of a piece: his bottom one pixel into it.
    static void StandOn(test::HeroStandIn& hero, const Actor& a) {
        const Rect r = a.GetRect();
        hero.SetRect(r.left + 5, r.top - 29, r.left + 22, r.top + 1);
    }
};

// Half a second stood on, it sinks at 20 px/s to the bottom of its range,
// rises back and waits again; stepping off earlier resets the wait.
TEST_F(TerrainTest, ASinkingPlatformSinksAfterHalfASecondAndComesBack) {
    for (double fps : {30.0, 120.0}) {
        SinkingPlatform p;
        ASSERT_EQ(Read(p, ActorRecord(at::SinkingPlatform, 100, 150, 300, 310, "slab.png")
                              .Word(0)
                              .Word(0)
                              .Word(300)
                              .Word(410)
                              .Bytes()),
                  1);
        test::HeroStandIn hero;
        RunAt(static_cast<float>(fps));
        auto stand = [&] {
            StandOn(hero, p);
            p.Touch(&hero, &timer);
        };
        Run(p, 0.4, fps, stand);
        Run(p, 0.2, fps);  // stepped off
        EXPECT_EQ(p.GetStandingDelay(), 2.5f);
        Run(p, 0.45, fps, stand);
        EXPECT_EQ(p.IsSinking(), 0) << fps;
        Run(p, 0.1, fps, stand);
        EXPECT_EQ(p.IsSinking(), 1) << fps;
        Run(p, 2.5, fps);  // 50 px of 100
        EXPECT_NEAR(p.GetRect().top, 350, 2.0) << fps;
        Run(p, 2.6, fps, stand);  // the hero on it cannot stop it
        EXPECT_EQ(p.IsSinking(), 0);
        EXPECT_EQ(p.IsRising(), 1);
        EXPECT_NEAR(p.GetRect().top, 398, 2.0) << fps;
        Run(p, 5.0, fps);
        EXPECT_EQ(p.IsRising(), 0);
        EXPECT_EQ(p.GetRect(), (Rect{100, 300, 150, 310}));
        EXPECT_EQ(p.GetStandingDelay(), 2.5f);

        test::PlainActor other(at::PushBox);  // only the hero, and only with a timer
        other.SetRect(105, 271, 122, 301);
        p.Touch(&other, &timer);
        StandOn(hero, p);
        p.Touch(&hero, nullptr);
        EXPECT_EQ(p.GetStandingDelay(), 2.5f);
    }
}

TEST_F(TerrainTest, ACrumblingTileBreaksUpAndIsGoneForGood) {
    for (double fps : {30.0, 120.0}) {
        CrumblingTile tile;
        tile.SetSoundEnabled(1);
        ASSERT_EQ(Read(tile, ActorRecord(at::CrumblingTile, 100, 134, 300, 317, "tile.png", 0, 0,
                                         "crumble.wav")
                                 .Word(0)
                                 .Word(0)
                                 .Float(0.0f)
                                 .Bytes()),
                  1);
        tile.SetListenerPos(117, 290);
        RunAt(static_cast<float>(fps));
        test::HeroStandIn hero;
        hero.SetRect(134, 290, 151, 320);  // beside it: not on top
        tile.Touch(&hero, &timer);
        EXPECT_EQ(tile.IsTriggered(), 0);
        StandOn(hero, tile);
        tile.Touch(&hero, &timer);
        ASSERT_EQ(tile.IsTriggered(), 1);
        bool heard = false;
        Run(tile, 0.38, fps, [&] { heard |= sfx.IsPlaying(tile.GetSound1()) != 0; });
        EXPECT_FALSE(heard) << fps;
        EXPECT_EQ(tile.GetFrameClock(), 0.0f);
        Run(tile, 0.1, fps, [&] { heard |= sfx.IsPlaying(tile.GetSound1()) != 0; });
        EXPECT_TRUE(heard || sfx.IsPlaying(tile.GetSound1())) << fps;
        Run(tile, 1.0, fps);
        EXPECT_EQ(tile.IsDone(), 0);
        EXPECT_GT(CountPixels(100, 300, 134, 317, 0xFF200000u + 0x200000u * 5), 0) << fps;
        Run(tile, 0.4, fps);  // 8 cells at 5 a second after 0.4 s
        EXPECT_EQ(tile.IsDone(), 1) << fps;
        EXPECT_EQ(tile.IsHidden(), 1);
        gfx.ClearBackBuffer(0);
        Run(tile, 0.5, fps);
        EXPECT_EQ(CountPixels(100, 300, 134, 317, 0xFF000000u), 34 * 17);
    }
}

// The sound is asked for only while the delay lies between -0.1 and 0: one
// frame longer than that steps over it.
TEST_F(TerrainTest, ALongFrameStepsOverTheCrumbleSound) {
    CrumblingTile tile;
    tile.SetSoundEnabled(1);
    ASSERT_EQ(Read(tile, ActorRecord(at::CrumblingTile, 100, 134, 300, 317, "tile.png", 0, 0,
                                     "crumble.wav")
                             .Word(0)
                             .Word(1)  // triggered in the save: it waits its 0.4 s again
                             .Float(0.0f)
                             .Bytes()),
              1);
    tile.SetListenerPos(117, 290);
    RunAt(3.0f);  // a third of a second a frame: 0.067, then -0.267
    bool heard = false;
    Run(tile, 2.5, 3.0, [&] { heard |= sfx.IsPlaying(tile.GetSound1()) != 0; });
    EXPECT_FALSE(heard);
    EXPECT_EQ(tile.IsDone(), 1);
}

// Read resting up (B) with its other end to the right (A): frame 6 first, the
// frames run down to 0, a step each time the clock passes 0.2 s (so a little
// over 1.4 s), and the plank ends lying along the bottom of its square, from
// its old left edge to the right.
TEST_F(TerrainTest, ADrawbridgeSwingsAQuarterTurn) {
    Image sheet(7 * 60, 60, 0xFF000000u);
    for (int k = 0; k < 7; ++k)
        sheet.Fill(60 * k + 1, 1, 60 * k + 59, 59, 0xFF101000u * static_cast<uint32_t>(k + 1));
    sheet.At(0, 0) = test::kKey;
    AddPicture("plank.png", sheet);
    OpenPacks();
    for (double fps : {30.0, 120.0}) {
        Drawbridge d;
        ASSERT_EQ(Read(d, ActorRecord(at::Drawbridge, 200, 210, 100, 160, "plank.png")
                              .Word(2)
                              .Word(1)
                              .Word(1)
                              .Bytes()),
                  1);
        EXPECT_EQ(d.GetBox(), (Rect{200, 100, 260, 160}));
        EXPECT_EQ(d.GetFrame(), 6);
        RunAt(static_cast<float>(fps));
        gfx.ClearBackBuffer(0);
        Run(d, 1.0 / fps, fps);
        EXPECT_GT(CountPixels(201, 101, 259, 159, 0xFF707000u), 3000) << "frame 6 in the box";
        d.Activate(nullptr);
        Run(d, 1.3, fps);
        EXPECT_EQ(d.IsSwinging(), 1) << fps;
        EXPECT_EQ(d.GetRect(), (Rect{200, 100, 210, 160}));
        Run(d, 0.5, fps);
        EXPECT_EQ(d.IsSwinging(), 0) << fps;
        EXPECT_EQ(d.GetFrame(), 0);
        EXPECT_EQ(d.GetOrientation(), 2);
        EXPECT_EQ(d.GetRect(), (Rect{200, 150, 260, 160}));
        // Activated again while it swings back up, it snaps to the end at once.
        d.Activate(nullptr);
        Run(d, 0.5, fps);
        ASSERT_EQ(d.IsSwinging(), 1);
        const int frame = d.GetFrame();
        EXPECT_GT(frame, 0);
        d.Activate(nullptr);
        EXPECT_EQ(d.GetOrientation(), 1);
        EXPECT_EQ(d.GetRect(), (Rect{200, 100, 210, 160}));
        EXPECT_EQ(d.GetFrame(), frame);  // and runs its frames back from there
        Run(d, 2.0, fps);
        EXPECT_EQ(d.GetFrame(), 0);
        EXPECT_EQ(d.GetOrientation(), 2);
    }
}

// Every quarter turn of the plank, about the corner its two positions share.
TEST_F(TerrainTest, EveryQuarterTurnKeepsThePivotCorner) {
    struct Turn {
        int a, b;        // read resting at b
        Rect rect, box;  // as read
        Rect turned;     // resting at a
    };
    const Turn turns[] = {
        {2, 1, {200, 100, 210, 160}, {200, 100, 260, 160}, {200, 150, 260, 160}},
        {4, 1, {200, 100, 210, 160}, {150, 100, 210, 160}, {150, 150, 210, 160}},
        {2, 3, {200, 100, 210, 160}, {200, 100, 260, 160}, {200, 100, 260, 110}},
        {4, 3, {200, 100, 210, 160}, {150, 100, 210, 160}, {150, 100, 210, 110}},
        {1, 2, {200, 150, 260, 160}, {200, 100, 260, 160}, {200, 100, 210, 160}},
        {3, 2, {200, 100, 260, 110}, {200, 100, 260, 160}, {200, 100, 210, 160}},
        {1, 4, {150, 150, 210, 160}, {150, 100, 210, 160}, {200, 100, 210, 160}},
        {3, 4, {150, 100, 210, 110}, {150, 100, 210, 160}, {200, 100, 210, 160}},
    };
    for (const Turn& t : turns) {
        Drawbridge d;
        const Rect& r = t.rect;
        ASSERT_EQ(Read(d, ActorRecord(at::Drawbridge, r.left, r.right, r.top, r.bottom, "slab.png")
                              .Word(t.a)
                              .Word(t.b)
                              .Word(t.b)
                              .Bytes()),
                  1);
        EXPECT_EQ(d.GetBox(), t.box) << t.a << " " << t.b;
        d.Activate(nullptr);
        d.Activate(nullptr);  // finishes the first swing at once
        EXPECT_EQ(d.GetRect(), t.turned) << t.a << " " << t.b;
        EXPECT_EQ(d.GetOrientation(), t.a);
    }
}

// A 20-pixel picture, red on the left half and green on the right, scrolled
// along a 100-pixel strip.
TEST_F(TerrainTest, AStripScrollsItsPictureAndTurnsRound) {
    Image band(20, 10, test::kRed);
    band.Fill(10, 0, 20, 10, test::kGreen);
    band.At(0, 0) = test::kKey;
    AddPicture("band.png", band);
    OpenPacks();
    Strip s;
    ASSERT_EQ(Read(s, ActorRecord(at::Strip, 100, 200, 300, 310, "band.png", 1).Word(1).Bytes()),
              1);
    RunAt(8.0f);  // 6.25 px a frame
    gfx.ClearBackBuffer(0);
    Run(s, 1.0 / 8.0, 8.0);
    EXPECT_NEAR(s.GetScrollOffset(), 6.25f, 0.01f);
    // The picture's last six columns (green) first, then whole pictures from
    // 106, then the first 14 columns of one more up to the right edge.
    EXPECT_EQ(CountPixels(100, 300, 106, 310, test::kGreen), 60);
    EXPECT_EQ(CountPixels(106, 301, 116, 310, test::kRed), 90);
    EXPECT_EQ(CountPixels(116, 300, 126, 310, test::kGreen), 100);
    EXPECT_EQ(CountPixels(186, 301, 196, 310, test::kRed), 90);
    EXPECT_EQ(CountPixels(196, 300, 200, 310, test::kGreen), 40);
    EXPECT_EQ(
        CountPixels(200, 300, 210, 310, test::kRed) + CountPixels(200, 300, 210, 310, test::kGreen),
        0);
    Run(s, 3.0 / 8.0, 8.0);
    EXPECT_EQ(s.GetScrollOffset(), 0.0f);  // past the width it wraps
    EXPECT_EQ(s.Activate(nullptr), 0);
    EXPECT_EQ(s.GetDirection(), 0);
    Run(s, 1.0 / 8.0, 8.0);
    EXPECT_EQ(s.GetScrollOffset(), 20.0f);  // below 0 it wraps to the width
    s.Activate(nullptr);
    EXPECT_EQ(s.GetDirection(), 1);

    // Narrower than the offset, it still draws its first piece whole.
    Strip narrow;
    ASSERT_EQ(
        Read(narrow, ActorRecord(at::Strip, 300, 303, 300, 310, "band.png", 1).Word(1).Bytes()), 1);
    gfx.ClearBackBuffer(0);
    Run(narrow, 2.0 / 8.0, 8.0);
    EXPECT_EQ(CountPixels(300, 300, 312, 310, test::kGreen), 100);
}

// Nothing to lay, or nowhere to lay it: it draws nothing and the frame ends.
TEST_F(TerrainTest, AStripWithNothingToLayDrawsNothing) {
    RunAt(30.0f);
    Strip bare;
    bare.SetRect(100, 300, 200, 310);
    EXPECT_EQ(bare.Update(gfx, sfx, timer), 1);
    AddPicture("band.png", 20, 10, test::kRed);
    OpenPacks();
    Strip inverted;
    inverted.SetSurface(gfx.LoadSurface(nullptr, "band.png"));
    inverted.SetRect(200, 300, 100, 310);
    gfx.ClearBackBuffer(0);
    EXPECT_EQ(inverted.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(CountPixels(0, 290, 640, 320, test::kRed), 0);
}

TEST_F(TerrainTest, ASpringCompressesAndSpringsBack) {
    // Four frames of 28 x 25, each its own colour.
    Image sheet(4 * 28, 25, 0xFF000000u);
    const uint32_t colours[] = {0xFFC00000u, 0xFF00C000u, 0xFF0000C0u, 0xFFC0C000u};
    for (int f = 0; f < 4; ++f)
        sheet.Fill(28 * f + 1, 1, 28 * f + 27, 24, colours[f]);
    sheet.At(0, 0) = test::kKey;
    AddPicture("spring.png", sheet);
    OpenPacks();
    for (double fps : {30.0, 120.0}) {
        Spring s;
        ASSERT_EQ(
            Read(s, ActorRecord(at::Spring, 300, 328, 400, 440, "spring.png").Word(40).Bytes()), 1);
        RunAt(static_cast<float>(fps));
        s.Touch(nullptr, &timer);
        EXPECT_EQ(s.IsBouncing(), 1);
        EXPECT_EQ(s.GetSound1Request(), 1);
        Run(s, 0.25, fps);
        EXPECT_EQ(s.IsReleasing(), 0) << fps;
        gfx.ClearBackBuffer(0);
        Run(s, 1.0 / fps, fps);
        EXPECT_GT(CountPixels(300, 415, 328, 440, colours[2]), 400) << "frame 2, standing";
        Run(s, 0.07, fps);
        EXPECT_EQ(s.IsReleasing(), 1) << fps;
        Run(s, 0.2, fps);
        EXPECT_EQ(s.IsBouncing(), 0) << fps;
        gfx.ClearBackBuffer(0);
        Run(s, 1.0 / fps, fps);
        EXPECT_GT(CountPixels(300, 415, 328, 440, colours[0]), 400) << "frame 0 at rest";
        // Outside levels 15 and 25 an activation shows or hides it.
        s.Activate(nullptr);
        EXPECT_EQ(s.IsHidden(), 1);
        EXPECT_EQ(s.IsBouncing(), 0);
        s.Activate(nullptr);
        EXPECT_EQ(s.IsHidden(), 0);
    }
    Spring sideways;  // level 15: it fires, lying on its side at the right of its rectangle
    sideways.SetLevel(15);
    ASSERT_EQ(
        Read(sideways, ActorRecord(at::Spring, 300, 340, 400, 428, "spring.png").Word(34).Bytes()),
        1);
    sideways.Activate(nullptr);
    EXPECT_EQ(sideways.IsBouncing(), 1);
    EXPECT_EQ(sideways.IsHidden(), 0);
    gfx.ClearBackBuffer(0);
    Run(sideways, 1.0 / 120.0, 120.0);
    EXPECT_EQ(CountPixels(300, 400, 315, 428, colours[0]), 0);
    EXPECT_GT(CountPixels(315, 400, 340, 428, colours[0]), 300);
    Spring level25;
    level25.SetLevel(25);
    level25.SetLevelPart(1);
    level25.Activate(nullptr);
    EXPECT_EQ(level25.IsBouncing(), 1);
}

TEST_F(TerrainTest, APushBoxTogglesSlidesAndHurtsOnlyWhereTheLevelsSaySo) {
    RunAt(30.0f);
    PushBox box;
    box.SetLevel(3);
    EXPECT_EQ(box.GetState(), 1);
    EXPECT_EQ(box.Activate(nullptr), 0);
    EXPECT_EQ(box.GetState(), 0);
    box.Activate(nullptr);
    EXPECT_EQ(box.GetState(), 1);
    EXPECT_EQ(box.Update(gfx, sfx, timer), 1);  // no picture: nothing drawn

    // Level 15: it slides left to 51, 30 px a second (90 and to 35 in part 2).
    for (int part : {1, 2}) {
        PushBox slider;
        slider.SetLevel(15);
        slider.SetLevelPart(part);
        slider.SetRect(111, 400, 143, 432);
        slider.SetPosition(111.0f, 400.0f);
        slider.Activate(nullptr);
        ASSERT_EQ(slider.IsSliding(), 1);
        EXPECT_EQ(slider.GetState(), 1);
        Run(slider, 0.5, 30.0);
        EXPECT_NEAR(slider.GetRect().left, part == 1 ? 96 : 66, 1.0) << part;
        Run(slider, 3.0, 30.0);
        EXPECT_EQ(slider.GetRect(), (Rect{part == 1 ? 51 : 35, 400, part == 1 ? 83 : 67, 432}));
    }
    PushBox stopped;  // touched in part 4 the slide stops
    stopped.SetLevel(15);
    stopped.SetLevelPart(4);
    stopped.Activate(nullptr);
    stopped.Touch(nullptr, nullptr);
    EXPECT_EQ(stopped.IsSliding(), 0);

    // Level 24: a bow shot toggles it about a second later; anything else at once.
    PushBox shot;
    shot.SetLevel(24);
    test::PlainActor bow(at::BowShot);
    shot.Activate(&bow);
    EXPECT_EQ(shot.IsDelayRunning(), 1);
    Run(shot, 1.0, 30.0);
    EXPECT_EQ(shot.GetState(), 1);
    Run(shot, 0.1, 30.0);
    EXPECT_EQ(shot.GetState(), 0);
    EXPECT_EQ(shot.IsDelayRunning(), 0);
    shot.Activate(nullptr);
    EXPECT_EQ(shot.GetState(), 1);
}

// The level-25 box hurts the hero 10 a second at its sides while it is armed,
// never on top of it; its activation disarms it.
TEST_F(TerrainTest, TheArmedLevel25BoxHurtsAtItsSides) {
    RunAt(30.0f);
    PushBox box;
    box.SetLevel(25);
    box.SetBitmapName("l25_pushbox.png");
    box.SetRect(200, 400, 232, 432);
    struct Place {
        Rect hero;
        bool hurts;
    };
    const Place places[] = {
        {{182, 402, 199, 432}, true},   // one pixel clear on the left: the widened side
        {{233, 402, 250, 432}, true},   // one pixel clear on the right
        {{205, 371, 222, 401}, false},  // standing on it
        {{170, 402, 180, 432}, false},  // well clear
    };
    for (const Place& p : places) {
        test::HeroStandIn hero;
        hero.SetRect(p.hero.left, p.hero.top, p.hero.right, p.hero.bottom);
        for (int i = 0; i < 30; ++i) {
            box.Touch(&hero, &timer);
            NextFrame(30.0);
        }
        EXPECT_NEAR(hero.taken, p.hurts ? 10.0f : 0.0f, 0.01f) << p.hero.left;
        if (p.hurts) {
            EXPECT_EQ(hero.lastSource, &box);
        }
    }
    test::HeroStandIn hero;
    hero.SetRect(182, 402, 199, 432);
    box.Touch(&hero, nullptr);  // no timer, no damage
    EXPECT_EQ(box.Activate(nullptr), 0);
    EXPECT_EQ(box.IsArmed(), 0);
    EXPECT_EQ(box.GetState(), 1);
    box.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 0.0f);
}

TEST_F(TerrainTest, APushBoxLandingSoundWaitsForTheLastOne) {
    AddPicture("box.png", 32, 32, test::kBlue);
    AddSound("thud.wav", 1.0);
    OpenPacks();
    PushBox box;
    box.SetLevel(3);
    box.SetSoundEnabled(1);
    ASSERT_EQ(Read(box, ActorRecord(at::PushBox, 200, 232, 400, 432, "box.png", 0, 0, "thud.wav")
                            .Int32(1)
                            .Bytes()),
              1);
    RunAt(30.0f);
    box.SetSound1Request(1);
    ASSERT_EQ(box.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(sfx.IsPlaying(box.GetSound1()), 1);
    EXPECT_EQ(box.GetSound1Request(), 0);
    box.SetSound1Request(1);
    ASSERT_EQ(box.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(box.GetSound1Request(), 1);  // still waiting
    sfx.Stop(box.GetSound1());
    ASSERT_EQ(box.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(box.GetSound1Request(), 0);
    EXPECT_GT(CountPixels(201, 401, 231, 431, test::kBlue), 800);
}

}  // namespace
}  // namespace tavrel
