// The action menu of the object the hero stands at, drawn over the frozen
// level: arrows move the selection, Enter carries out the chosen entry's
// action, Escape closes it.
#include "engine/play/ActionMenuStep.h"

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

// Handles one frame of the open menu: at most one key, then the background, then the menu itself.
// Leaving the menu means giving the hero the Walking state; closing it with Enter keeps
// currentActor, while Escape also clears it.
int ActionMenuStep::Run() {
    GameEngine& engine = engine_;
    PlayState& play = engine.play_;
    InputEngine& input = *engine.services_.GetInputEngine();
    ActionActor* usable = As<ActionActor>(play.currentActor);
    // The cast also fails when currentActor is null, so the code below can rely on a real
    // ActionActor.
    if (!usable) {
        // Nothing to operate any more: the menu closes.
        engine.m_pPlayer->SetState(PlayerState::Walking);
        return 1;
    }
    ActionActor& actor = *usable;
    if (input.IsKeyDown(DIK_UP)) {
        if (play.currentMenu)
            play.currentMenu->SelectPrevious();
        // The key is read as held down, not as a fresh press, so without this pause one tap would
        // run through several entries.
        engine.services_.Sleep(150);
    } else if (input.IsKeyDown(DIK_DOWN)) {
        if (play.currentMenu)
            play.currentMenu->SelectNext();
        engine.services_.Sleep(150);
    } else if (input.IsKeyDown(DIK_RETURN)) {
        int ended = 0;
        const int result = CarryOut(actor, ended);
        // `ended` and not the result decides here: when it is set, the hero keeps his state, the
        // selection stays where it was, and the result goes straight back as the frame's own.
        if (ended)
            return result;
        engine.m_pPlayer->SetState(PlayerState::Walking);
        engine.services_.Sleep(200);
        if (play.currentMenu)
            play.currentMenu->ResetSelection();
    } else if (input.IsKeyDown(DIK_ESCAPE)) {
        if (play.currentMenu)
            play.currentMenu->ResetSelection();
        play.currentActor = nullptr;
        engine.services_.Sleep(100);
        engine.m_pPlayer->SetState(PlayerState::Walking);
    }
    GraphicsEngine& gfx = *engine.services_.GetGraphicsEngine();
    // This goes to the screen before the menu so that the menu lies on top. When it fails the
    // frame ends with 0 and the menu is not drawn.
    if (!engine.media_.BlitOrExit(-1, nullptr, nullptr, 0))
        return 0;
    return play.currentMenu ? play.currentMenu->Draw(gfx) : 1;
}

// Carries out the entry's action, mostly by preparing a screen and then switching m_nGameState to
// it. With `ended` set, Run returns this result at once, 0 for a failure. With `ended` left at 0
// the result is ignored and Run closes the menu.
int ActionMenuStep::CarryOut(ActionActor& actor, int& ended) {
    GameEngine& engine = engine_;
    Screens& screens = *engine.m_pScreens;
    switch (actor.GetMenuAction()) {
        case MenuAction::ActivateTargets:
            engine.ActivateTargets(&actor);
            break;
        case MenuAction::ShowMessage:
            // The menu stays open behind the message and shows again after it.
            screens.message.SetText(actor.GetMessage());
            engine.m_nGameState = gs::kMessageWindow;
            // Set although nothing failed: it keeps Run from putting the hero back to Walking and
            // from resetting the selection.
            ended = 1;
            return 1;
        case MenuAction::ShowPicture:
            // Picture and return state are handed over before Init. The part's sounds stop and the
            // game state changes only once Init has succeeded.
            screens.closeUp.SetPicture(actor.GetExtraBitmap());
            screens.closeUp.SetReturnState(gs::kPlaying);
            if (screens.closeUp.Init()) {
                engine.StopPartSounds();
                engine.m_nGameState = gs::kCloseUp;
                engine.services_.Sleep(150);
            } else {
                engine.RequestExit("InitExtraBitmap failed");
            }
            break;
        case MenuAction::UseItem:
            // A failed Init leaves the game state and the part's sounds as they were; only the
            // exit is requested.
            if (!screens.inventory.Init(1)) {
                engine.RequestExit("InitInventory failed");
                ended = 1;
                return 0;
            }
            engine.StopPartSounds();
            engine.m_nGameState = gs::kInventory;
            break;
        case MenuAction::OpenPuzzle: {
            AssembleWindow* window = As<AssembleWindow>(actor);
            if (!window)
                break;  // only puzzle windows open as one
            // The window needs its host, its clock and its hot spots before the state changes. The
            // hot spots and the hand picture live in the kit that belongs to Screens, not in the
            // window.
            screens.puzzleHost.SetWindow(window);
            window->SetPauseClock(&engine.services_.GetClock());
            if (!window->SetUpMouseHotSpotList(screens.kit.hotSpots)) {
                engine.RequestExit("SetUpMouseHotSpotList failed");
                ended = 1;
                return 0;
            }
            engine.StopPartSounds();
            screens.kit.hand = engine.media_.LoadPicture("hand.png");
            // -1 means the picture did not load. Returning here keeps the invalid handle away from
            // UseColorKey and leaves the game state unchanged.
            if (screens.kit.hand == -1) {
                ended = 1;
                return 0;
            }
            // With white as the colour key, the white pixels around the hand are left out when it
            // is drawn.
            engine.services_.GetGraphicsEngine()->UseColorKey(screens.kit.hand, kWhite);
            engine.m_nGameState = gs::kPuzzleWindow;
            break;
        }
        case MenuAction::OpenSaveScreen:
            if (!screens.loadSave.Init(0)) {
                engine.RequestExit("InitLoadSave failed");
                ended = 1;
                return 0;
            }
            engine.StopPartSounds();
            engine.m_nGameState = gs::kSaveScreen;
            break;
        case MenuAction::TakeItem:
            // The items reach the inventory before the targets are activated.
            TakeHeldItems(actor);
            engine.ActivateTargets(&actor);
            break;
        case MenuAction::SpecialMove:
            // The car's ride runs in the play frame.
            engine.play_.specialAction = 1;
            if (level_rules::RideActivatesTargets(engine.level_.number))
                engine.ActivateTargets(&actor);
            break;
        // An action without a case does nothing, yet Run still closes the menu after it.
        default:
            break;
    }
    return 1;
}

// Moves what the object holds into the inventory by item name. The first group is picked by type
// id, the other two by class; an object that fits none of them gives nothing.
void ActionMenuStep::TakeHeldItems(ActionActor& actor) {
    GameEngine& engine = engine_;
    const LoadedLevel& level = engine.level_;
    const int type = actor.GetType();
    if (type == ActorType::ItemHolder || type == ActorType::Cross ||
        type == ActorType::HangingBell) {
        ItemHolder* holder = As<ItemHolder>(actor);
        if (!holder)
            return;
        engine.GetInventory().GiveItemsNamed(holder->GetItemName());
        if (level_rules::HasVasePlaces(level.number, level.part)) {
            // The targets are activated while the holder still has its item name, so this must
            // stay ahead of SetItemName. CarryOut activates the same actor's targets once more
            // after this method returns.
            engine.ActivateTargets(holder);
            holder->SetItemName("");
        }
    } else if (MultiItemHolder* multi = As<MultiItemHolder>(actor)) {
        for (const std::string& name : multi->GetItemNameList())
            engine.GetInventory().GiveItemsNamed(name);
    } else if (RiflePlace* rack = As<RiflePlace>(actor)) {
        // An empty rack gives nothing.
        const int weapon = rack->GetWeapon();
        // The rack is emptied before the weapon is handed over, which is why the weapon is read
        // first; taking again then finds kNone and matches neither name.
        rack->SetWeapon(RiflePlace::kNone);
        if (weapon == RiflePlace::kShotgun)
            engine.GetInventory().GiveItemsNamed("Shutgun");
        else if (weapon == RiflePlace::kRifle)
            engine.GetInventory().GiveItemsNamed("Rifle");
    }
}

}  // namespace tavrel
