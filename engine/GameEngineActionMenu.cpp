// The action menu of the object the hero stands at, drawn over the frozen
// level: arrows move the selection, Enter carries out the chosen entry's
// action, Escape closes it.
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MenuAction.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/levels/LevelRules.h"
#include "engine/screens/Screens.h"
#include "objects/holders/MultiItemHolder.h"
#include "objects/holders/RiflePlace.h"
#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"

namespace tavrel {
namespace {

namespace gs = game_state;

}  // namespace

// Runs the menu of an object the hero can use, from choosing the object to doing what the selected
// entry says. SetCurrentActor keeps the object and its menu in play_, and InitActionMenu reads
// both on each call, answers at most one key and draws the menu. Enter hands the object to
// CarryOutMenuAction, which acts on the spot or opens another screen by setting m_nGameState, and
// TakeHeldItems moves what a holder carries into the inventory. An actor that is no ActionActor
// leaves the menu null, so the menu is tested before each use.
void GameEngine::SetCurrentActor(Actor* actor) {
    play_.currentActor = actor;
    const ActionActor* usable = As<ActionActor>(actor);
    play_.currentMenu = usable ? usable->GetMenu() : nullptr;
}

// The result is 0 when the blit fails or an action ends in failure, otherwise 1 or whatever the
// menu's Draw reports. The keys form one chain, so up wins over down, then Enter, then Escape.
int GameEngine::InitActionMenu() {
    InputEngine& input = *services_.GetInputEngine();
    ActionActor* usable = As<ActionActor>(play_.currentActor);
    if (!usable) {
        // Nothing to operate any more: the menu closes.
        m_pPlayer->SetState(PlayerState::Walking);
        return 1;
    }
    ActionActor& actor = *usable;
    if (input.IsKeyDown(DIK_UP)) {
        if (play_.currentMenu)
            play_.currentMenu->SelectPrevious();
        // IsKeyDown stays true while the key is held, so the pause sets the pace of the selection;
        // without it one press could run past several entries.
        services_.Sleep(150);
    } else if (input.IsKeyDown(DIK_DOWN)) {
        if (play_.currentMenu)
            play_.currentMenu->SelectNext();
        services_.Sleep(150);
    } else if (input.IsKeyDown(DIK_RETURN)) {
        int ended = 0;
        // When ended comes back set, the call returns at once, with the menu still open and its
        // selection kept. Otherwise the hero walks again and the selection is reset.
        const int result = CarryOutMenuAction(actor, ended);
        if (ended)
            return result;
        m_pPlayer->SetState(PlayerState::Walking);
        services_.Sleep(200);
        if (play_.currentMenu)
            play_.currentMenu->ResetSelection();
    } else if (input.IsKeyDown(DIK_ESCAPE)) {
        if (play_.currentMenu)
            play_.currentMenu->ResetSelection();
        // Only the actor is dropped. play_.currentMenu still points at the menu, so it is drawn
        // once more below, and a later call that finds no actor returns early.
        play_.currentActor = nullptr;
        services_.Sleep(100);
        m_pPlayer->SetState(PlayerState::Walking);
    }
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    if (!media_.BlitOrExit(-1, nullptr, nullptr, 0))
        return 0;
    return play_.currentMenu ? play_.currentMenu->Draw(gfx) : 1;
}

// The result counts only when ended is set: 1 for the message, 0 for an inventory, puzzle or save
// screen that could not open. The other paths leave ended untouched, so the caller must set it to
// 0 first.
int GameEngine::CarryOutMenuAction(ActionActor& actor, int& ended) {
    switch (actor.GetMenuAction()) {
        case MenuAction::ActivateTargets:
            ActivateTargets(&actor);
            break;
        case MenuAction::ShowMessage:
            // The menu stays open behind the message and shows again after it.
            m_pScreens->message.SetText(actor.GetMessage());
            m_nGameState = gs::kMessageWindow;
            ended = 1;
            return 1;
        case MenuAction::ShowPicture:
            m_pScreens->closeUp.SetPicture(actor.GetExtraBitmap());
            m_pScreens->closeUp.SetReturnState(gs::kPlaying);
            if (m_pScreens->closeUp.Init()) {
                StopPartSounds();
                m_nGameState = gs::kCloseUp;
                services_.Sleep(150);
            } else {
                RequestExit("InitExtraBitmap failed");
            }
            break;
        case MenuAction::UseItem:
            if (!m_pScreens->inventory.Init(1)) {
                RequestExit("InitInventory failed");
                ended = 1;
                return 0;
            }
            // The part falls silent only after Init has succeeded, and the state changes after
            // that.
            StopPartSounds();
            m_nGameState = gs::kInventory;
            break;
        case MenuAction::OpenPuzzle: {
            AssembleWindow* window = As<AssembleWindow>(actor);
            if (!window)
                break;  // only puzzle windows open as one
            m_pScreens->puzzleHost.SetWindow(window);
            window->SetPauseClock(&services_.GetClock());
            // The window's spots go into the kit's list, which the key configuration screen fills
            // as well, so they are set up again each time a puzzle opens.
            if (!window->SetUpMouseHotSpotList(m_pScreens->kit.hotSpots)) {
                RequestExit("SetUpMouseHotSpotList failed");
                ended = 1;
                return 0;
            }
            StopPartSounds();
            m_pScreens->kit.hand = media_.LoadPicture("hand.png");
            if (m_pScreens->kit.hand == -1) {
                ended = 1;
                return 0;
            }
            services_.GetGraphicsEngine()->UseColorKey(m_pScreens->kit.hand, kWhite);
            // The state changes last, when the hot spots and the hand picture are ready, so a
            // failure above does not switch to a half-prepared window.
            m_nGameState = gs::kPuzzleWindow;
            break;
        }
        case MenuAction::OpenSaveScreen:
            if (!m_pScreens->loadSave.Init(0)) {
                RequestExit("InitLoadSave failed");
                ended = 1;
                return 0;
            }
            StopPartSounds();
            m_nGameState = gs::kSaveScreen;
            break;
        case MenuAction::TakeItem:
            // This does nothing for an object that holds no items, but the targets are activated
            // all the same.
            TakeHeldItems(actor);
            ActivateTargets(&actor);
            break;
        case MenuAction::SpecialMove:
            // The car's ride runs in the play frame.
            play_.specialAction = 1;
            if (level_rules::RideActivatesTargets(level_.number))
                ActivateTargets(&actor);
            break;
        default:
            break;
    }
    return 1;
}

void GameEngine::TakeHeldItems(ActionActor& actor) {
    const int type = actor.GetType();
    if (type == ActorType::ItemHolder || type == ActorType::Cross ||
        type == ActorType::HangingBell) {
        ItemHolder* holder = As<ItemHolder>(actor);
        if (!holder)
            return;
        // Items are matched by name over all parts of the level, ignoring case, so every item
        // bearing the name is taken.
        GiveItemsNamed(holder->GetItemName());
        if (level_rules::HasVasePlaces(level_.number, level_.part)) {
            ActivateTargets(holder);
            // Cleared only after the items are given, because the name is what finds them.
            holder->SetItemName("");
        }
    } else if (MultiItemHolder* multi = As<MultiItemHolder>(actor)) {
        for (const std::string& name : multi->GetItemNameList())
            GiveItemsNamed(name);
    } else if (RiflePlace* rack = As<RiflePlace>(actor)) {
        // An empty rack gives nothing.
        const int weapon = rack->GetWeapon();
        // The weapon is read before the rack is emptied; a second take then reads kNone, which
        // matches neither branch below.
        rack->SetWeapon(RiflePlace::kNone);
        if (weapon == RiflePlace::kShotgun)
            GiveItemsNamed("Shutgun");
        else if (weapon == RiflePlace::kRifle)
            GiveItemsNamed("Rifle");
    }
}

}  // namespace tavrel
