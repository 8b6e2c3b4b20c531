#include "tools/lib/SampleDangerLevels.h"

#include <memory>

#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/JumpingCreature.h"
#include "objects/creatures/Mouse.h"
#include "objects/creatures/Spider.h"
#include "objects/creatures/WalkingCreature.h"
#include "objects/movers/Bouncer.h"
#include "objects/movers/DiagonalMover.h"
#include "objects/movers/NoisyMover.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/switches/Trigger.h"
#include "objects/traps/AnimatedLift.h"
#include "objects/traps/Explosive.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"

namespace tavrel {
namespace {

// The sample rooms: the floor's top, and the ledge over the middle.
constexpr int kFloor = 440;
constexpr int kLedgeTop = 330;
constexpr int kLedgeLeft = 250;
constexpr int kLedgeRight = 390;

using Actors = std::vector<std::unique_ptr<Actor>>;

void Place(Actor& a, const char* picture, Rect r) {
    a.SetBitmapName(picture);
    a.SetRect(r.left, r.top, r.right, r.bottom);
    a.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
}

// A mover along `axis` between `min` and `max`, heading towards the maximum.
template <class T>
std::unique_ptr<T> Mover(const char* picture, Rect r, int axis, int min, int max, float speed,
                         float damage, float pause = 0.5f) {
    auto m = std::make_unique<T>();
    Place(*m, picture, r);
    m->SetMotionAxis(static_cast<int16_t>(axis));
    m->SetDirection(1);
    m->SetRange(static_cast<int16_t>(min), static_cast<int16_t>(max));
    m->SetSpeed(speed);
    m->SetDamage(damage);
    m->SetPauseDuration(pause);
    return m;
}

// A floor switch the hero steps on, firing the actor `target` (1-based) of `part`.
std::unique_ptr<Trigger> FloorSwitch(int left, int part, int target) {
    auto t = std::make_unique<Trigger>();
    Place(*t, "floor_switch.png", {left, kFloor - 6, left + 30, kFloor});
    t->SetSound1Name("click.wav");
    t->AddTarget(part, target);
    return t;
}

// A rolling ball on a track in the air and the switch that moves its track.
void BallOnTrack(Actors& actors, int part, Rect r, int min, int max, int direction = 1) {
    auto ball = Mover<RollingBall>("bigball.bmp", r, 1, min, max, 60.0f, 20.0f, 0.5f);
    ball->SetDirection(static_cast<int16_t>(direction));
    ball->SetSound1Name("bigball.wav");
    actors.push_back(std::move(ball));
    actors.push_back(FloorSwitch(500, part + 1, static_cast<int>(actors.size())));
}

void AddFloorDanger(int level, Actors& actors) {
    switch (level) {
        case 1: {  // a mouse scurrying to and fro in front of the pad
            auto mouse = Mover<Mouse>("mouse.png", {490, kFloor - 34, 539, kFloor}, 1, 480, 560,
                                      50.0f, 2.0f, 0.3f);
            mouse->SetPauseAtEnds(0);  // a pause would ask for its squeak, and it would hide
            mouse->SetSound1Name("mouse.wav");
            actors.push_back(std::move(mouse));
            break;
        }
        case 2: {  // a ball dropping from a holder and bouncing on the floor
            auto b = Mover<Bouncer>("bouncer.png", {460, 360, 479, 379}, 2, 360, kFloor, 60.0f,
                                    2.0f, 0.3f);
            b->SetSound1Name("bouncer_drop.wav");
            b->SetSound2Name("bounce.wav");
            actors.push_back(std::move(b));
            break;
        }
        case 3: {  // jaws that snap shut now and then
            auto snap = Mover<SnapTrap>("snaptrap.png", {510, kFloor - 64, 540, kFloor}, 0, 0, 0,
                                        4.0f, 3.0f, 1.0f);
            snap->SetSound1Name("snap.wav");
            actors.push_back(std::move(snap));
            break;
        }
        case 4: {  // a creature leaping out of a crack in the floor, before the ladder
            auto jumper = Mover<JumpingCreature>("fish.png", {200, kFloor - 18, 214, kFloor}, 2,
                                                 380, kFloor, 60.0f, 2.0f, 0.5f);
            jumper->SetPausing(1);
            jumper->SetSound1Name("splash.wav");
            actors.push_back(std::move(jumper));
            break;
        }
        case 13: {  // a charge in his way
            auto charge = std::make_unique<Explosive>();
            Place(*charge, "dynamite.png", {520, kFloor - 30, 537, kFloor});
            charge->SetDamage(3.0f);
            charge->SetSound1Name("explosion.wav");
            actors.push_back(std::move(charge));
            break;
        }
        default:
            break;
    }
}

void AddOverheadDanger(int level, Actors& actors, int part) {
    switch (level) {
        case 2: {  // a creature pacing the ledge
            auto walker =
                Mover<WalkingCreature>("walker.png", {260, kLedgeTop - 30, 294, kLedgeTop}, 1,
                                       kLedgeLeft, kLedgeRight, 40.0f, 5.0f);
            walker->SetSound1Name("walker.wav");
            actors.push_back(std::move(walker));
            break;
        }
        case 3: {  // a spider over the ledge
            auto spider = Mover<Spider>("spider.bmp", {300, 80, 326, 106}, 2, 80, 300, 40.0f, 5.0f);
            spider->SetSound1Name("spider.wav");
            actors.push_back(std::move(spider));
            break;
        }
        case 4: {  // a diagonal flier high up
            auto d =
                Mover<DiagonalMover>("diagonal.png", {100, 80, 124, 104}, 1, 60, 600, 60.0f, 5.0f);
            d->SetVerticalRange(60, 260);
            d->SetReferenceLength(300);
            d->SetSound1Name("mover_start.wav");
            actors.push_back(std::move(d));
            break;
        }
        case 5: {  // a lift-like mover and a cannon over the room
            auto noisy = Mover<NoisyMover>("noisy_mover.png", {420, 100, 450, 120}, 2, 100, 300,
                                           50.0f, 5.0f, 1.0f);
            noisy->SetSound1Name("mover_start.wav");
            actors.push_back(std::move(noisy));
            auto cannon = Mover<CannonBall>("cannon_ball.bmp", {80, 200, 97, 217}, 1, 80, 240,
                                            160.0f, 5.0f, 0.8f);
            cannon->SetSound1Name("cannon_shot.wav");
            cannon->SetSound2Name("cannon_hit.wav");
            actors.push_back(std::move(cannon));
            break;
        }
        case 6: {  // an eagle over the ledge, under the room's name, whose eggs break on it
            auto eagle = Mover<Eagle>("eagle.png", {260, 176, 320, 216}, 1, kLedgeLeft + 5,
                                      kLedgeRight - 5, 40.0f, 5.0f);
            eagle->SetPeriod(2.5f);
            eagle->SetSound1Name("eagle.wav");
            actors.push_back(std::move(eagle));
            auto egg = std::make_unique<EagleEgg>();
            Place(*egg, "eagle_egg.png", {350, 200, 358, 210});
            egg->SetDamage(13.0f);
            egg->SetSound1Name("eagle_egg.wav");
            actors.push_back(std::move(egg));
            break;
        }
        case 7: {  // a shooter just over the ledge: its bullets burst on it
            auto shooter = std::make_unique<Shooter>();
            Place(*shooter, "shooter.png", {300, 284, 340, 300});
            shooter->SetInterval(2.0f);
            shooter->SetSound1Name("shooter.wav");
            actors.push_back(std::move(shooter));
            break;
        }
        case 8: {  // a mine on a chain over the ledge
            // It blows up 2 s into its 4-second rest; a rest ending within the
            // 1.5 s blast would re-arm it while it still explodes.
            auto mine = Mover<MovingMine>("mine.png", {330, 60, 352, 82}, 2, 60, kLedgeTop, 60.0f,
                                          20.0f, 4.0f);
            mine->SetSound1Name("mine_start.wav");
            mine->SetSound2Name("explosion.wav");
            actors.push_back(std::move(mine));
            break;
        }
        case 9: {  // a piston punching down at the ledge from the ceiling
            auto punch = Mover<PunchTrap>("punch.png", {300, 60, 325, 100}, 0, 60, kLedgeTop - 10,
                                          80.0f, 10.0f, 0.8f);
            punch->SetArmRect({300, 60, 325, 75});
            punch->SetMovingEdge(PunchTrap::kBottom);
            punch->SetSound1Name("punch_move.wav");
            punch->SetSound2Name("punch_stop.wav");
            actors.push_back(std::move(punch));
            break;
        }
        case 10:  // the track widens to the right when the switch is stepped on
            BallOnTrack(actors, part, {100, 150, 134, 184}, 100, 300);
            break;
        case 11: {  // a shimmering column on the ledge
            auto lift = std::make_unique<AnimatedLift>();
            Place(*lift, "animlift.png", {355, kLedgeTop - 60, 385, kLedgeTop});
            lift->SetSound1Name("lift.wav");
            actors.push_back(std::move(lift));
            break;
        }
        case 12:  // opened to the right wall
            BallOnTrack(actors, part, {100, 150, 134, 184}, 100, 300);
            break;
        case 18: {  // the far stop opens, and the ball drops down its shaft
            BallOnTrack(actors, part, {400, 150, 434, 184}, 300, 595);
            // A mouse on the ledge runs into a charge and sets it off.
            auto mouse = Mover<Mouse>("mouse.png", {260, kLedgeTop - 34, 309, kLedgeTop}, 1,
                                      kLedgeLeft, kLedgeRight, 30.0f, 2.0f);
            mouse->SetPauseAtEnds(0);
            actors.push_back(std::move(mouse));
            auto charge = std::make_unique<Explosive>();
            Place(*charge, "dynamite.png", {360, kLedgeTop - 30, 377, kLedgeTop});
            charge->SetDamage(3.0f);
            charge->SetSound1Name("explosion.wav");
            actors.push_back(std::move(charge));
            break;
        }
        case 25: {  // the ball rolls left, drops at the far end and sets off a charge
            auto ball =
                Mover<RollingBall>("bigball.bmp", {400, 150, 434, 184}, 1, 100, 500, 60.0f, 20.0f);
            ball->SetDirection(0);
            ball->SetSound1Name("bigball.wav");
            actors.push_back(std::move(ball));
            auto charge = std::make_unique<Explosive>();
            Place(*charge, "dynamite.png", {160, 297, 177, 327});
            charge->SetSound1Name("explosion.wav");
            actors.push_back(std::move(charge));
            break;
        }
        default:
            break;
    }
}

}  // namespace

void AddDangerObjects(int level, LevelData& data) {
    if (data.parts.empty())
        return;
    // Overhead dangers in the first part, where the rolling balls' track
    // rules look for them; floor dangers in the last, clear of the first
    // room's chest, shelf and save point.
    AddOverheadDanger(level, data.parts[0].actors, 0);
    AddFloorDanger(level, data.parts.back().actors);
}

}  // namespace tavrel
