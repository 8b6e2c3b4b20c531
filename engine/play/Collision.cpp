// Walls and solid objects against the hero and loose objects, support and fall damage.
#include "engine/play/Collision.h"

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/LoadedLevel.h"
#include "engine/MoverSurface.h"
#include "engine/TypeTable.h"
#include "engine/levels/LevelRules.h"
#include "engine/levels/PileFoot.h"
#include "engine/play/PlayState.h"
#include "engine/screens/ScreenHost.h"
#include "objects/holes/Hole.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/terrain/PushBox.h"
#include "platform/FrameTimer.h"

namespace tavrel {

namespace {

namespace ps = PlayerState;
namespace at = ActorType;

// A fall of up to 71 costs nothing; ApplyFallDamage charges for the whole pixels beyond it.
constexpr float kHarmlessFall = 71.0f;
// Both speeds are multiplied by the frame time in ApplyActorGravity. The kSlowFall flag chooses
// this one, whatever the actor's class.
constexpr float kPushBoxFallSpeed = 40.0f;
constexpr float kActorFallSpeed = 60.0f;

// How far the moving rectangle h reaches into the obstacle o, counting both
// edge pixels: the push that takes it out on each side.
struct Overlaps {
    int right;   // push left by it
    int left;    // push right
    int top;     // push down
    int bottom;  // push up
};

// The +1 counts both edge pixels: a right edge at 100 against an obstacle starting at 98 gives 3,
// for columns 98, 99 and 100, and moving left by 3 leaves the edge at 97, just clear. The numbers
// are meaningful only while the two rectangles overlap.
Overlaps Measure(const Rect& h, const Rect& o) {
    return {h.right - o.left + 1, o.right - h.left + 1, o.bottom - h.top + 1, h.bottom - o.top + 1};
}

// The side is named from the mover's point of view: Bottom means its lower edge meets the
// obstacle, so it stands on it.
RectSide SideAgainst(const Actor& a, const Rect& o) {
    return a.GetTouchSide(o.left, o.top, o.right, o.bottom);
}

// The eight touch sides in the five cases every push-out rule tells apart;
// for the sideways cases, the push that takes the mover out sideways
// (dir -1 to the left, +1 to the right) by `sideways` pixels.
enum class Against { None, Top, TopCorner, Beside, BottomCorner, Bottom };
struct SidePush {
    // For None, Top and Bottom, `sideways` and `dir` stay 0; those cases move the mover vertically
    // or not at all.
    Against against;
    int sideways = 0;
    int dir = 0;
};

// Folds left and right into one case with a direction. BottomRight with d.right 5 becomes
// BottomCorner, 5, -1, and the caller's dir * sideways moves the mover 5 pixels to the left.
SidePush Classify(RectSide side, const Overlaps& d) {
    switch (side) {
        case RectSide::Top:
            return {Against::Top};
        case RectSide::TopRight:
            return {Against::TopCorner, d.right, -1};
        case RectSide::Right:
            return {Against::Beside, d.right, -1};
        case RectSide::BottomRight:
            return {Against::BottomCorner, d.right, -1};
        case RectSide::Bottom:
            return {Against::Bottom};
        case RectSide::BottomLeft:
            return {Against::BottomCorner, d.left, 1};
        case RectSide::Left:
            return {Against::Beside, d.left, 1};
        case RectSide::TopLeft:
            return {Against::TopCorner, d.left, 1};
        default:
            return {Against::None};
    }
}

// Corners count as standing, so something that is half over an edge is still held.
bool OnTop(RectSide side) {
    return side == RectSide::Bottom || side == RectSide::BottomRight ||
           side == RectSide::BottomLeft;
}

// A moved actor keeps its size; its rectangle follows its float position.
void PlaceActor(Actor& a, float x, float y) {
    const Rect r = a.GetRect();
    // The rectangle gets whole pixels while the float position keeps the fraction, so small moves
    // add up: from y 100.6 the top is 100, and another 0.6 makes 101.2 and a top of 101.
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    a.SetRect(left, top, left + r.Width(), top + r.Height());
    a.SetPosition(x, y);
}

// An object pushed out of what stops it, the shortest way for its touch side.
// Against a wall a bottom corner on a ledge takes the shallower way out, as
// the hero's does; another object pushes it sideways there.
void PushObjectOut(Actor& mover, const Rect& solid, bool ledge) {
    const Overlaps d = Measure(mover.GetRect(), solid);
    float x = mover.GetX(), y = mover.GetY();
    const SidePush push = Classify(SideAgainst(mover, solid), d);
    switch (push.against) {
        case Against::Top:
            y += static_cast<float>(d.top);
            break;
        case Against::BottomCorner:
            // With d.bottom 2 and 6 pixels sideways, a wall lifts the object by 2, whereas another
            // object moves it 6 to the side. Equal depths go sideways.
            if (ledge && d.bottom < push.sideways) {
                y -= static_cast<float>(d.bottom);
                break;
            }
            // A bottom corner that was not lifted is treated like a side hit.
            [[fallthrough]];
        case Against::TopCorner:
        case Against::Beside:
            x += static_cast<float>(push.dir * push.sideways);
            break;
        case Against::Bottom:
            y -= static_cast<float>(d.bottom);
            break;
        case Against::None:
            break;
    }
    PlaceActor(mover, x, y);
}

}  // namespace

// Finds the next wall the actor overlaps, from list index *position on; a null actor means the
// hero. On a hit *position is that wall's index, and the caller adds one to go on. At the end it
// becomes -1, and the caller has to stop there, because adding one would start the walk over at 0.
// Each call tests the actor's current rectangle, so a push made between calls counts for the walls
// that follow.
int Collision::GetNextWallHit(Rect& out, int* position, Actor* actor) {
    Actor* a = actor ? actor : &hero_;
    if (a && *position >= 0 && level_.part >= 0 && level_.part < kMaxLevelParts) {
        int i = 0;
        for (auto* node = level_.walls[level_.part].GetHead(); node; node = node->GetNext(), ++i) {
            if (i < *position)
                continue;
            const Rect& w = *node->GetData();
            if (a->Intersects(w.left, w.top, w.right, w.bottom)) {
                // The caller gets a copy of the rectangle, so it holds no pointer into the wall
                // list.
                out = w;
                *position = i;
                return 1;
            }
        }
    }
    *position = -1;
    return 0;
}

// The level-24 switch cube's rolling ball meets other actors with its own rectangle.
bool Collision::RollingBallHits(const Actor& asker, const Actor& other) const {
    // Outside the levels with such a cube, or when the asker is another class, the pointer is null
    // and the answer is no. Switch cubes are left out as partners of the ball.
    const SwitchCubeLevel24* cube =
        level_rules::HasRollingBallCube(level_.number) ? As<SwitchCubeLevel24>(asker) : nullptr;
    if (!cube || !cube->IsBallMoving() || other.GetType() == ActorType::SwitchCube)
        return false;
    const Rect b = cube->GetBallRect();
    return other.Intersects(b.left, b.top, b.right, b.bottom) != 0;
}

// The same walk as GetNextWallHit, with the same position rule, over the part's actors. The asker
// itself, hidden actors and empty nodes are skipped. For the rolling cube a hit by either the ball
// or the cube's own rectangle is enough.
Actor* Collision::GetNextActorHit(int* position, Actor* asker) {
    Actor* a = asker ? asker : &hero_;
    if (a && *position >= 0 && level_.part >= 0 && level_.part < kMaxLevelParts) {
        int i = 0;
        for (auto* node = level_.actors[level_.part].GetHead(); node; node = node->GetNext(), ++i) {
            if (i < *position)
                continue;
            Actor* other = node->GetData();
            if (!other || other == a || other->IsHidden())
                continue;
            const Rect r = other->GetRect();
            if (RollingBallHits(*a, *other) || a->Intersects(r.left, r.top, r.right, r.bottom)) {
                *position = i;
                return other;
            }
        }
    }
    *position = -1;
    return nullptr;
}

// Charges the hero for the distance fallen and sets it back to zero, also after a harmless fall,
// so that the next fall is measured afresh.
void Collision::ApplyFallDamage() {
    if (play_.fallDistance > kHarmlessFall && !play_.noFallDamage) {
        const int beyond = static_cast<int>(play_.fallDistance - kHarmlessFall);
        // Each 48 pixels beyond the harmless height cost 100: a fall of 95 is 24 beyond and costs
        // 50, one of 119 costs 100. The cast drops fractions, so 71.5 costs nothing.
        const float damage = static_cast<float>(beyond) * 100.0f / 48.0f;
        if (damage > 0.0f)
            hero_.TakeDamage(damage, nullptr);
    }
    play_.fallDistance = 0.0f;
}

// Puts the hero on his feet from whatever state he was in. Damage is weighed only when he was
// falling and the surface is not a soft one.
void Collision::LandPlayer(int wasFalling, bool fallDamage) {
    hero_.SetState(ps::Walking);
    if (wasFalling && fallDamage)
        ApplyFallDamage();
}

// Takes the hero out of one solid rectangle and changes his state to suit. His state is read once
// at the start, so the cases judge him as he came in, even after `land` or `bumpHead` has changed
// it. Position changes collect in x and y and are applied once at the end; the SolidStop options
// carry the differences between walls and objects.
void Collision::PushPlayerOut(const Rect& solid, const SolidStop& stop) {
    Player& hero = hero_;
    const int s = hero.GetState();
    const Overlaps d = Measure(hero.GetRect(), solid);
    float x = hero.GetX(), y = hero.GetY();
    const SidePush push = Classify(SideAgainst(hero, solid), d);
    const float sideways = static_cast<float>(push.dir * push.sideways);
    const auto land = [&] {
        y -= static_cast<float>(d.bottom);
        LandPlayer(s == ps::Falling, stop.fallDamage);
    };
    const auto bumpHead = [&] {
        // He is moved down in any state, but only a jump feeds the head-bump timer.
        y += static_cast<float>(d.top);
        if (s == ps::Jumping)
            HeadBump();
    };
    switch (push.against) {
        case Against::Top:
            bumpHead();
            break;
        case Against::TopCorner:
            // The shallower way out wins against a ceiling corner in a jump
            // (and, against an object, on a ladder).
            if ((s == ps::Jumping || (stop.ladderUnderCorner && s == ps::OnLadder)) &&
                d.top < push.sideways)
                bumpHead();
            else
                x += sideways;
            break;
        case Against::Beside:
            x += sideways;
            // Something solid at his side takes him off the transporter: one pixel lower and
            // falling.
            if (s == ps::OnTransporter) {
                y += 1.0f;
                hero.SetState(ps::Falling);
            }
            break;
        case Against::BottomCorner:
            // A bottom corner on a ledge: he steps up small ones and lands from a fall.
            if (s == ps::OnTransporter) {
                x += sideways;
                y += 1.0f;
                hero.SetState(ps::Falling);
            } else if (stop.stepUp && (s == ps::Idle || s == ps::Walking) && d.bottom <= 2) {
                y -= static_cast<float>(d.bottom);
            } else if (s == ps::Idle || s == ps::Walking || s == ps::Jumping) {
                x += sideways;
            } else if (s == ps::Falling || s == ps::OnLadder) {
                // Falling with d.bottom 4 and 6 pixels sideways he lands on the ledge; at 6 and 6
                // he slides off beside it. From a ladder the same test applies, but without fall
                // damage.
                if (d.bottom < push.sideways)
                    land();
                else
                    x += sideways;
            } else {
                // In the remaining states he is set on top and walks, with no fall damage.
                hero.SetState(ps::Walking);
                y -= static_cast<float>(d.bottom);
            }
            break;
        case Against::Bottom:
            land();
            break;
        case Against::None:
            break;
    }
    PlacePlayer(x, y);
}

void Collision::CollidePlayerWithWalls() {
    Rect wall;
    // Walls are handled one after another, each against the place the previous push left him in.
    for (int pos = 0; GetNextWallHit(wall, &pos); ++pos)
        PushPlayerOut(wall, {.stepUp = true, .fallDamage = true, .ladderUnderCorner = false});
}

// Objects differ from walls in three ways: he does not step up onto them, a kSoftLanding type
// spares him fall damage, and on a ladder the shallower way out of a top corner applies too.
void Collision::BlockPlayer(Actor& obstacle) {
    PushPlayerOut(obstacle.GetRect(),
                  {.stepUp = false,
                   .fallDamage = !HasTypeFlag(obstacle.GetType(), type_flag::kSoftLanding),
                   .ladderUnderCorner = true});
}

namespace {

// Whether one object the support probe meets holds him up; on the way it
// marks the ladders he may climb down and the ropes, and boards what carries
// him. `side` is taken before the probe touches the object.
bool HoldsHimUp(Actor& a, RectSide side, Player& hero, const Rect& probe, int level,
                PlayState& play) {
    const bool onTop = OnTop(side);
    // Returns true so that a case can write `onTop && board()`: the platform is recorded only if
    // the test before it passed. It stores the platform's left and top as they are at this moment.
    const auto board = [&] {
        const Rect r = a.GetRect();
        play.onPlatform = 1;
        play.platform = &a;
        play.platformLeft = r.left;
        play.platformTop = r.top;
        return true;
    };
    // The type table's row, not the class, chooses the rule, so a new type gets its support from
    // its row.
    switch (TypeRowFor(a.GetType()).heroSupport) {
        case HeroSupport::ClimbOrPlace:
            // Where the level rule applies, an active place does not hold him; otherwise it goes
            // on as a plain climbing object.
            if (const ActionActor* place = As<ActionActor>(a);
                level_rules::ActivePlaceGivesNoSupport(level) && place && place->IsActive()) {
                return false;
            }
            [[fallthrough]];
        case HeroSupport::Climb:
            if (!onTop)
                return false;
            play.climbSupport = 1;
            return true;
        case HeroSupport::Rope:
            // A rope is only noted; it does not count as ground.
            play.onRope = 1;
            return false;
        case HeroSupport::Board:
            return onTop && board();
        case HeroSupport::BoardAlways:
            return board();
        case HeroSupport::MotorMover:
            // Where a surface is defined for this mover, he has to stand on that surface and is
            // then boarded. Without one, being on top holds him but does not board him.
            if (const auto surface = MoverSurface(level, a.GetRect()))
                return StandsOnMoverSurface(hero, *surface) && board();
            return onTop;
        case HeroSupport::HoleFloor:
            // An open hole of the "hole2.png" kind is no floor.
            if (const Hole* hole = As<Hole>(a); hole && hole->IsSecondKind() && !hole->IsClosed())
                return false;
            // Corners are not enough here, unlike with OnTop, and the hole is touched only when he
            // stands squarely on it.
            if (side != RectSide::Bottom)
                return false;
            a.Touch(&hero, nullptr);
            return true;
        case HeroSupport::Always:
            return true;
        case HeroSupport::OnTop:
            return onTop;
        case HeroSupport::GravelPile: {
            // Only while it stands: a dug-away pile holds nobody.
            if (const ActionActor* heap = As<ActionActor>(a); !heap || !heap->IsActive())
                return false;
            // In level 7 the foot's top is 361: a probe bottom of 361 is held, 360 is not. A level
            // without an entry in the table gets no support from its pile.
            const PileFoot* pile = PileFootOf(level);
            return pile && probe.bottom >= pile->foot.top;
        }
        case HeroSupport::SwitchedOnTop: {
            const ActionActor* toggle = As<ActionActor>(a);
            return toggle && toggle->GetSwitchState() == 1 && onTop;
        }
        case HeroSupport::None:
            break;
    }
    return false;
}

}  // namespace

// Finds out whether the idle or walking hero has ground under him by moving him down one pixel,
// looking at what he meets and putting him back. climbSupport is cleared before the state test, so
// it does not linger from an earlier frame while he jumps or falls.
void Collision::CheckPlayerSupport() {
    play_.climbSupport = 0;
    Player& hero = hero_;
    if (hero.GetState() != ps::Idle && hero.GetState() != ps::Walking)
        return;
    const Rect saved = hero.GetRect();
    const float sx = hero.GetX(), sy = hero.GetY();
    // Standing on something he only adjoins it: a bottom edge of 200 above a floor starting at 201
    // does not overlap until this pixel is added.
    PlacePlayer(sx, sy + 1.0f);
    const Rect probe = hero.GetRect();

    Rect wall;
    int wallPos = 0;
    // One wall is enough, so the walls are not walked through. The actors below are, even when he
    // is already supported, because HoldsHimUp also notes ladders, ropes and platforms.
    bool supported = GetNextWallHit(wall, &wallPos) != 0;
    for (int pos = 0;; ++pos) {
        Actor* a = GetNextActorHit(&pos);
        if (!a)
            break;
        if (a->IsHidden())
            continue;
        // Measured from the probe position, and before Touch gets a chance to change either of the
        // two.
        const RectSide side = SideAgainst(hero, a->GetRect());
        if (TypeRowFor(a->GetType()).flags & type_flag::kTouchedBySupportProbe)
            a->Touch(&hero, &timer_);
        if (HoldsHimUp(*a, side, hero, probe, level_.number, play_))
            supported = true;
    }
    // Reaching past the level's bounds counts as support, so he does not start to fall at the
    // edge.
    if (hero.GetOutsideSide(level_.bounds.left, level_.bounds.top, level_.bounds.right,
                            level_.bounds.bottom) != RectSide::None) {
        supported = true;
    }
    if (!supported) {
        // A platform he is recorded on may still hold him when the probe finds nothing, if its
        // type has kHoldsRider or its motion axis or direction is one of those tested here.
        const bool held =
            play_.onPlatform && play_.platform &&
            (HasTypeFlag(play_.platform->GetType(), type_flag::kHoldsRider) ||
             play_.platform->GetMotionAxis() == 2 || play_.platform->GetDirection() == 1);
        if (!held)
            hero.SetState(ps::Falling);
    }
    // The probe must not shift him. This also undoes any move that a Touch made to him during the
    // walk, while a change to Falling remains.
    hero.SetRect(saved.left, saved.top, saved.right, saved.bottom);
    hero.SetPosition(sx, sy);
}

// Probes one pixel below a loose object, as CheckPlayerSupport does for the hero, but then moves
// it down itself if nothing holds it. Only the rectangle is shifted for the probe; the float
// position stays put until the outcome is known.
void Collision::ApplyActorGravity(Actor& actor) {
    const Rect saved = actor.GetRect();
    const float sx = actor.GetX(), sy = actor.GetY();
    actor.SetRect(saved.left, saved.top + 1, saved.right, saved.bottom + 1);
    Rect wall;
    int wallPos = 0;
    bool supported = GetNextWallHit(wall, &wallPos, &actor) != 0;
    for (int pos = 0;; ++pos) {
        Actor* other = GetNextActorHit(&pos, &actor);
        if (!other)
            break;
        if (other->IsHidden())
            continue;
        const RectSide side = SideAgainst(actor, other->GetRect());
        const bool onTop = OnTop(side);
        switch (TypeRowFor(other->GetType()).actorSupport) {
            case ActorSupport::MotorMover:
                // In the levels with this rule a box standing squarely on the mover activates it,
                // on each call while it rests there. A corner does not activate it, though the
                // fallthrough still lets it hold the box up.
                if (level_rules::PushBoxStartsMover(level_.number) &&
                    actor.GetType() == at::PushBox && side == RectSide::Bottom) {
                    other->Activate(&actor);
                }
                [[fallthrough]];
            case ActorSupport::OnTop:
                if (onTop)
                    supported = true;
                break;
            case ActorSupport::HoleFloor:
                // Only a square hit counts, so a box with just a corner over the hole's floor is
                // not held by it.
                if (side == RectSide::Bottom)
                    supported = true;
                break;
            case ActorSupport::OnTopInLevels23And24:
                if (level_rules::InLevels23And24(level_.number) && onTop)
                    supported = true;
                break;
            case ActorSupport::None:
                break;
        }
    }
    if (actor.GetOutsideSide(level_.bounds.left, level_.bounds.top, level_.bounds.right,
                             level_.bounds.bottom) != RectSide::None) {
        // Outside the level's bounds an object stays at its height instead of falling on.
        supported = true;
    }
    PushBox* box = As<PushBox>(actor);
    if (!supported) {
        if (box)
            box->SetFalling(1);
        const float speed = HasTypeFlag(actor.GetType(), type_flag::kSlowFall) ? kPushBoxFallSpeed
                                                                               : kActorFallSpeed;
        // The fall starts from the saved position, and the probe's pixel is part of the move. With
        // a frame time of 0.05 a slow faller drops 1 + 2 = 3 pixels, another object 1 + 3 = 4.
        PlaceActor(actor, sx, sy + 1.0f + speed * timer_.GetFrameTime());
    } else {
        actor.SetRect(saved.left, saved.top, saved.right, saved.bottom);
        actor.SetPosition(sx, sy);
        // A box that was falling has landed: one landing sound.
        if (box && box->IsFalling()) {
            // The flag stays set through the whole fall, so clearing it here limits the sound
            // request to the first supported frame.
            box->SetFalling(0);
            box->SetSound1Request(1);
        }
    }
}

// Passes `ledge` as true, so a bottom corner may be lifted onto a wall's edge when that is the
// shorter way.
void Collision::CollideActorWithWalls(Actor& actor) {
    Rect wall;
    for (int pos = 0; GetNextWallHit(wall, &pos, &actor); ++pos)
        PushObjectOut(actor, wall, true);
}

// Serves two kinds of actor: loose objects, which are pushed out of what they meet, and touch
// switches, which stay in place and are pressed or released. The actor's own kTouchSwitch flag
// decides which one it is.
void Collision::CollideActorWithActors(Actor& actor) {
    const uint32_t own = TypeRowFor(actor.GetType()).flags;
    const bool trigger = (own & type_flag::kTouchSwitch) != 0;
    ActionActor* touchSwitch = trigger ? As<ActionActor>(actor) : nullptr;
    for (int pos = 0;; ++pos) {
        Actor* other = GetNextActorHit(&pos, &actor);
        if (!other)
            break;
        // Touched before the push, while the two still overlap.
        if (own & type_flag::kTouchesWhatItMeets)
            actor.Touch(other, nullptr);
        bool pushed = false;
        // A touch switch under a box or a ball: switched off, asking switches it on.
        auto pressTrigger = [&]() {
            if (!touchSwitch)
                return;
            ActionActor& t = *touchSwitch;
            // The switch must have no menu and no action of its own. Testing for state 0 keeps one
            // that is already on from telling its targets again while something rests on it.
            if (t.GetMenuID() == 0 && t.GetSwitchState() == 0 && t.GetMenuAction() == 0) {
                host_.ActivateTargets(&actor);
            }
        };
        const uint32_t flags = TypeRowFor(other->GetType()).flags;
        // The first flag that matches decides; an object with kPushesOut does not get to the level
        // rules below, even if the actor is a switch it cannot press.
        if (flags & type_flag::kPushesOut) {
            if (!trigger) {
                PushObjectOut(actor, other->GetRect(), false);
                pushed = true;
            } else if (flags & type_flag::kPressesSwitch) {
                pressTrigger();
            }
        } else if (flags & type_flag::kPressesSwitchInLevel19) {
            if (level_rules::PressesSwitchesInLevel19(level_.number, level_.part))
                pressTrigger();
        } else if (flags & type_flag::kPushesBoxInLevels23And24) {
            if (level_rules::InLevels23And24(level_.number) && actor.GetType() == at::PushBox) {
                PushObjectOut(actor, other->GetRect(), false);
                pushed = true;
            }
        }
        // Without a push the rectangle is still brought back in line with the float position.
        if (!pushed)
            PlaceActor(actor, actor.GetX(), actor.GetY());
    }
    if (!touchSwitch)
        return;
    ActionActor& t = *touchSwitch;
    // Release applies to a switch that is on, has no menu and is not a one-shot; a one-shot stays
    // as it is.
    if (t.GetMenuID() != 0 || t.IsOneShot() || t.GetSwitchState() != 1)
        return;
    int pos = 0;
    // Any visible actor overlapping the switch keeps it on, including one whose flags could not
    // have pressed it. The hero is tested separately because this walk covers only the part's
    // actor list.
    if (GetNextActorHit(&pos, &actor))
        return;
    const Rect r = actor.GetRect();
    if (hero_.Intersects(r.left, r.top, r.right, r.bottom))
        return;
    // Released: it switches back and tells its targets again.
    actor.Activate(nullptr);
    // The targets are told after the switch's own Activate, so they are called with its new state
    // in place.
    host_.ActivateTargets(&actor);
}

// Unlike PlaceActor, this gives the rectangle the fixed hero size instead of keeping the one it
// has. Fractions stay in the float position.
void Collision::PlacePlayer(float x, float y) {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    hero_.SetRect(left, top, left + Player::kWidth, top + Player::kHeight);
    hero_.SetPosition(x, y);
}

// Lets a jumping hero press against a ceiling for a while before he falls. With a frame time of
// 0.05 each call adds 0.25: twelve calls make 3.0, which is not yet enough, and the thirteenth
// drops him. It runs once per solid he bumps, so two ceilings in one frame count twice.
void Collision::HeadBump() {
    play_.headBumpTimer += 5.0f * timer_.GetFrameTime();
    if (play_.headBumpTimer > 3.0f) {
        hero_.SetState(ps::Falling);
        play_.headBumpTimer = 0.0f;
    }
}

}  // namespace tavrel
