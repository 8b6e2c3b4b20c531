// Every mover's track and every creature's cycle runs at the same pace at
// any frame rate: stepped at 30 and at 120 frames a second for the same time,
// each ends in the same place and the same state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DangerWorld.h"
#include "objects/creatures/Bird.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/JumpingCreature.h"
#include "objects/creatures/Mouse.h"
#include "objects/creatures/Spider.h"
#include "objects/creatures/WalkingCreature.h"
#include "objects/movers/BigBall.h"
#include "objects/movers/Bouncer.h"
#include "objects/movers/DiagonalMover.h"
#include "objects/movers/NoisyMover.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/traps/AnimatedLift.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"

namespace tavrel {
namespace {

using test::Mover;

// Runs a table of journeys through one shared loop. Each row makes an actor, says how long to step
// it, which state values to read and where it must end. The loop builds a new actor for each of
// the two frame rates, steps it with the fixture's Run, then compares the two results with each
// other and with the expected place. Actors are loaded from hand-built records, except the big
// ball, the egg and the bullet, which are made directly and go through SetUp.
class DangerMotionTest : public test::DangerWorld {
  protected:
    template <class T>
    std::unique_ptr<Actor> FromRecord(const std::vector<uint8_t>& bytes, int level = 1,
                                      int part = 1) {
        auto actor = std::make_unique<T>();
        // ASSERT_EQ can't be used in a function that returns a value, so a refused record is
        // reported here and the journey still runs on whatever the read left.
        EXPECT_EQ(ReadRecord(*actor, bytes, level, part), 1);
        return actor;
    }
};

// Fields not named here keep Mover's defaults. The range holds the whole rectangle, so rangeMax
// limits the right or bottom edge: a ball 34 wide in a range of 50 to 300 turns with its left edge
// at 266. Axis 1 runs sideways and 2 up and down; the punch trap uses 0 and moves just its bottom
// edge.
Mover Track(int type, std::string bitmap, int axis, Rect rect, int min, int max, float speed,
            float pause, int pauseAtEnds = 1) {
    Mover m;
    m.type = type;
    m.bitmap = std::move(bitmap);
    m.axis = axis;
    m.rect = rect;
    m.rangeMin = min;
    m.rangeMax = max;
    m.speed = speed;
    m.pauseDuration = pause;
    m.pauseAtEnds = pauseAtEnds;
    return m;
}

struct Journey {
    const char* name;
    // Called once per frame rate and must build a new actor each time; a reused one would begin
    // the second run where the first ended.
    std::function<std::unique_ptr<Actor>()> make;
    // A whole number of frames at both rates, so both runs cover the same time: 5.5 seconds are
    // 165 frames at 30 and 660 at 120.
    double seconds;
    int tolerance;  // pixels: a turn or a pause may end a frame apart
    // What must agree exactly besides the place.
    std::function<std::vector<int>(Actor&)> state;
    Rect expected;  // where it must end, within the tolerance and a 30-fps step
};

TEST_F(DangerMotionTest, TracksAndCyclesEndAlikeAt30And120Fps) {
    const std::vector<Journey> runs = {
        {"rolling ball out, pause, partway back",
         [&] {
             // The 216 pixels out to 266 take 3.6 seconds and the pause ends at 4.6; the 0.9
             // seconds left bring it 54 pixels back, to 212.
             return FromRecord<RollingBall>(
                 Track(21, "bigball.bmp", 1, {50, 300, 84, 334}, 50, 300, 60, 1).Bytes().Bytes());
         },
         5.5,
         3,
         [](Actor& a) { return std::vector<int>{a.GetDirection()}; },
         {212, 300, 246, 334}},
        {"big ball round its circuit",
         [&] {
             auto ball = std::make_unique<BigBall>();
             EXPECT_EQ(ball->SetUp(&gfx, &sfx, 0), 1);
             return std::unique_ptr<Actor>(std::move(ball));
         },
         10.0,
         2,
         [](Actor& a) { return std::vector<int>{As<BigBall>(a)->GetPhase()}; },
         {395, 225, 429, 259}},
        {"bouncer through its three bounces",
         [&] {
             return FromRecord<Bouncer>(
                 Track(67, "bouncer.png", 2, {100, 100, 119, 119}, 100, 300, 60, 0.5)
                     .Bytes()
                     .Int32(0)
                     .Bytes());
         },
         5.0,
         8,  // each bounce's top overshoots by up to a frame's fall
         [](Actor& a) { return std::vector<int>{As<Bouncer>(a)->GetPhase()}; },
         {100, 124, 119, 143}},
        {"diagonal mover",
         [&] {
             // After the mover come the vertical limits, the reference length and the moving-up
             // flag. Half of 400 exceeds the travel of 224 - 24 - 100 = 100, so x keeps its 50 a
             // second, and y gets 100 * 100 / 200 = 50. In 3 seconds x gains 150, while y drops
             // 100, turns after 2 seconds and climbs back 50, to 150.
             return FromRecord<DiagonalMover>(
                 Track(26, "diagonal.png", 1, {100, 100, 124, 124}, 100, 400, 50, 0)
                     .Bytes()
                     .Word(100)
                     .Word(224)
                     .Word(400)
                     .Word(0)
                     .Bytes());
         },
         3.0,
         2,
         [](Actor& a) {
             return std::vector<int>{a.GetDirection(), As<DiagonalMover>(a)->IsMovingUp()};
         },
         {250, 150, 274, 174}},
        {"noisy mover",
         [&] {
             return FromRecord<NoisyMover>(
                 Track(59, "noisy_mover.png", 2, {60, 100, 90, 120}, 100, 200, 40, 0.25)
                     .Bytes()
                     .Bytes());
         },
         3.0,
         3,
         [](Actor& a) { return std::vector<int>{a.GetDirection()}; },
         {60, 150, 90, 170}},
        {"walking creature",
         [&] {
             return FromRecord<WalkingCreature>(
                 Track(45, "walker.png", 1, {100, 400, 134, 430}, 100, 400, 80, 0.5)
                     .Bytes()
                     .Bytes());
         },
         4.0,
         3,
         [](Actor& a) {
             // The drawn frame is compared too, so the walk cycle must advance by elapsed time and
             // not by the number of steps.
             return std::vector<int>{a.GetDirection(), As<WalkingCreature>(a)->GetFrame()};
         },
         {352, 400, 386, 430}},
        {"spider on its thread",
         [&] {
             // It starts inside its range: 134 pixels down to 234 take 2.98 seconds, the pause
             // lasts until 3.48, and some 68 pixels back up leave it near 166.
             return FromRecord<Spider>(
                 Track(30, "spider.bmp", 2, {300, 100, 326, 126}, 80, 260, 45, 0.5)
                     .Bytes()
                     .Bytes());
         },
         5.0,
         3,
         [](Actor& a) { return std::vector<int>{a.GetDirection()}; },
         {300, 166, 326, 192}},
        {"jumping creature",
         [&] {
             return FromRecord<JumpingCreature>(
                 Track(19, "fish.png", 2, {300, 382, 314, 400}, 250, 400, 120, 0.5)
                     .Bytes()
                     .Bytes());
         },
         3.0,
         3,
         [](Actor& a) {
             return std::vector<int>{a.GetDirection(), As<JumpingCreature>(a)->IsSplashing()};
         },
         {300, 382, 314, 400}},
        {"mouse",
         [&] {
             return FromRecord<Mouse>(
                 Track(50, "mouse.png", 1, {100, 406, 149, 440}, 100, 400, 70, 0.3)
                     .Bytes()
                     .Bytes());
         },
         5.0,
         3,
         [](Actor& a) { return std::vector<int>{a.GetDirection()}; },
         {272, 406, 321, 440}},
        {"cannon ball, two shots",
         [&] {
             // A shot starts over from the left instead of coming back. The first takes 1.22
             // seconds and the pause ends at 1.62, so the second has 0.88 seconds to fly about 130
             // pixels from 100; a ball that turned round would be near 151.
             return FromRecord<CannonBall>(
                 Track(17, "cannon_ball.bmp", 1, {100, 300, 117, 317}, 100, 300, 150, 0.4)
                     .Bytes()
                     .Bytes());
         },
         2.5,
         6,
         [](Actor& a) { return std::vector<int>{As<CannonBall>(a)->IsPausing()}; },
         {228, 300, 245, 317}},
        {"punch trap edge",
         [&] {
             return FromRecord<PunchTrap>(
                 Track(18, "boxglove.bmp", 0, {200, 100, 226, 140}, 100, 260, 80, 0.5)
                     .Bytes()
                     .Word(200)
                     .Word(226)
                     .Word(100)
                     .Word(140)
                     .Word(1)
                     .Bytes());
         },
         3.0,
         5,  // the pause ends a frame late at 30 fps
         [](Actor& a) { return std::vector<int>{a.GetDirection()}; },
         {200, 100, 226, 182}},
        {"moving mine sinks and rests",
         [&] {
             // Sinking 178 pixels takes just under 3 seconds and the rest lasts 1.5, so at 4
             // seconds it still lies at the bottom, clear of both changes.
             return FromRecord<MovingMine>(
                 Track(58, "mine.png", 2, {400, 100, 422, 122}, 100, 300, 60, 1.5)
                     .Bytes()
                     .Int32(1)
                     .Int32(0)
                     .Float(0)
                     .Bytes());
         },
         4.0,
         2,
         [](Actor& a) {
             auto& m = *As<MovingMine>(a);
             return std::vector<int>{m.IsPausing(), m.IsArmed(), m.IsExploding()};
         },
         {400, 278, 422, 300}},
        {"egg falling",
         [&] {
             auto egg = std::make_unique<EagleEgg>();
             EXPECT_EQ(egg->SetUp(&gfx, &sfx, 0), 1);
             egg->SetRect(100, 50, 108, 60);
             egg->SetPosition(100, 50);
             return std::unique_ptr<Actor>(std::move(egg));
         },
         2.0,
         2,
         [](Actor&) { return std::vector<int>{}; },
         {100, 150, 108, 160}},
        {"bullet drifting right",
         [&] {
             auto bullet = std::make_unique<ShooterBullet>();
             EXPECT_EQ(bullet->SetUp(&gfx, &sfx, 0), 1);
             bullet->SetRect(100, 50, 112, 58);
             bullet->SetPosition(100, 50);
             return std::unique_ptr<Actor>(std::move(bullet));
         },
         2.0,
         2,
         [](Actor&) { return std::vector<int>{}; },
         {140, 150, 152, 158}},
    };
    for (const Journey& r : runs) {
        SCOPED_TRACE(r.name);
        Rect ends[2];
        std::vector<int> states[2];
        const double rates[2] = {30.0, 120.0};
        for (int i = 0; i < 2; ++i) {
            std::unique_ptr<Actor> actor = r.make();
            Run(*actor, r.seconds, rates[i]);
            ends[i] = actor->GetRect();
            states[i] = r.state(*actor);
        }
        // Compared without tolerance, so a journey has to stop clear of a turn or the end of a
        // pause, where the two rates may be a frame apart.
        EXPECT_EQ(states[0], states[1]);
        // Both ends are held to the expected place as well, since a mover that is wrong by the
        // same amount at both rates would pass the comparison below.
        for (const Rect& e : ends) {
            EXPECT_NEAR(e.left, r.expected.left, r.tolerance + 4);
            EXPECT_NEAR(e.top, r.expected.top, r.tolerance + 4);
            EXPECT_NEAR(e.right, r.expected.right, r.tolerance + 4);
            EXPECT_NEAR(e.bottom, r.expected.bottom, r.tolerance + 4);
        }
        EXPECT_NEAR(ends[0].left, ends[1].left, r.tolerance);
        EXPECT_NEAR(ends[0].top, ends[1].top, r.tolerance);
        EXPECT_NEAR(ends[0].bottom, ends[1].bottom, r.tolerance);
    }
}

}  // namespace
}  // namespace tavrel
