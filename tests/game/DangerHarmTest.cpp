// What each danger costs the hero, and when: once per drop, per open phase,
// per shot, or by the second.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "DangerWorld.h"
#include "TestActors.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/JumpingCreature.h"
#include "objects/creatures/Mouse.h"
#include "objects/movers/Bouncer.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/traps/Explosive.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"
#include "platform/Mixer.h"
#include "platform/SoundSample.h"

namespace tavrel {
namespace {

using test::HeroStandIn;
using test::Mover;
using test::RecordBytes;

class DangerHarmTest : public test::DangerWorld {
  protected:
    // Updates and touches every frame for `seconds`, as the play loop does while
    // the hero stands in the danger.
    void StandIn(Actor& danger, HeroStandIn& hero, double seconds, double fps) {
        RunAt(static_cast<float>(fps));
        // Adding 0.5 rounds to the nearest frame count, so 4.4 s at 30 fps is 132 frames even if
        // the product comes out a hair below.
        for (int i = 0; i < static_cast<int>(seconds * fps + 0.5); ++i) {
            // In each frame the danger moves before it is touched, and the clock steps last. The
            // ASSERT leaves only StandIn, so the caller goes on to its own checks.
            ASSERT_EQ(danger.Update(gfx, sfx, timer), 1);
            danger.Touch(&hero, &timer);
            NextFrame(fps);
        }
    }
};

// Only the fields the tests share are set here; rect, range, speed and pausing keep Mover's own
// defaults until a test sets them.
Mover MoverOf(int type, const char* bitmap, int axis, float damage, float pause = 1.0f) {
    Mover m;
    m.type = type;
    m.bitmap = bitmap;
    m.axis = axis;
    m.damage = damage;
    m.pauseDuration = pause;
    return m;
}

TEST_F(DangerHarmTest, ADropOrAPhaseHurtsOnceWhateverTheFrameRate) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        double seconds;
        float expected;
    };
    // One open and one shut phase take 1.5 s. In 4.4 s the trap opens at 0, 1.5 and 3 s and is
    // shut again from 4 s; the first phase is free, which leaves two at 20.
    Mover snap = MoverOf(46, "snaptrap.png", 0, 20.0f, 0.5f);
    snap.speed = 5.0f;  // open for one second, shut for half a second
    // The 2 s run is shorter than the 3 s pause at the top, so no second fall can fit in and the
    // damage must be counted once.
    Mover bouncer = MoverOf(67, "bouncer.png", 2, 15.0f, 3.0f);
    bouncer.rangeMin = 100;
    bouncer.rangeMax = 300;
    bouncer.rect = {100, 280, 119, 299};  // low, falling
    const Case cases[] = {
        // Armed only after its first snap: the first open phase is harmless.
        {"snap trap", snap.Bytes().Float(0).Bytes(), 4.4, 2 * 20.0f},
        // Hurts at once, then waits 3 s at the top.
        {"bouncer", bouncer.Bytes().Int32(0).Bytes(), 2.0, 15.0f},
    };
    for (const Case& c : cases) {
        for (double fps : {30.0, 120.0}) {
            SCOPED_TRACE(::testing::Message() << c.name << " at " << fps);
            std::unique_ptr<Actor> danger = c.bytes[0] == 46 ? std::unique_ptr<Actor>(new SnapTrap)
                                                             : std::unique_ptr<Actor>(new Bouncer);
            ASSERT_EQ(ReadRecord(*danger, c.bytes), 1);
            HeroStandIn hero;
            StandIn(*danger, hero, c.seconds, fps);
            EXPECT_FLOAT_EQ(hero.taken, c.expected);
        }
    }
}

TEST_F(DangerHarmTest, TheBouncerAndTheJumperHurtNotWhileTheyWait) {
    Mover m = MoverOf(67, "bouncer.png", 2, 15.0f, 3.0f);
    m.pausing = 1;  // waiting at the top
    Bouncer bouncer;
    ASSERT_EQ(ReadRecord(bouncer, m.Bytes().Int32(0).Bytes()), 1);
    HeroStandIn hero;
    bouncer.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 0.0f);

    Mover j = MoverOf(19, "fish.png", 2, 12.0f);
    j.rangeMin = 250;
    j.rangeMax = 400;
    j.rect = {300, 300, 314, 318};
    JumpingCreature jumper;
    ASSERT_EQ(ReadRecord(jumper, j.Bytes().Bytes()), 1);
    // The first touch costs 12 and sends the fish down to wait, with its bottom on rangeMax: 400
    // less its height of 18 gives y 382. The second finds it waiting and costs nothing.
    jumper.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 12.0f);
    EXPECT_EQ(jumper.IsPausing(), 1);  // under the water at once
    EXPECT_EQ(jumper.GetY(), 382.0f);
    jumper.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 12.0f);
}

TEST_F(DangerHarmTest, APunchCostsAHundredAtEveryCall) {
    PunchTrap trap;
    // The damage in the record is 0, so the hundred doesn't come from that field. Nor is it scaled
    // by the frame time: one call at 30 and one at 120 fps make 200.
    ASSERT_EQ(ReadRecord(trap, MoverOf(18, "punch.png", 1, 0.0f)
                                   .Bytes()
                                   .Word(100)
                                   .Word(125)
                                   .Word(200)
                                   .Word(220)
                                   .Word(PunchTrap::kRight)
                                   .Bytes()),
              1);
    HeroStandIn hero;
    for (double fps : {30.0, 120.0}) {
        RunAt(static_cast<float>(fps));
        trap.Touch(&hero, &timer);
    }
    trap.Touch(&hero, nullptr);  // no timer: not the hero's touch
    EXPECT_EQ(hero.taken, 200.0f);
}

TEST_F(DangerHarmTest, ABulletOrAnEggCostsItsDamageOnceAndBursts) {
    ShooterBullet bullet;
    ASSERT_EQ(bullet.SetUp(&gfx, &sfx, 0), 1);
    EagleEgg egg;
    ASSERT_EQ(egg.SetUp(&gfx, &sfx, 0), 1);
    HeroStandIn hero;
    for (int i = 0; i < 3; ++i) {
        bullet.Touch(&hero, &timer);
        egg.Touch(&hero, &timer);
    }
    EXPECT_EQ(hero.taken, 10.0f + 13.0f);
    EXPECT_EQ(bullet.IsHit(), 1);
    EXPECT_EQ(egg.IsBreaking(), 1);
    EXPECT_EQ(egg.GetSound1Request(), 1);
}

TEST_F(DangerHarmTest, TheCannonBallBurstsOnTheHeroAndIsShotAgain) {
    Mover m = MoverOf(17, "cannon_ball.bmp", 1, 30.0f, 0.5f);
    m.rect = {50, 300, 67, 317};
    m.pauseAtEnds = 0;
    m.rangeMin = 50;
    m.rangeMax = 200;
    m.speed = 300.0f;
    CannonBall ball;
    ASSERT_EQ(ReadRecord(ball, m.Bytes().Bytes()), 1);
    // Without pauses it stays at the far end until the hero bursts it.
    Run(ball, 1.0, 30.0);
    // The ball is 17 wide, so it stops with its left at 200 - 17 = 183. The 133 pixels take less
    // than half a second at 300 a second, well inside the 1 s run.
    EXPECT_EQ(ball.GetRect().left, 183);
    HeroStandIn hero;
    ball.Touch(&hero, &timer);
    ball.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 30.0f);
    EXPECT_EQ(ball.IsPausing(), 1);
    EXPECT_EQ(ball.IsBursting(), 1);
    // 0.6 s outlasts the 0.5 s pause by a tenth, in which the ball covers about 30 pixels from 50,
    // so it is still left of 100.
    Run(ball, 0.6, 30.0);
    EXPECT_EQ(ball.IsPausing(), 0);
    EXPECT_LT(ball.GetRect().left, 100);  // sent back to its start
}

TEST_F(DangerHarmTest, AMineExplodesOnTheHeroAndItsBlastFadesWithDistance) {
    Mover m = MoverOf(58, "mine.png", 2, 25.0f, 4.0f);
    m.rect = {400, 100, 422, 122};
    m.rangeMin = 100;
    m.rangeMax = 300;
    MovingMine mine;
    ASSERT_EQ(ReadRecord(mine, m.Bytes().Int32(1).Int32(0).Float(0).Bytes()), 1);
    HeroStandIn hero;
    RunAt(10.0f);
    mine.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 25.0f);
    EXPECT_EQ(mine.IsExploding(), 1);
    EXPECT_EQ(mine.IsArmed(), 0);
    EXPECT_EQ(mine.GetPauseTimer(), 2.0f);  // half its rest is left
    // While the clock is below 2 the blast costs (35 - d) a second.
    const struct {
        int distance;
        float perSecond;
    } blast[] = {{0, 35.0f}, {20, 15.0f}, {35, 0.0f}, {60, 0.0f}};
    for (const auto& b : blast) {
        hero.taken = 0.0f;
        // The mine's centre is at (411, 111), so moving the listener along x alone sets the
        // distance. At 20 the cost is (35 - 20) * 0.1 = 1.5; from 35 on it is 0 and doesn't turn
        // negative. No update runs in between, so the blast stays at the same age.
        mine.SetListenerPos(411 + b.distance, 111);
        mine.Touch(&hero, &timer);
        EXPECT_NEAR(hero.taken, b.perSecond * 0.1f, 1e-4) << b.distance;
    }
    ASSERT_EQ(mine.Update(gfx, sfx, timer), 1);
    ASSERT_EQ(mine.Update(gfx, sfx, timer), 1);  // clock 2: the blast is over
    hero.taken = 0.0f;
    mine.SetListenerPos(411, 111);
    mine.Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 0.0f);
    // After 1.5 s it is back at the top; once the rest is over it sinks armed.
    Run(mine, 1.4, 10.0);
    EXPECT_EQ(mine.IsExploding(), 0);
    EXPECT_EQ(mine.GetRect().top, 100);
    // 1.6 s have passed since the hit, so these 0.5 s carry it past the 2 s of rest that were
    // left.
    Run(mine, 0.5, 10.0);
    EXPECT_EQ(mine.IsArmed(), 1);
}

// A rest of exactly 2 s crosses both limits on one frame, so it blows up too.
TEST_F(DangerHarmTest, AMineExplodesByItselfOnlyAfterTwoSecondsOfALongRest) {
    for (float pause : {1.5f, 1.95f, 2.0f, 3.0f}) {
        Mover m = MoverOf(58, "mine.png", 2, 25.0f, pause);
        m.rect = {400, 280, 422, 302};
        m.rangeMin = 100;
        m.rangeMax = 302;
        m.pausing = 1;  // just arrived at the bottom
        MovingMine mine;
        ASSERT_EQ(ReadRecord(mine, m.Bytes().Int32(1).Int32(0).Float(0).Bytes()), 1);
        bool exploded = false;
        RunAt(30.0f);
        for (int i = 0; i < 75; ++i) {
            ASSERT_EQ(mine.Update(gfx, sfx, timer), 1);
            exploded = exploded || mine.IsExploding();
            NextFrame(30.0);
        }
        EXPECT_EQ(exploded, pause >= 2.0f) << pause;
    }
    // One long frame across both limits blows the mine up and ends its rest.
    Mover m = MoverOf(58, "mine.png", 2, 25.0f, 2.2f);
    m.rect = {400, 280, 422, 302};
    m.rangeMin = 100;
    m.rangeMax = 302;
    m.pausing = 1;
    m.pauseTimer = 1.9f;
    MovingMine mine;
    ASSERT_EQ(ReadRecord(mine, m.Bytes().Int32(1).Int32(0).Float(0).Bytes()), 1);
    RunAt(2.0f);  // half a second
    ASSERT_EQ(mine.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(mine.IsExploding(), 1);
    EXPECT_EQ(mine.IsArmed(), 1);  // and, at the bottom already, resting again
}

TEST_F(DangerHarmTest, AChargeBlowsUpOnceAndOnlyTheHeroIsHurt) {
    auto charge = [&](int width) {
        auto e = std::make_unique<Explosive>();
        RecordBytes b = test::ActorRecord(16, 200, 200 + width, 300, 330, "dynamite.png");
        EXPECT_EQ(ReadRecord(*e, b.Float(40.0f).Word(1).Bytes()), 1);
        return e;
    };
    auto narrow = charge(17);
    HeroStandIn hero;
    narrow->Touch(&hero, &timer);
    narrow->Touch(&hero, &timer);
    EXPECT_EQ(hero.taken, 40.0f);
    EXPECT_EQ(narrow->IsActive(), 0);
    // The blast keeps the charge's centre, 208.5, and its bottom, 330: 51 wide gives 183 to 234,
    // and 51 high gives a top of 279.
    EXPECT_EQ(narrow->GetRect(), (Rect{183, 279, 234, 330}));  // 51 square on its bottom

    auto hit = charge(20);
    RollingBall ball;
    // The ball touches without a timer, unlike the hero, and still sets the charge off; the hero's
    // total stays at 40.
    hit->Touch(&ball, nullptr);
    EXPECT_EQ(hit->IsExploding(), 1);
    Mouse mouse;
    mouse.SetLevel(18);
    auto third = charge(20);
    third->Touch(&mouse, nullptr);
    EXPECT_EQ(mouse.IsHidden(), 1);  // the mouse runs off for good
    EXPECT_EQ(hero.taken, 40.0f);

    // It shows 1.5 s of blast, then nothing.
    Run(*hit, 1.4, 30.0);
    EXPECT_EQ(hit->IsExploding(), 1);
    Run(*hit, 0.2, 30.0);
    EXPECT_EQ(hit->IsExploding(), 0);
}

TEST_F(DangerHarmTest, Level24sFuseBurnsForAboutHalfASecondAndRelightingRestartsIt) {
    RecordBytes b = test::ActorRecord(16, 200, 217, 300, 330, "dynamite.png");
    Explosive e;
    ASSERT_EQ(ReadRecord(e, b.Float(40.0f).Word(1).Bytes(), 24), 1);
    EXPECT_EQ(e.Activate(nullptr), 0);
    EXPECT_EQ(e.IsHidden(), 0);
    Run(e, 0.4, 30.0);  // 33 / 70 s
    EXPECT_EQ(e.IsActive(), 1);
    // The second lighting comes after 0.4 s of the 0.47 s fuse. Without a restart the next 0.4 s
    // would end in the blast; with it the charge goes off only in the last 0.1 s, about 0.5 s
    // after the relighting.
    e.Activate(nullptr);
    Run(e, 0.4, 30.0);
    EXPECT_EQ(e.IsActive(), 1);
    Run(e, 0.1, 30.0);
    EXPECT_EQ(e.IsActive(), 0);
    EXPECT_EQ(e.IsExploding(), 1);

    Explosive elsewhere;  // other levels flip its hidden flag
    // b already holds the float and the word, as the earlier chain added them to b itself; adding
    // them again would lengthen the record.
    ASSERT_EQ(ReadRecord(elsewhere, b.Bytes(), 18), 1);
    elsewhere.Activate(nullptr);
    EXPECT_EQ(elsewhere.IsHidden(), 1);
    EXPECT_EQ(elsewhere.IsFuseLit(), 0);
}

}  // namespace
}  // namespace tavrel
