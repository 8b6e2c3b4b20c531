// The touch rules of hazards: active ones hurt the hero, some push him back.
#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/touch/TouchRules.h"

namespace tavrel {
namespace {

namespace at = ActorType;
namespace ps = PlayerState;

constexpr float kCrushDamage = 100.0f;

// Against the punch trap's corner: a jump or a fall goes over or under it the
// shallower way, a climber is pushed down, and anyone else is pushed aside
// when the arm is drawing back or the side is the shallower way out; else he
// stays and is hurt. `sideways` is the overlap on that side, `dir` the push.
bool PunchCorner(TouchTurn& turn, int sideways, int dir) {
    const float push = static_cast<float>(dir * sideways);
    switch (turn.heroState) {
        case ps::Jumping:
        case ps::Falling:
            if (turn.dyT < sideways) {
                turn.y += static_cast<float>(turn.dyT);
                if (turn.heroState == ps::Jumping)
                    turn.heroState = ps::Falling;
            } else {
                turn.x += push;
            }
            return false;
        case ps::OnLadder:
            turn.y += static_cast<float>(turn.dyT);
            return false;
        default:
            if (turn.object.GetDirection() == 0 || sideways < turn.dyT) {
                turn.x += push;
                return false;
            }
            return true;
    }
}

// The punch trap pushes him out; true when he is hurt as well.
bool PunchBack(TouchTurn& turn, Player& hero) {
    const int before = turn.heroState;
    bool hurt = true;
    switch (turn.side) {
        case RectSide::Top:  // the trap over his head
            turn.y += static_cast<float>(turn.dyT);
            if (before == ps::Jumping)
                turn.heroState = ps::Falling;
            hurt = before != ps::Jumping && before != ps::OnLadder;
            break;
        case RectSide::TopRight:
            hurt = PunchCorner(turn, turn.dxR, -1);
            break;
        case RectSide::TopLeft:
            hurt = PunchCorner(turn, turn.dxL, 1);
            break;
        case RectSide::Right:
            turn.x -= static_cast<float>(turn.dxR);
            hurt = false;
            break;
        case RectSide::Left:
            turn.x += static_cast<float>(turn.dxL);
            hurt = false;
            break;
        default:
            break;
    }
    // A jump stopped by the trap becomes a fall.
    if (turn.heroState != before)
        hero.SetState(turn.heroState);
    return hurt;
}

// A ball rolling into him: he is blocked, and crushed for each thing that
// leaves him no room (a wall, the play area's edge, a door), which spares him
// the ball's own touch.
bool CrushTests(PlayContext& play) {
    Player& hero = play.hero;
    bool hurt = true;
    Rect wall;
    int pos = 0;
    if (play.collision.GetNextWallHit(wall, &pos)) {
        hero.TakeDamage(kCrushDamage, nullptr);
        hurt = false;
    }
    const Rect& b = play.levelBounds;
    if (hero.GetOutsideSide(b.left, b.top, b.right, b.bottom) != RectSide::None) {
        hero.TakeDamage(kCrushDamage, nullptr);
        hurt = false;
    }
    pos = 0;
    while (pos != -1) {
        Actor* other = play.collision.GetNextActorHit(&pos);
        if (!other)
            break;
        if (other->GetType() == at::Door) {
            hero.TakeDamage(kCrushDamage, nullptr);
            hurt = false;
            break;
        }
        ++pos;
    }
    return hurt;
}

// Developer key I keeps his energy against every hazard but these.
bool KeepsEnergyAgainst(int type) {
    return type != at::PunchTrap && type != at::AnimatedLift && type != at::Hazard &&
           type != at::Fire;
}

}  // namespace

void TouchHazard(TouchTurn& turn, PlayContext& play) {
    Player& hero = play.hero;
    bool hurt = true;
    if (turn.type == at::PunchTrap) {
        hurt = PunchBack(turn, hero);
    } else if (turn.type == at::RollingBall || turn.type == at::BigBall) {
        Block(turn, play);
        hurt = CrushTests(play);
    }
    if (!hurt)
        return;
    const float energy = hero.GetEnergy();
    turn.object.Touch(&hero, play.engine.GetFrameTimer());
    if (play.state.keepEnergy && KeepsEnergyAgainst(turn.type)) {
        hero.SetEnergy(energy);
        hero.SetDead(0);
    }
}

}  // namespace tavrel
