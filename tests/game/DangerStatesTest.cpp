// The dangers' own state machines: eggs breaking, birds flying off, balls on
// their level tracks, the balloon shots, and what each shows on its sheet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DangerWorld.h"
#include "TestActors.h"
#include "actors/MenuAction.h"
#include "objects/creatures/Bird.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/Mouse.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/BowShot.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/traps/AnimatedLift.h"
#include "platform/Mixer.h"
#include "platform/SoundSample.h"

namespace tavrel {
namespace {

using test::HeroStandIn;
using test::Mover;
using test::RecordBytes;

class DangerStatesTest : public test::DangerWorld {};

constexpr uint32_t kEggShell = 0xFFF8F0D0;  // the sample egg's colour

TEST_F(DangerStatesTest, AnEggFallsBreaksAndTurnsInactiveOnceItsSoundIsOver) {
    EagleEgg egg;
    egg.SetSoundEnabled(1);
    ASSERT_EQ(egg.SetUp(&gfx, &sfx, 0), 1);
    egg.SetRect(100, 50, 108, 60);
    egg.SetPosition(100, 50);
    egg.SetListenerPos(104, 55);
    Run(egg, 1.0, 30.0);
    EXPECT_NEAR(egg.GetRect().top, 100, 2);
    EXPECT_EQ(egg.GetRect().bottom - egg.GetRect().top, 10);

    egg.Break();
    RunAt(30.0f);
    ASSERT_EQ(egg.Update(gfx, sfx, timer), 1);
    Voice& crack = *sfx.FindSound(egg.GetSound1())->GetBuffer(0);
    EXPECT_TRUE(crack.IsPlaying());
    const int top = egg.GetRect().top;
    Run(egg, 0.5, 30.0);
    EXPECT_EQ(egg.GetRect().top, top);  // a breaking egg stays put
    // The clock is past its last cell while the sound plays on: the last cell stays.
    EXPECT_GT(egg.GetBreakClock(), 5.0f);
    EXPECT_EQ(egg.IsActive(), 1);
    gfx.ClearBackBuffer(0);
    ASSERT_EQ(egg.Update(gfx, sfx, timer), 1);
    const Rect r = egg.GetRect();
    EXPECT_GT(CountPixels(r.left - 3, r.top, r.left + 13, r.bottom, kEggShell), 0);

    device.Pull(22050);  // the sound ends
    ASSERT_EQ(egg.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(egg.IsActive(), 0);
    EXPECT_EQ(egg.IsBreaking(), 0);
    gfx.ClearBackBuffer(0);
    ASSERT_EQ(egg.Update(gfx, sfx, timer), 1);  // inactive: nothing drawn
    EXPECT_EQ(CountPixels(0, 0, 640, 480, kEggShell), 0);
}

TEST_F(DangerStatesTest, AnEagleCountsTowardsItsNextEgg) {
    Mover m;
    m.type = 60;
    m.bitmap = "eagle.png";
    m.rect = {100, 60, 160, 100};
    Eagle eagle;
    ASSERT_EQ(ReadRecord(eagle, m.Bytes().Float(2.0f).Float(0.5f).Bytes()), 1);
    Run(eagle, 1.0, 30.0);
    EXPECT_NEAR(eagle.GetClock(), 1.5f, 0.01f);
    EXPECT_EQ(eagle.GetPauseAtEnds(), 1);  // as its record says
}

TEST_F(DangerStatesTest, ABulletBurstsThenGoesOnceItsSoundEnds) {
    for (int direction : {0, 1}) {
        ShooterBullet bullet;
        ASSERT_EQ(bullet.SetUp(&gfx, &sfx, 0), 1);  // sound off
        bullet.SetDirection(direction);
        bullet.SetRect(100, 50, 112, 58);
        bullet.SetPosition(100, 50);
        bullet.StartHit();
        Run(bullet, 0.2, 30.0);
        EXPECT_EQ(bullet.IsActive(), 1);
        Run(bullet, 0.1, 30.0);
        EXPECT_EQ(bullet.IsActive(), 0);
        EXPECT_EQ(bullet.GetRect(), (Rect{100, 50, 112, 58}));  // a burst does not move
    }
}

TEST_F(DangerStatesTest, AShooterKeepsTimeAndAsksForItsShotSound) {
    RecordBytes b = test::ActorRecord(69, 300, 340, 40, 56, "shooter.png");
    Shooter shooter;
    ASSERT_EQ(ReadRecord(shooter, b.Float(0).Word(1).Float(2.0f).Float(0.25f).Bytes()), 1);
    Run(shooter, 1.0, 30.0);
    EXPECT_NEAR(shooter.GetTimer(), 1.25f, 0.01f);
    HeroStandIn hero;
    shooter.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 0.0f);
}

TEST_F(DangerStatesTest, BirdsFlyOffWhenActivatedAndAreGoneOnceOffScreen) {
    Bird birds;
    birds.SetLevel(21);
    ASSERT_EQ(birds.SetUp(&gfx, &sfx, 0), 1);
    EXPECT_EQ(birds.GetRect(), (Rect{51, 242, 102, 293}));
    Run(birds, 1.0, 30.0);
    EXPECT_EQ(birds.IsFlying(), 0);
    EXPECT_EQ(birds.Activate(nullptr), 0);
    Run(birds, 1.0, 30.0);
    EXPECT_NEAR(birds.GetX(), 26.0f, 1.0f);
    birds.Activate(nullptr);  // again: from the start
    EXPECT_EQ(birds.GetX(), 51.0f);
    Run(birds, 3.2, 30.0);  // (51 + 31) / 25 s
    EXPECT_EQ(birds.IsFlying(), 1);
    Run(birds, 0.2, 30.0);
    EXPECT_EQ(birds.IsFlying(), 0);
    EXPECT_EQ(birds.IsHidden(), 1);
    birds.Release(&gfx, &sfx);
}

TEST_F(DangerStatesTest, AMouseWalksItsFramesAndSqueaksAtTheEndOfEach) {
    for (const char* picture : {"mouse.png", "l25_mouse.png"}) {
        Mover m;
        m.type = 50;
        m.bitmap = picture;
        m.rect = {100, 406, 149, 440};
        m.speed = 1.0f;
        Mouse mouse;
        ASSERT_EQ(ReadRecord(mouse, m.Bytes().Bytes(), 25), 1);
        RunAt(5.0f);  // 0.2 s a frame: the step clock passes 1 every update
        std::vector<int> frames;
        for (int i = 0; i < 6; ++i) {
            ASSERT_EQ(mouse.Update(gfx, sfx, timer), 1);
            frames.push_back(mouse.GetFrame());
        }
        EXPECT_EQ(frames, mouse.IsSmall() ? (std::vector<int>{1, 2, 0, 1, 2, 0})
                                          : (std::vector<int>{1, 2, 3, 4, 0, 1}));
        EXPECT_EQ(mouse.GetSound1Request(), 1);  // asked for at the wrap
        // In level 25 a plain usable object makes it squeak, then hide.
        test::PlainActor usable(24);
        mouse.Touch(&usable, nullptr);
        EXPECT_EQ(mouse.IsHidden(), 0);
        ASSERT_EQ(mouse.Update(gfx, sfx, timer), 1);
        EXPECT_EQ(mouse.IsHidden(), 1);
    }
}

TEST_F(DangerStatesTest, RollingBallsKeepTheirTracksOutsideTheTrackLevels) {
    Mover m;
    m.type = 21;
    m.bitmap = "bigball.bmp";
    m.rect = {100, 300, 134, 334};
    for (int level : {1, 9, 11, 17}) {
        RollingBall ball;
        ASSERT_EQ(ReadRecord(ball, m.Bytes().Bytes(), level, 1), 1);
        EXPECT_EQ(ball.Activate(nullptr), 0);
        EXPECT_EQ(ball.GetRangeMin(), 50);
        EXPECT_EQ(ball.GetRangeMax(), 300);
    }
    const struct {
        int level, part, min, max;
    } tracks[] = {{10, 1, 50, 459}, {10, 2, 50, 323}, {12, 1, 50, 629}};
    for (const auto& t : tracks) {
        RollingBall ball;
        ASSERT_EQ(ReadRecord(ball, m.Bytes().Bytes(), t.level, t.part), 1);
        ball.Activate(nullptr);
        EXPECT_EQ(ball.GetRangeMax(), t.max) << t.level << "/" << t.part;
    }
}

TEST_F(DangerStatesTest, Level18sSwitchesSendTheBallAlongItsThreeStretches) {
    const struct {
        int min, max, direction;
        float x;
        int wantMin, wantMax, wantDirection;
    } cases[] = {
        {459, 510, 1, 470, 408, 510, 1},  // the stretch widens back
        {408, 510, 1, 450, 459, 510, 1},  // past the fork: the upper stretch
        {408, 510, 1, 420, 408, 448, 0},  // before it: turned back short
        {408, 510, 0, 460, 459, 510, 0},
        {408, 510, 0, 440, 408, 448, 0},
        {408, 448, 1, 420, 408, 510, 1},
        {300, 595, 1, 400, 300, 629, 1},  // the far stop opens to the wall
    };
    for (const auto& c : cases) {
        Mover m;
        m.type = 21;
        m.bitmap = "bigball.bmp";
        m.rect = {static_cast<int>(c.x), 200, static_cast<int>(c.x) + 34, 234};
        m.rangeMin = c.min;
        m.rangeMax = c.max;
        m.direction = c.direction;
        RollingBall ball;
        ASSERT_EQ(ReadRecord(ball, m.Bytes().Bytes(), 18, 2), 1);
        ball.Activate(nullptr);
        EXPECT_EQ(ball.GetRangeMin(), c.wantMin) << c.min << "-" << c.max << " at " << c.x;
        EXPECT_EQ(ball.GetRangeMax(), c.wantMax) << c.min << "-" << c.max << " at " << c.x;
        EXPECT_EQ(ball.GetDirection(), c.wantDirection) << c.min << "-" << c.max << " at " << c.x;
    }
}

TEST_F(DangerStatesTest, Level10sBallDropsDownItsShaftAndANarrowBallUsesTheSmallFrames) {
    Mover m;
    m.type = 21;
    m.bitmap = "bigball.bmp";
    m.rect = {300, 200, 334, 234};
    m.speed = 100.0f;
    RollingBall ball;
    ASSERT_EQ(ReadRecord(ball, m.Bytes().Bytes(), 10, 2), 1);
    Run(ball, 3.0, 30.0);
    EXPECT_EQ(ball.GetRect(), (Rect{289, 429, 334, 463}));  // its right edge stays

    // A ball under 16 pixels wide cuts 10-pixel frames: frame 0 is 10 wide.
    m.rect = {100, 300, 110, 310};
    m.speed = 0.0f;
    RollingBall narrow;
    ASSERT_EQ(ReadRecord(narrow, m.Bytes().Bytes()), 1);
    gfx.ClearBackBuffer(0);
    ASSERT_EQ(narrow.Update(gfx, sfx, timer), 1);
    // The sample sheet's first ball starts 2 px in: a 10-px cut shows its left edge only.
    EXPECT_GT(CountPixels(100, 300, 110, 310, 0xFFE03020), 0);
}

TEST_F(DangerStatesTest, TheBalloonShotOpensTheWayWithItsSecondBalloon) {
    BowShot shot;
    shot.SetLevel(24);
    shot.SetLevelPart(4);
    ASSERT_EQ(shot.SetUp(&gfx, &sfx, 0), 1);
    EXPECT_EQ(shot.GetRect(), (Rect{187, 55, 204, 89}));
    EXPECT_EQ(shot.GetMenuAction(), MenuAction::None);  // the first balloon
    Run(shot, 1.2, 30.0);                               // 93 px at 90 px/s
    EXPECT_EQ(shot.IsMoving(), 0);
    EXPECT_EQ(shot.GetHits(), 1);
    EXPECT_EQ(shot.IsActive(), 1);
    EXPECT_EQ(shot.GetMenuAction(), MenuAction::ActivateTargets);
    Run(shot, 1.2, 30.0);
    EXPECT_EQ(shot.GetHits(), 2);
    EXPECT_EQ(shot.IsActive(), 0);
    // Shot again once both are down, the count stays where the balloons end
    // (a saved count may stand at its largest, where one more would overflow).
    shot.SetActive(1);
    shot.GetMenuAction();
    Run(shot, 1.2, 30.0);
    EXPECT_EQ(shot.GetHits(), 2);
    EXPECT_EQ(shot.IsActive(), 0);

    BowShot bow;  // level 14: the bow is used on it
    bow.SetLevel(14);
    ASSERT_EQ(bow.SetUp(&gfx, &sfx, 0), 1);
    EXPECT_EQ(bow.GetMenuID(), 4);
    EXPECT_EQ(bow.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(bow.IsActive(), 0);
    Run(bow, 0.7, 30.0);
    EXPECT_EQ(bow.IsMoving(), 1);
    Run(bow, 0.2, 30.0);  // below 118 after 0.8 s
    EXPECT_EQ(bow.IsMoving(), 0);
}

TEST_F(DangerStatesTest, TheGunRecoilsOnlyAfterEachPause) {
    Mover m;
    m.type = 17;
    m.bitmap = "cannongun_ball.png";
    m.rect = {100, 300, 117, 317};
    m.rangeMin = 100;
    m.rangeMax = 200;
    m.speed = 200.0f;
    m.pauseDuration = 0.3f;
    CannonBall ball;
    ASSERT_EQ(ReadRecord(ball, m.Bytes().Bytes(), 17, 1), 1);
    Run(ball, 0.3, 30.0);
    EXPECT_EQ(ball.GetRecoilClock(), 0.0f);  // flying the first time
    Run(ball, 0.5, 30.0);                    // burst, pause, shot again
    EXPECT_GT(ball.GetRecoilClock(), 0.0f);
    EXPECT_EQ(ball.Activate(nullptr), 0);
    EXPECT_EQ(ball.GetRangeMin(), 561);
}

TEST_F(DangerStatesTest, AnAnimatedLiftTravelsWhereItsLevelSays) {
    const struct {
        int level, part;
        int top;     // its record's top; the bottom is 480
        int endTop;  // after 10 s
        int hidden;
    } cases[] = {{20, 3, 460, 480, 1},  // sinks into its bottom and is gone
                 {23, 1, 200, 123, 0},
                 {24, 2, 450, 412, 0},
                 {25, 5, 300, 130, 0},
                 {1, 1, 200, 200, 0}};
    for (const auto& c : cases) {
        RecordBytes b = test::ActorRecord(28, 300, 330, c.top, 480, "animlift.png");
        AnimatedLift lift;
        ASSERT_EQ(ReadRecord(lift, b.Float(5.0f).Word(1).Bytes(), c.level, c.part), 1);
        lift.Activate(nullptr);
        Run(lift, 10.0, 30.0);
        EXPECT_EQ(lift.GetRect().top, c.endTop) << c.level;
        EXPECT_EQ(lift.GetRect().bottom, 480) << c.level;
        EXPECT_EQ(lift.IsHidden(), c.hidden) << c.level;
        EXPECT_EQ(lift.IsTravelling(), 0) << c.level;
    }
    RecordBytes b = test::ActorRecord(28, 300, 330, 200, 480, "animlift.png");
    AnimatedLift lift;
    ASSERT_EQ(ReadRecord(lift, b.Float(5.0f).Word(1).Bytes(), 25, 3), 1);
    lift.Activate(nullptr);
    EXPECT_EQ(lift.IsHidden(), 1);
}

// Saved on its way, a lift is saved where its travel ends: a loaded game
// would otherwise find it stuck halfway, its travel not being in its record.
TEST_F(DangerStatesTest, ALiftSavedOnItsWayIsSavedWhereItsTravelEnds) {
    const struct {
        int level, part;
        Rect saved;
        int hidden;
    } cases[] = {{23, 1, {300, 123, 330, 480}, 0}, {20, 3, {300, 480, 330, 480}, 1}};
    for (const auto& c : cases) {
        RecordBytes b = test::ActorRecord(28, 300, 330, 300, 480, "animlift.png");
        AnimatedLift lift;
        ASSERT_EQ(ReadRecord(lift, b.Float(5.0f).Word(1).Bytes(), c.level, c.part), 1);
        lift.Activate(nullptr);
        Run(lift, 0.5, 30.0);
        ASSERT_EQ(lift.IsTravelling(), 1);
        const Rect midway = lift.GetRect();
        AnimatedLift loaded;
        ASSERT_EQ(ReadRecord(loaded, Written(lift), c.level, c.part), 1);
        EXPECT_EQ(loaded.GetRect(), c.saved) << c.level;
        EXPECT_EQ(loaded.IsHidden(), c.hidden) << c.level;
        EXPECT_EQ(lift.GetRect(), midway);  // the running lift goes on from where it is
    }
}

}  // namespace
}  // namespace tavrel
