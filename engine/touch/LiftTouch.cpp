// The touch rules of lifts and transporters. He stands on a lift, rides one
// that goes down, bumps into it from below and beside; a lift that would crush
// him against a wall or come down on his head is sent back and hurts him a
// little. He hangs from a transporter that reaches his head.
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/levels/LevelRules.h"
#include "engine/touch/TouchRules.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/Transporter.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr float kCrushDamage = 1.0f;

// Where a lift sent back goes: just clear of the hero as he stood at the start
// of the turn, keeping its size.
enum class Back { OverHead, UnderFeet, ToRight, ToLeft };

// The lift reverses clear of him and costs him a little energy.
void SendBack(Back where, const TouchTurn& turn, PlayContext& play) {
    const Rect& h = turn.hero;
    const Rect& o = turn.obj;
    const int w = o.Width(), height = o.Height();
    Rect r;
    switch (where) {
        case Back::OverHead:
            r = {o.left, h.top - 1 - height, o.right, h.top - 1};
            break;
        case Back::UnderFeet:
            r = {o.left, h.bottom + 1, o.right, h.bottom + 1 + height};
            break;
        case Back::ToRight:
            r = {h.right + 1, o.top, h.right + 1 + w, o.bottom};
            break;
        case Back::ToLeft:
            r = {h.left - 1 - w, o.top, h.left - 1, o.bottom};
            break;
    }
    Actor& lift = turn.object;
    lift.SetRect(r.left, r.top, r.right, r.bottom);
    lift.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    lift.ToggleDirection();
    play.hero.TakeDamage(kCrushDamage, &lift);
}

// Blocked by the lift, does he touch a wall? Then the lift is crushing him
// and he stays where the block put him; if not, his rectangle goes back to
// where the turn found him (a state the block set stays).
bool Crushed(const TouchTurn& turn, PlayContext& play) {
    play.collision.BlockPlayer(turn.object);
    Rect wall;
    int position = 0;
    if (play.collision.GetNextWallHit(wall, &position))
        return true;
    const Rect& h = turn.hero;
    play.hero.SetRect(h.left, h.top, h.right, h.bottom);
    return false;
}

// A crushing lift goes back to the given side; true when it did.
bool SentBackIfCrushed(Back where, TouchTurn& turn, PlayContext& play) {
    if (!Crushed(turn, play))
        return false;
    SendBack(where, turn, play);
    turn.writeBack = 0;
    return true;
}

// What a lift's touch turn knows of the lift and of the side he meets it by.
struct LiftHit {
    Lift& lift;
    bool vertical;
    bool horizontal;
    bool moving;
    int s;  // his state as the turn began
    int dx;
    float push;    // his way out sideways by the overlap
    float beside;  // his left edge just beside the lift
    Back aside;
};

// Equal overlaps push him aside or block him; down only where the vertical
// overlap is strictly less.
void TouchTopCorner(const LiftHit& l, TouchTurn& turn, PlayContext& play) {
    if (l.horizontal && l.moving && SentBackIfCrushed(l.aside, turn, play))
        return;
    if (l.s == ps::Jumping) {
        if (turn.dyT < l.dx) {
            turn.y += static_cast<float>(turn.dyT);
            play.hero.SetState(ps::Falling);
        } else {
            turn.x += l.push;
        }
    } else if (l.s == ps::Falling) {
        turn.x += l.push;
    } else if (l.s == ps::OnLadder) {
        turn.y += static_cast<float>(turn.dyT);
    } else if (l.dx <= turn.dyT || !l.vertical || !l.moving) {
        Block(turn, play);
    } else {
        SendBack(Back::OverHead, turn, play);
    }
}

void TouchBottomCorner(const LiftHit& l, TouchTurn& turn, PlayContext& play) {
    Player& hero = play.hero;
    const bool airborne = l.s == ps::Falling || l.s == ps::Jumping;
    if (l.s == ps::Idle || l.s == ps::Walking) {
        turn.x += l.push;
    } else if (airborne && turn.dyB < l.dx) {
        // He lands on its corner.
        turn.y -= static_cast<float>(turn.dyB);
        hero.SetState(ps::Walking);
        if (l.s == ps::Falling)
            play.collision.ApplyFallDamage();
        if (l.vertical && l.lift.GetDirection() == 1) {
            Ride(l.lift, play);
        } else if (l.vertical && l.moving && Crushed(turn, play)) {
            SendBack(Back::UnderFeet, turn, play);
            const Rect& h = turn.hero;
            hero.SetRect(h.left, h.top, h.right, h.bottom);
            turn.writeBack = 0;
        }
    } else if (airborne) {
        if (l.vertical) {
            turn.x += l.push;
        } else if (!l.moving) {
            Block(turn, play);
        } else if (!SentBackIfCrushed(l.aside, turn, play)) {
            turn.x = l.beside;
        }
    } else {
        hero.SetState(ps::Walking);
        turn.y -= static_cast<float>(turn.dyB);
    }
}

}  // namespace

void TouchLift(TouchTurn& turn, PlayContext& play) {
    Player& hero = play.hero;
    Lift* lift = As<Lift>(turn.object);
    if (!lift)
        return;
    const Rect& o = turn.obj;
    const bool right = OnHisRight(turn.side);
    const int dx = right ? turn.dxR : turn.dxL;
    const LiftHit l{.lift = *lift,
                    .vertical = lift->GetMotionAxis() == 2,
                    .horizontal = lift->GetMotionAxis() == 1,
                    .moving = !lift->IsPaused(),
                    .s = turn.heroState,
                    .dx = dx,
                    .push = right ? -static_cast<float>(dx) : static_cast<float>(dx),
                    .beside = static_cast<float>(right ? o.left - 18 : o.right + 1),
                    .aside = right ? Back::ToRight : Back::ToLeft};

    switch (turn.side) {
        case RectSide::Top:  // the lift over his head
            if (l.s == ps::Jumping || l.s == ps::OnLadder) {
                hero.SetState(ps::Falling);
                turn.y = static_cast<float>(o.bottom + 1);
            } else if (l.vertical && l.moving) {
                SendBack(Back::OverHead, turn, play);
            } else {
                Block(turn, play);
            }
            break;
        case RectSide::TopRight:
        case RectSide::TopLeft:
            TouchTopCorner(l, turn, play);
            break;
        case RectSide::Right:
        case RectSide::Left:
            if (l.vertical) {
                turn.x = l.beside;
            } else if (!l.moving) {
                Block(turn, play);
            } else if (!SentBackIfCrushed(l.aside, turn, play)) {
                turn.x = l.beside;
            }
            break;
        case RectSide::BottomRight:
        case RectSide::BottomLeft:
            TouchBottomCorner(l, turn, play);
            break;
        case RectSide::Bottom:  // he stands on it
            if (l.s == ps::Falling)
                play.collision.ApplyFallDamage();
            if (l.vertical && lift->GetDirection() == 1)
                Ride(*lift, play);
            hero.SetState(ps::Walking);
            StandOn(turn);
            break;
        default:
            break;
    }
}

void TouchTransporter(TouchTurn& turn, PlayContext& play) {
    Player& hero = play.hero;
    Transporter* carrier = As<Transporter>(turn.object);
    if (!carrier)
        return;
    const Rect& o = turn.obj;
    if (turn.side == RectSide::Top)
        hero.SetState(ps::OnTransporter);
    if (turn.heroState == ps::OnTransporter) {
        // Centred under it, his top on its bottom edge, so he keeps touching it.
        turn.x = static_cast<float>(o.left) + static_cast<float>(o.Width() - Player::kWidth) / 2.0f;
        turn.y = static_cast<float>(o.bottom);
        if (level_rules::CarrierStartsWhenHung(play.level) && !carrier->IsEnabled())
            carrier->SetEnabled(1);
    } else if (turn.side == RectSide::TopRight || turn.side == RectSide::TopLeft) {
        const int dx = turn.side == RectSide::TopRight ? turn.dxR : turn.dxL;
        if (dx > turn.dyT) {
            turn.y += static_cast<float>(turn.dyT);
            hero.SetState(ps::Falling);
        } else {
            turn.x +=
                turn.side == RectSide::TopRight ? -static_cast<float>(dx) : static_cast<float>(dx);
        }
    }
}

}  // namespace tavrel
