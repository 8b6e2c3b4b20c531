// The hero against the objects of the current part: once per play frame,
// after the walls, every visible object he touches in list order gets the
// rule of its type.
#include <array>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "actors/TeleportDest.h"
#include "engine/GameEngine.h"
#include "engine/TouchTurn.h"
#include "platform/PackFile.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace gs = game_state;

using Rules = std::array<GameEngine::TouchRule, ActorType::Last + 1>;

// The objects the hero operates through their menus.
constexpr int kUsableTypes[] = {10, 24, 31, 42, 44, 48, 53, 54, 55, 62,
                                63, 64, 65, 66, 72, 74, 75, 77, 78};

}  // namespace

// Types without a row have no rule: the hero passes them and only the
// write-back runs. The rows of lifts, climbing, solid objects, hazards and
// usable objects join here with their classes.
const GameEngine::TouchRule GameEngine::kHazardTouchRule = nullptr;

GameEngine::TouchRule GameEngine::TouchRuleFor(int type) {
    static const Rules rules = [] {
        Rules r{};
        r[ActorType::Item] = &GameEngine::TouchItem;
        r[ActorType::Teleport] = &GameEngine::TouchExitPad;
        r[ActorType::Trigger] = &GameEngine::TouchSwitch;
        r[ActorType::AssembleWindow] = &GameEngine::TouchPuzzle;
        for (int t : kUsableTypes)
            r[static_cast<size_t>(t)] = &GameEngine::TouchUsable;
        return r;
    }();
    if (type < 0 || type > ActorType::Last)
        return nullptr;
    return rules[static_cast<size_t>(type)];
}

void GameEngine::CollidePlayerWithActors() {
    Player& hero = *m_pPlayer;
    m_bOnRope = 0;
    m_bOnLadder = 0;
    m_pCurrentActor = nullptr;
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
        const bool hurting = object->IsHazard() && static_cast<Hazard*>(object)->IsActive();
        const TouchRule rule = hurting ? kHazardTouchRule : TouchRuleFor(turn.type);
        if (rule)
            (this->*rule)(turn);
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
    if ((state == PlayerState::OnLadder && !m_bOnLadder) ||
        (state == PlayerState::OnRope && !m_bOnRope))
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
    if (m_pLastTouchSwitch) {
        const Rect r = hero.GetRect();
        if (!m_pLastTouchSwitch->Intersects(r.left, r.top, r.right, r.bottom)) {
            if (m_pLastTouchSwitch->Activate(&hero) == 1)
                ActivateTargets(m_pLastTouchSwitch);
            m_pLastTouchSwitch = nullptr;
        }
    }
}

void GameEngine::TouchItem(TouchTurn& turn) {
    Item& item = static_cast<Item&>(turn.object);
    if (item.IsTaken())
        return;
    item.SetTaken();
    item.SetHidden(1);
    ShowBanner(item.GetName(), 1);
    // Food is counted, never carried.
    const std::string& name = item.GetName();
    if (EqualNoCase(name, "Milk")) {
        ++m_nMilk;
    } else if (EqualNoCase(name, "Cake")) {
        ++m_nCake;
    } else if (EqualNoCase(name, "Hamburger")) {
        ++m_nHamburger;
    } else if (!AddItemToInventory(m_nLevelPart, turn.position)) {
        RequestExit("AddItemToInventory failed");
        turn.endPass = true;
    }
}

void GameEngine::TouchExitPad(TouchTurn& turn) {
    // Only standing wholly on the pad counts.
    const Rect o = turn.obj;
    if (m_pPlayer->GetOutsideSide(o.left, o.top, o.right, o.bottom) != RectSide::None)
        return;
    ActionActor& pad = static_cast<ActionActor&>(turn.object);
    const int32_t* part = ActionActor::GetListEntry(pad.GetTargetPartList(), 0);
    const int32_t* actor = ActionActor::GetListEntry(pad.GetTargetActorList(), 0);
    if (!part || !actor) {
        if (!InitCongratulations())
            RequestExit("InitCongratulations failed");
        turn.endPass = true;
        return;
    }
    m_pCurrentActor = &pad;
    TeleportDest* dest = FindTeleportDest(pad);
    if (!dest) {
        RequestExit("TeleportDest not found");
        turn.endPass = true;
        return;
    }
    // The departure sparkle plays backwards over the pad; the teleporting
    // state puts the destination back in its place for the arrival.
    dest->ClearFinished();
    dest->Play(1);
    m_TeleportDestRect = dest->GetRect();
    dest->SetRect(o.left, o.top, o.right, o.bottom);
    if (m_bSoundOn)
        m_pSoundEngine->Play(pad.GetSound1(), 0);
    m_fFallDistance = 0.0f;
    m_nGameState = gs::kTeleporting;
    turn.position = -1;
}

TeleportDest* GameEngine::FindTeleportDest(ActionActor& pad) {
    const int32_t* part = ActionActor::GetListEntry(pad.GetTargetPartList(), 0);
    const int32_t* actor = ActionActor::GetListEntry(pad.GetTargetActorList(), 0);
    if (!part || !actor)
        return nullptr;
    Actor* dest = GetActor(*part - 1, *actor - 1);
    // A target of another class is no destination.
    if (!dest || dest->GetType() != ActorType::TeleportDest)
        return nullptr;
    return static_cast<TeleportDest*>(dest);
}

void GameEngine::PlaceBeside(TouchTurn& turn) {
    const bool moving = turn.heroState != PlayerState::Idle;
    const int facing = m_pPlayer->GetFacing();
    switch (turn.side) {
        case RectSide::TopRight:
        case RectSide::Right:
        case RectSide::BottomRight:
            // Walking away from it lets go of it; otherwise he stays touching it.
            if (moving && facing == 1) {
                turn.x = static_cast<float>(turn.obj.left - 18);
                ReleaseObject();
            } else {
                turn.x = static_cast<float>(turn.obj.left - 17);
            }
            break;
        case RectSide::BottomLeft:
        case RectSide::Left:
        case RectSide::TopLeft:
            if (moving && facing == 0) {
                turn.x = static_cast<float>(turn.obj.right + 1);
                ReleaseObject();
            } else {
                turn.x = static_cast<float>(turn.obj.right);
            }
            break;
        default:
            break;
    }
}

void GameEngine::OfferObject(ActionActor& object, std::string_view missingMenu) {
    m_pCurrentActor = &object;
    m_pCurrentMenu = object.GetMenu();
    if (!m_pCurrentMenu)
        RequestExit(missingMenu);
}

void GameEngine::ReleaseObject() {
    m_pCurrentActor = nullptr;
    m_pCurrentMenu = nullptr;
}

void GameEngine::StandOn(TouchTurn& turn) {
    turn.y = static_cast<float>(turn.obj.top - 31);
}

}  // namespace tavrel
