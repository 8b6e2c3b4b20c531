// The touch rules of doors, ladders and ropes: doors stop the hero or offer
// their menus, ladders and ropes let the play frame's up and down keys climb.
#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/levels/LevelRules.h"
#include "engine/touch/TouchRules.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/doors/DoorEx.h"
#include "platform/Log.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

// His top edge, or one of its corners, is inside the object.
bool OnHisHead(RectSide s) {
    return s == RectSide::Top || s == RectSide::TopRight || s == RectSide::TopLeft;
}

bool WhollyInside(const TouchTurn& turn, PlayContext& play) {
    const Rect& o = turn.obj;
    return play.hero.GetOutsideSide(o.left, o.top, o.right, o.bottom) == RectSide::None;
}

}  // namespace

void TouchDoor(TouchTurn& turn, PlayContext& play) {
    // The developer key W walks him through every door.
    if (play.state.doorPass)
        return;
    ActionActor* door = As<ActionActor>(turn.object);
    if (!door)
        return;
    // An open barrier lets him by.
    if (turn.type == ActorType::Barrier && !door->IsActive())
        return;
    if (door->GetMenuID() != 0 && door->IsActive()) {
        if (OnHisRight(turn.side) || OnHisLeft(turn.side)) {
            OfferObject(*door, "Menu not found", play);
            PlaceBeside(turn, play);
        } else if (Log* log = play.engine.GetLog()) {
            log->Write("Unhandled collision with: DOOR, DOOREX, DOOREXPLOSION.\n");
        }
        return;
    }
    // Level 19's door comes down on the head of a hero standing or walking under it.
    if (const DoorEx* ex = As<DoorEx>(turn.object);
        ex && level_rules::DoorFallsOnHead(play.level)) {
        const bool afoot = turn.heroState == ps::Idle || turn.heroState == ps::Walking;
        if (afoot && OnHisHead(turn.side) && !ex->IsOpen()) {
            play.hero.TakeDamage(100.0f, &turn.object);
            return;
        }
    }
    Block(turn, play);
}

void TouchLadder(TouchTurn& turn, PlayContext& play) {
    // Standing on its top, or wholly on it. Each ladder decides afresh, so of
    // two the later in the list has the last word.
    if (turn.side == RectSide::Bottom || WhollyInside(turn, play)) {
        play.state.onLadder = 1;
        return;
    }
    play.state.onLadder = 0;
    if (turn.heroState == ps::OnLadder)
        play.hero.SetState(ps::Walking);
}

void TouchLadderPlace(TouchTurn& turn, PlayContext& play) {
    // Until its ladder is set up the place only offers its menu.
    if (LadderPlace* place = As<LadderPlace>(turn.object); place && place->IsActive()) {
        OfferObject(*place, "Menu not found", play);
        return;
    }
    TouchLadder(turn, play);
}

void TouchRope(TouchTurn& turn, PlayContext& play) {
    play.state.onRope = 1;
    const Rect& h = turn.hero;
    const Rect& o = turn.obj;
    if (turn.heroState == ps::OnRope) {
        // He hangs beside the rope, never above its top.
        turn.x = static_cast<float>(play.hero.GetFacing() == 1 ? o.left - 3
                                                               : o.right + 3 - Player::kWidth);
        if (h.top < o.top)
            turn.y = static_cast<float>(o.top);
        return;
    }
    // He takes it only from below its top, with the rope inside his body.
    if (h.top < o.top || o.left <= h.left || o.left >= h.right - 5)
        play.state.onRope = 0;
}

}  // namespace tavrel
