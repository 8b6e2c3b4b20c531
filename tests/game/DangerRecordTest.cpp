// Every danger's record against bytes laid out by hand, written back byte for
// byte, and refused when cut short anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DangerWorld.h"
#include "actors/ActorType.h"
#include "objects/creatures/Bird.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/JumpingCreature.h"
#include "objects/creatures/Mouse.h"
#include "objects/creatures/Spider.h"
#include "objects/creatures/WalkingCreature.h"
#include "objects/holes/Hole.h"
#include "objects/movers/BigBall.h"
#include "objects/movers/Bouncer.h"
#include "objects/movers/DiagonalMover.h"
#include "objects/movers/NoisyMover.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/BowShot.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/traps/AnimatedLift.h"
#include "objects/traps/Explosive.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::Mover;
using test::RecordBytes;

// Lays out records as bytes, has the actors read them, and checks getters, loaded pictures and
// written output against those bytes. Cases() is the table shared by two tests: one reads and
// rewrites each row, the other offers each row's shortened copies. The other tests build their own
// records, for values that must be refused although the bytes are complete and for the release of
// a loaded sheet. The builders chain a class's own fields onto a common start, so the chained
// order must be the order in which that class reads them.
class DangerRecordTest : public test::DangerWorld {};

// Rectangle, range and speed stay at Mover's defaults, and some checks below depend on those: the
// speed of 60 and the punch trap's edge at 220 both come from there.
Mover MoverOf(int type, std::string bitmap, int axis = 1) {
    Mover m;
    m.type = type;
    m.bitmap = std::move(bitmap);
    m.axis = axis;
    return m;
}

// ActorRecord takes left, right, top, bottom, unlike Rect's left, top, right, bottom, so this one
// is 17 wide and 30 high. The damage and one word follow the common part; the shooter chains its
// two floats after them.
RecordBytes HazardOf(int type, std::string_view bitmap, float damage) {
    RecordBytes b = ActorRecord(type, 200, 217, 300, 330, bitmap, 0, 0, "explosion.wav");
    b.Float(damage).Word(1);
    return b;
}

struct Case {
    const char* name;
    std::function<std::unique_ptr<Actor>()> make;
    // The complete record, including the two leading bytes that hold the type.
    std::vector<uint8_t> bytes;
    // Passed to the reader because what is read can depend on it: the bow shot has an extra field
    // in level 24. Rows that leave it out are read as level 1.
    int level = 1;
    // What the record's own fields must have set.
    std::function<void(Actor&)> check = [](Actor&) {};
};

// Gives a factory and not an actor, so a test can get an untouched object for each read, as the
// cut-short test needs for each length.
template <class T>
std::function<std::unique_ptr<Actor>()> Make() {
    return [] { return std::make_unique<T>(); };
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"rolling ball", Make<RollingBall>(),
                     MoverOf(21, "bigball.bmp").Bytes().Bytes(), 1,
                     [](Actor& a) { EXPECT_EQ(As<RollingBall>(a)->GetSpeed(), 60.0f); }});
    cases.push_back({"big ball", Make<BigBall>(),
                     MoverOf(49, "bigball.bmp").Bytes().Int32(2).Bytes(), 9,
                     [](Actor& a) { EXPECT_EQ(As<BigBall>(a)->GetPhase(), 2); }});
    cases.push_back({"bouncer", Make<Bouncer>(),
                     MoverOf(67, "bouncer.png", 2).Bytes().Int32(5).Bytes(), 1,
                     [](Actor& a) { EXPECT_EQ(As<Bouncer>(a)->GetPhase(), 5); }});
    {
        // The rectangle is set here because its height of 24 enters the vertical travel checked
        // below.
        Mover m = MoverOf(26, "diagonal.png", 0);
        m.rect = {100, 100, 124, 124};
        cases.push_back({"diagonal mover", Make<DiagonalMover>(),
                         m.Bytes().Word(40).Word(-2 + 0x10000).Word(300).Word(0).Bytes(), 1,
                         [](Actor& a) {
                             auto& d = *As<DiagonalMover>(a);
                             EXPECT_EQ(d.IsMovingUp(), 0);
                             // half 150 > travel -2 - 24 - 40: x at speed
                             EXPECT_EQ(d.GetXSpeed(), 60.0f);
                             // Travel is -2 - 24 - 40 = -66 and half the reference length is 150,
                             // so the result is -6600 / 150 = -44. The division is exact, so
                             // integer arithmetic loses nothing.
                             EXPECT_EQ(d.GetYSpeed(), static_cast<float>(-66 * 100 / 150));
                         }});
    }
    // The start sound must be set before the bytes are built, so a lambda called on the spot does
    // both inside the initializer.
    cases.push_back({"noisy mover", Make<NoisyMover>(),
                     [] {
                         Mover m = MoverOf(59, "noisy_mover.png");
                         m.s1 = "mover_start.wav";
                         return m.Bytes().Bytes();
                     }(),
                     1});
    cases.push_back(
        {"walking creature", Make<WalkingCreature>(), MoverOf(45, "walker.png").Bytes().Bytes()});
    cases.push_back({"eagle", Make<Eagle>(),
                     MoverOf(60, "eagle.png").Bytes().Float(3.5f).Float(1.25f).Bytes(), 1,
                     [](Actor& a) {
                         EXPECT_EQ(As<Eagle>(a)->GetPeriod(), 3.5f);
                         EXPECT_EQ(As<Eagle>(a)->GetClock(), 1.25f);
                     }});
    cases.push_back({"eagle egg", Make<EagleEgg>(),
                     [] {
                         Mover m = MoverOf(61, "eagle_egg.png", 2);
                         m.s1 = "eagle_egg.wav";
                         return m.Bytes().Int32(1).Float(2.5f).Bytes();
                     }(),
                     1,
                     [](Actor& a) {
                         EXPECT_EQ(As<EagleEgg>(a)->IsBreaking(), 1);
                         EXPECT_EQ(As<EagleEgg>(a)->GetBreakClock(), 2.5f);
                     }});
    cases.push_back({"spider", Make<Spider>(), MoverOf(30, "spider.bmp", 2).Bytes().Bytes()});
    cases.push_back(
        {"jumping creature", Make<JumpingCreature>(), MoverOf(19, "fish.png", 2).Bytes().Bytes()});
    cases.push_back({"small mouse", Make<Mouse>(), MoverOf(50, "L25_Mouse.png").Bytes().Bytes(), 25,
                     [](Actor& a) { EXPECT_EQ(As<Mouse>(a)->IsSmall(), 1); }});
    cases.push_back({"bird", Make<Bird>(),
                     ActorRecord(73, 51, 102, 242, 293, "l21_bird.png", 0, 0, "bird.wav").Bytes(),
                     21, [](Actor& a) { EXPECT_NE(As<Bird>(a)->GetWingSurface(), -1); }});
    // The counter is part of the record but the armed flag is not, so a trap that has just been
    // read must come up unarmed.
    cases.push_back({"snap trap", Make<SnapTrap>(),
                     MoverOf(46, "snaptrap.png").Bytes().Float(2.75f).Bytes(), 1, [](Actor& a) {
                         EXPECT_EQ(As<SnapTrap>(a)->GetOpenCounter(), 2.75f);
                         EXPECT_EQ(As<SnapTrap>(a)->IsArmed(), 0);  // not saved
                     }});
    // Adding 0x10000 to -3 gives 65533, the unsigned 16-bit form of -3. The reader has to take the
    // word as signed, or the arm's left edge would lie far to the right.
    cases.push_back({"punch trap", Make<PunchTrap>(),
                     MoverOf(18, "BoxGlove.bmp", 0)
                         .Bytes()
                         .Word(-3 + 0x10000)
                         .Word(23)
                         .Word(150)
                         .Word(190)
                         .Word(1)
                         .Bytes(),
                     1, [](Actor& a) {
                         auto& p = *As<PunchTrap>(a);
                         // The words were written left, right, top, bottom, while Rect lists left,
                         // top, right, bottom; four different values make a mix-up show.
                         EXPECT_EQ(p.GetArmRect(), (Rect{-3, 150, 23, 190}));
                         EXPECT_EQ(p.IsGlove(), 1);
                         EXPECT_EQ(p.GetEdgePosition(), 220.0f);  // the rect's bottom
                     }});
    // Armed is 0 and exploding is 1, so reading the two flags in the wrong order fails the checks.
    cases.push_back({"moving mine", Make<MovingMine>(),
                     MoverOf(58, "mine.png", 2).Bytes().Int32(0).Int32(1).Float(7.5f).Bytes(), 1,
                     [](Actor& a) {
                         auto& m = *As<MovingMine>(a);
                         EXPECT_EQ(m.IsArmed(), 0);
                         EXPECT_EQ(m.IsExploding(), 1);
                         EXPECT_EQ(m.GetExplosionClock(), 7.5f);
                         // The record has no name for the explosion sheet, so reading must load it
                         // besides the mine's own picture.
                         EXPECT_NE(m.GetExplosionSurface(), -1);
                     }});
    cases.push_back({"explosive", Make<Explosive>(), HazardOf(16, "dynamite.png", 25.0f).Bytes()});
    cases.push_back(
        {"animated lift", Make<AnimatedLift>(), HazardOf(28, "animlift.png", 5.0f).Bytes()});
    cases.push_back({"cannon ball", Make<CannonBall>(),
                     MoverOf(17, "cannon_ball.bmp").Bytes().Bytes(), 1,
                     [](Actor& a) { EXPECT_EQ(As<CannonBall>(a)->IsOneWay(), 1); }});
    cases.push_back({"shooter", Make<Shooter>(),
                     HazardOf(69, "shooter.png", 0.0f).Float(3.0f).Float(1.5f).Bytes(), 1,
                     [](Actor& a) {
                         EXPECT_EQ(As<Shooter>(a)->GetInterval(), 3.0f);
                         EXPECT_EQ(As<Shooter>(a)->GetTimer(), 1.5f);
                     }});
    // The hit flag and the flight direction differ, so swapping them would show. The float between
    // them has no getter check here and is covered by the write-back comparison.
    cases.push_back(
        {"shooter bullet", Make<ShooterBullet>(),
         MoverOf(70, "shooter_bullet.png", 2).Bytes().Int32(1).Float(3.0f).Int32(0).Bytes(), 1,
         [](Actor& a) {
             EXPECT_EQ(As<ShooterBullet>(a)->IsHit(), 1);
             EXPECT_EQ(As<ShooterBullet>(a)->GetFlightDirection(), 0);
         }});
    // The usable object's record: no targets, no items, active, one-shot, menu 8,
    // no close-up, no message; in level 24 the balloons shot down follow.
    auto bow = [](int level) {
        // The usable object's fields are the same in both levels, and just the picture and the
        // trailing count differ.
        RecordBytes b =
            ActorRecord(65, 187, 204, 55, 89, level == 24 ? "l24_balloons.png" : "l14_bow.png", 0,
                        0, "bow.wav");
        b.Word(0).Word(0).Word(1).Word(1).Word(8).Word(0).Word(0);
        if (level == 24)
            b.Int32(1);
        return b.Bytes();
    };
    cases.push_back({"balloon shot", Make<BowShot>(), bow(24), 24,
                     [](Actor& a) { EXPECT_EQ(As<BowShot>(a)->GetHits(), 1); }});
    cases.push_back({"bow shot", Make<BowShot>(), bow(14), 14});
    return cases;
}

TEST_F(DangerRecordTest, RecordsReadAsLaidOutAndWriteBackTheSameBytes) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Actor> actor = c.make();
        // An assertion that ends the test, since the checks below would mean nothing on an actor
        // whose read failed.
        ASSERT_EQ(ReadRecord(*actor, c.bytes, c.level), 1);
        EXPECT_NE(actor->GetSurface(), -1);
        c.check(*actor);
        // Comparing the whole output also covers fields without a check of their own, and catches
        // a field written in another order or width than it was read.
        EXPECT_EQ(Written(*actor), c.bytes);
    }
}

TEST_F(DangerRecordTest, ARecordCutShortAnywhereIsRefused) {
    for (const Case& c : Cases()) {
        // Starts with the type alone and stops one byte short of the full record. For the balloon
        // shot, a cut four bytes before the end leaves the complete layout of the other levels,
        // yet in level 24 it must still be refused.
        for (size_t cut = 2; cut < c.bytes.size(); ++cut) {
            std::unique_ptr<Actor> actor = c.make();
            const std::vector<uint8_t> part(c.bytes.begin(), c.bytes.begin() + cut);
            EXPECT_EQ(ReadRecord(*actor, part, c.level), 0) << c.name << " cut at " << cut;
        }
    }
}

TEST_F(DangerRecordTest, AMineReleasesItsExplosionSheet) {
    MovingMine mine;
    ASSERT_EQ(
        ReadRecord(mine, MoverOf(58, "mine.png", 2).Bytes().Int32(1).Int32(0).Float(0).Bytes(), 1,
                   1, 1),
        1);
    // Kept in a local so that the same id can be looked up after Release, whatever the mine then
    // holds.
    const SurfID sheet = mine.GetExplosionSurface();
    ASSERT_NE(gfx.FindSurface(sheet), nullptr);
    mine.Release(&gfx, &sfx);
    EXPECT_EQ(gfx.FindSurface(sheet), nullptr);
}

// Half the reference length or the vertical travel divides the speeds: a
// record that leaves it 0 is refused instead of dividing by zero.
TEST_F(DangerRecordTest, ADiagonalMoverWithNothingToDivideByIsRefused) {
    struct Bad {
        int yMin, yMax, reference;
    };
    // 24 high: travel = yMax - 24 - yMin.
    for (const Bad& b : {Bad{100, 124, 0}, Bad{100, 124, 1}, Bad{0, 10, 0}}) {
        Mover m = MoverOf(26, "diagonal.png", 0);
        m.rect = {100, 100, 124, 124};
        DiagonalMover d;
        EXPECT_EQ(
            ReadRecord(d, m.Bytes().Word(b.yMin).Word(b.yMax).Word(b.reference).Word(1).Bytes()), 0)
            << b.yMin << " " << b.yMax << " " << b.reference;
    }
    // The trace shows that the divisor check was reached, which a refusal for some other reason
    // would not.
    EXPECT_NE(traced().find("Diagonal mover without a speed divisor."), std::string::npos);
}

// Their frame fails without their picture, which would end the game the
// first time one is shown: a record that names none is refused.
TEST_F(DangerRecordTest, ObjectsThatCannotPlayWithoutTheirPictureAreRefusedWithoutIt) {
    // Apart from the picture name these records are complete, with the same fields as the rows in
    // Cases(), so a refusal can't come from missing bytes. The big ball keeps its level 9 for the
    // same reason. A class that gains such a picture check needs a row here.
    const std::vector<Case> cases = {
        {"walking creature", Make<WalkingCreature>(), MoverOf(45, "").Bytes().Bytes()},
        {"eagle", Make<Eagle>(), MoverOf(60, "").Bytes().Float(3.5f).Float(1.25f).Bytes()},
        {"spider", Make<Spider>(), MoverOf(30, "", 2).Bytes().Bytes()},
        {"jumping creature", Make<JumpingCreature>(), MoverOf(19, "", 2).Bytes().Bytes()},
        {"punch trap", Make<PunchTrap>(),
         MoverOf(18, "", 0).Bytes().Word(0).Word(23).Word(150).Word(190).Word(1).Bytes()},
        {"animated lift", Make<AnimatedLift>(), HazardOf(28, "", 5.0f).Bytes()},
        {"hole", Make<Hole>(),
         ActorRecord(11, 10, 60, 400, 417, "", 0, 0, "s1.wav", "").Word(1).Bytes()},
        {"rolling ball", Make<RollingBall>(), MoverOf(21, "").Bytes().Bytes()},
        {"big ball", Make<BigBall>(), MoverOf(49, "").Bytes().Int32(2).Bytes(), 9},
        {"bouncer", Make<Bouncer>(), MoverOf(67, "", 2).Bytes().Int32(5).Bytes()},
        {"noisy mover", Make<NoisyMover>(), MoverOf(59, "").Bytes().Bytes()},
        {"diagonal mover", Make<DiagonalMover>(),
         MoverOf(26, "", 0).Bytes().Word(40).Word(-2 + 0x10000).Word(300).Word(0).Bytes()},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Actor> actor = c.make();
        EXPECT_EQ(ReadRecord(*actor, c.bytes, c.level), 0) << c.name;
    }
}

TEST_F(DangerRecordTest, PhasesOutsideTheirMachinesAreRefused) {
    BigBall big;
    // Phase 2 is accepted in Cases() and 4 is not, which tests the upper limit; the bouncer below
    // tests the lower one with -1, where 5 is accepted.
    EXPECT_EQ(ReadRecord(big, MoverOf(49, "bigball.bmp").Bytes().Int32(4).Bytes(), 9), 0);
    Bouncer bouncer;
    EXPECT_EQ(ReadRecord(bouncer, MoverOf(67, "bouncer.png", 2).Bytes().Int32(-1).Bytes()), 0);
}

}  // namespace
}  // namespace tavrel
