// The hero against the objects of the current part: once per play frame,
// after the walls, every visible object he touches in list order gets the
// rule of its type from the type table.
#include "actors/Hazard.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/PlayContext.h"
#include "engine/TouchTurn.h"
#include "engine/TypeTable.h"

namespace tavrel {

PlayContext GameEngine::MakePlayContext() {
    return PlayContext{.engine = *this,
                       .hero = *m_pPlayer,
                       .state = play_,
                       .level = level_.number,
                       .part = level_.part,
                       .soundOn = services_.IsSoundOn(),
                       .levelBounds = level_.bounds,
                       .selectSound = shared_.selectSound};
}

void GameEngine::CollidePlayerWithActors() {
    Player& hero = *m_pPlayer;
    play_.onRope = 0;
    play_.onLadder = 0;
    play_.currentActor = nullptr;
    PlayContext play = MakePlayContext();
    int position = 0;
    while (position != -1) {
        const int heroState = hero.GetState();
        Actor* object = GetNextActorHit(&position);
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
    AfterTouchPass();
}

void GameEngine::AfterTouchPass() {
    Player& hero = *m_pPlayer;
    const int state = hero.GetState();
    if ((state == PlayerState::OnLadder && !play_.onLadder) ||
        (state == PlayerState::OnRope && !play_.onRope))
        hero.SetState(PlayerState::Walking);

    // He keeps pushing only while something lies one pixel ahead of him.
    if (hero.IsPushing()) {
        const Rect r = hero.GetRect();
        const int step = hero.GetFacing() == 1 ? -1 : 1;
        hero.SetRect(r.left + step, r.top, r.right + step, r.bottom);
        int position = 0;
        if (!GetNextActorHit(&position))
            hero.SetPushedObject(0);
        hero.SetRect(r.left, r.top, r.right, r.bottom);
    }

    // A touch switch acts when he steps off it.
    if (play_.lastTouchSwitch) {
        const Rect r = hero.GetRect();
        if (!play_.lastTouchSwitch->Intersects(r.left, r.top, r.right, r.bottom)) {
            if (play_.lastTouchSwitch->Activate(&hero) == 1)
                ActivateTargets(play_.lastTouchSwitch);
            play_.lastTouchSwitch = nullptr;
        }
    }
}

}  // namespace tavrel
