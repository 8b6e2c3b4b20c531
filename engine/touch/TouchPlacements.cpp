// The placements the touch rules share.
#include "actors/ActionActor.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/touch/TouchRules.h"

namespace tavrel {

bool OnHisRight(RectSide s) {
    return s == RectSide::TopRight || s == RectSide::Right || s == RectSide::BottomRight;
}

bool OnHisLeft(RectSide s) {
    return s == RectSide::BottomLeft || s == RectSide::Left || s == RectSide::TopLeft;
}

// Callers offer the object first, as TouchDoor does: walking away then undoes that offer, while
// the reverse order would leave it standing. On any side but his left or right nothing changes.
void PlaceBeside(TouchTurn& turn, PlayContext& play) {
    const bool moving = turn.heroState != PlayerState::Idle;
    const int facing = play.hero.GetFacing();
    if (OnHisRight(turn.side)) {
        // Walking away from it lets go of it; otherwise he stays touching it.
        if (moving && facing == 1) {
            // With the object's left edge at 100 he goes to 82, one pixel farther off than the 83
            // that keeps him touching it.
            turn.x = static_cast<float>(turn.obj.left - 18);
            ReleaseObject(play);
        } else {
            turn.x = static_cast<float>(turn.obj.left - 17);
        }
    } else if (OnHisLeft(turn.side)) {
        if (moving && facing == 0) {
            turn.x = static_cast<float>(turn.obj.right + 1);
            ReleaseObject(play);
        } else {
            turn.x = static_cast<float>(turn.obj.right);
        }
    }
}

// Sets only the height, so callers choose his state themselves; a top of 200 gives y 169.
void StandOn(TouchTurn& turn) {
    turn.y = static_cast<float>(turn.obj.top - 31);
}

// Keeps one platform with its current corner, so a later call replaces the earlier one.
void Ride(Actor& platform, PlayContext& play) {
    const Rect o = platform.GetRect();
    play.state.onPlatform = 1;
    play.state.platform = &platform;
    play.state.platformLeft = o.left;
    play.state.platformTop = o.top;
}

void Block(TouchTurn& turn, PlayContext& play) {
    play.collision.BlockPlayer(turn.object);
    turn.writeBack = 0;
}

// A null menu requests the game's exit, so TouchMotorMover checks for one before calling.
void OfferObject(ActionActor& object, std::string_view missingMenu, PlayContext& play) {
    play.state.currentActor = &object;
    play.state.currentMenu = object.GetMenu();
    if (!play.state.currentMenu)
        play.engine.RequestExit(missingMenu);
}

void ReleaseObject(PlayContext& play) {
    play.state.currentActor = nullptr;
    play.state.currentMenu = nullptr;
}

}  // namespace tavrel
