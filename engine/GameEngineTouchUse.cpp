// The touch rules of the objects the hero operates: usable objects offer their
// menu while he touches them (some are solid as well), touch switches fire as
// he steps on and off, and puzzle objects learn which of their pieces he carries.
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "actors/Item.h"
#include "actors/MenuItem.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/TouchTurn.h"
#include "platform/PackFile.h"

namespace tavrel {

namespace {

namespace at = ActorType;
namespace ps = PlayerState;

// The object on his right: his right edge or one of its corners is inside it.
bool OnHisRight(RectSide s) {
    return s == RectSide::TopRight || s == RectSide::Right || s == RectSide::BottomRight;
}

// The object on his left.
bool OnHisLeft(RectSide s) {
    return s == RectSide::BottomLeft || s == RectSide::Left || s == RectSide::TopLeft;
}

// BlockPlayer places him itself: the pass must not write the old position back.
void Block(GameEngine& engine, TouchTurn& turn) {
    engine.BlockPlayer(turn.object);
    turn.writeBack = 0;
}

// The foot of a gravel pile, where it stops him, in the levels that have one.
struct PileFoot {
    int level;
    int above;  // his bottom edge below this reaches the foot
    Rect foot;
};
constexpr PileFoot kPileFeet[] = {
    {7, 360, {68, 361, 119, 378}},
    {16, 224, {119, 225, 170, 242}},
};

}  // namespace

void GameEngine::TouchUsable(TouchTurn& turn) {
    // Only an object with a menu can be offered.
    if (!turn.object.HasActionMenu())
        return;
    auto& object = static_cast<ActionActor&>(turn.object);
    const RectSide s = turn.side;
    const bool toggle = turn.type == at::ToggleActor;
    const bool chain = turn.type == at::MagnetChain;
    // These levels' toggles can be worked from one side only.
    const bool leftOnly = toggle && m_nLevel == 13;
    const bool rightOnly = toggle && m_nLevel == 19 && m_nLevelPart == 0;
    const int active = object.IsActive();

    if (active) {
        if (object.GetMenuID() != 0)
            OfferObject(object, "Menu not found");
        if (leftOnly) {
            if (!OnHisRight(s))
                ReleaseObject();
        } else if (rightOnly) {
            if (!OnHisLeft(s))
                ReleaseObject();
        } else if (chain) {
            // The chain is worked from its right only once blocked; its
            // blocked flag joins with the chain's class.
            if (!OnHisLeft(s))
                ReleaseObject();
        }
        if (turn.type == at::GravelPile) {
            for (const PileFoot& pile : kPileFeet) {
                if (m_nLevel != pile.level || turn.hero.bottom <= pile.above)
                    continue;
                const Rect own = turn.obj;
                object.SetRect(pile.foot.left, pile.foot.top, pile.foot.right, pile.foot.bottom);
                Block(*this, turn);
                object.SetRect(own.left, own.top, own.right, own.bottom);
            }
        }
    }

    if (object.GetSwitchState() == 1 && active) {
        if (OnHisRight(s)) {
            PlaceBeside(turn);
        } else if (OnHisLeft(s)) {
            if (!chain) {
                PlaceBeside(turn);
                return;
            }
            if (turn.heroState != ps::Idle && m_pPlayer->GetFacing() == 0)
                ReleaseObject();
            // He steps up onto the chain when that is the shorter way out.
            const int v = turn.obj.right - turn.hero.left;
            const int u = turn.hero.bottom - turn.obj.top;
            if (u < v) {
                turn.y -= static_cast<float>(u);
                if (turn.heroState == ps::Falling)
                    m_pPlayer->SetState(ps::Idle);
            } else {
                turn.x += static_cast<float>(v);
            }
        } else {
            Block(*this, turn);
        }
        return;
    }

    if (leftOnly || rightOnly || ((toggle || chain) && object.GetSwitchState() != 0))
        Block(*this, turn);
}

void GameEngine::TouchSwitch(TouchTurn& turn) {
    if (!turn.object.HasActionMenu())
        return;
    auto& trigger = static_cast<ActionActor&>(turn.object);
    if (!trigger.IsActive())
        return;
    if (trigger.GetMenuID() != 0) {
        OfferObject(trigger, "Menu not found");
        return;
    }
    // Standing on it fires it once; stepping off is handled after the pass.
    if (m_pLastTouchSwitch == &trigger)
        return;
    trigger.GetMenuAction();
    ActivateTargets(&trigger);
    m_pLastTouchSwitch = &trigger;
}

void GameEngine::TouchPuzzle(TouchTurn& turn) {
    auto* puzzle = dynamic_cast<AssembleWindow*>(&turn.object);
    if (!puzzle)
        return;
    AssembleWindow& window = *puzzle;
    if (window.IsActive()) {
        OfferObject(window, "menu not found");
        // Every frame he touches it, so a piece picked up meanwhile shows next time.
        NodeList<std::string>& accepted = window.GetItemConList();
        int matches = 0;
        const int carried = GetInventoryCount();
        for (int entry = 0; entry < carried; ++entry) {
            Item* item = GetItemFromInventory(entry);
            if (!item) {
                RequestExit("GetItemFromInventory failed");
                turn.endPass = true;
                return;
            }
            int index = 0;
            for (const std::string& name : accepted) {
                if (EqualNoCase(name, item->GetName())) {
                    if (!window.AddItemSurfID(index, item->GetSurface())) {
                        RequestExit("AddItemSurfID failed");
                        turn.endPass = true;
                        return;
                    }
                    ++matches;
                    break;
                }
                ++index;
            }
        }
        window.SetSelectSound(m_nSelectSoundID);
        if (matches > 0 && matches == accepted.GetCount()) {
            if (!m_pCurrentMenu ||
                !m_pCurrentMenu->ChangeMenuItemState(0, MenuItemState::Enabled)) {
                RequestExit("ChangeMenuItemState failed");
                turn.endPass = true;
                return;
            }
        }
    }

    // The puzzles that lock doors stop him, solved or not.
    const bool door =
        m_nLevel == 3 || (m_nLevel == 25 && EqualNoCase(window.GetBitmapName(), "door_keyL.png"));
    if (!door)
        return;
    if (OnHisRight(turn.side) || OnHisLeft(turn.side))
        PlaceBeside(turn);
    else
        Block(*this, turn);
}

}  // namespace tavrel
