// The hero against the objects of the current part: once per play frame,
// after the walls, every visible object he touches in list order gets the
// rule of its type from the type table.
#include "engine/play/TouchPass.h"

#include "actors/Hazard.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/PlayContext.h"
#include "engine/TouchTurn.h"
#include "engine/TypeTable.h"
#include "engine/play/MakePlayContext.h"

namespace tavrel {

void TouchPass::Run() {
    GameEngine& engine = engine_;
    PlayState& state = engine.play_;
    Player& hero = *engine.m_pPlayer;
    state.onRope = 0;
    state.onLadder = 0;
    state.currentActor = nullptr;
    PlayContext play = MakePlayContext(engine);
    int position = 0;
    while (position != -1) {
        const int heroState = hero.GetState();
        Actor* object = play.collision.GetNextActorHit(&position);
        if (!object)
            break;
        const Rect h = hero.GetRect();
        const Rect o = object->GetRect();
        TouchTurn turn{*object,
                       object->GetType(),
                       h,
                       o,
                       hero.GetX(),
                       hero.GetY(),
                       hero.GetTouchSide(o.left, o.top, o.right, o.bottom),
                       h.right - o.left + 1,
                       o.right - h.left + 1,
                       o.bottom - h.top + 1,
                       h.bottom - o.top + 1,
                       heroState,
                       1,
                       false,
                       position};
        // An active hazard hurts by the hazard rule whatever its type.
        const Hazard* hazard = As<Hazard>(object);
        const bool hurting = hazard && hazard->IsActive();
        const TouchRule rule = hurting ? kHazardTouchRule : TypeRowFor(turn.type).touch;
        if (rule)
            rule(turn, play);
        if (turn.endPass)
            return;
        if (turn.writeBack) {
            hero.SetRect(static_cast<int>(turn.x), static_cast<int>(turn.y),
                         static_cast<int>(turn.x) + Player::kWidth,
                         static_cast<int>(turn.y) + Player::kHeight);
            hero.SetPosition(turn.x, turn.y);
        }
        if (position != -1)
            ++position;
    }
    After();
}

void TouchPass::After() {
    GameEngine& engine = engine_;
    PlayState& play = engine.play_;
    Player& hero = *engine.m_pPlayer;
    const int state = hero.GetState();
    if ((state == PlayerState::OnLadder && !play.onLadder) ||
        (state == PlayerState::OnRope && !play.onRope))
        hero.SetState(PlayerState::Walking);

    // He keeps pushing only while something lies one pixel ahead of him.
    if (hero.IsPushing()) {
        const Rect r = hero.GetRect();
        const int step = hero.GetFacing() == 1 ? -1 : 1;
        hero.SetRect(r.left + step, r.top, r.right + step, r.bottom);
        int position = 0;
        if (!engine.GetCollision().GetNextActorHit(&position))
            hero.SetPushedObject(0);
        hero.SetRect(r.left, r.top, r.right, r.bottom);
    }

    // A touch switch acts when he steps off it.
    if (play.lastTouchSwitch) {
        const Rect r = hero.GetRect();
        if (!play.lastTouchSwitch->Intersects(r.left, r.top, r.right, r.bottom)) {
            if (play.lastTouchSwitch->Activate(&hero) == 1)
                engine.ActivateTargets(play.lastTouchSwitch);
            play.lastTouchSwitch = nullptr;
        }
    }
}

}  // namespace tavrel
