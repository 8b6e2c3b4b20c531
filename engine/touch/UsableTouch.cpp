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
#include "engine/levels/LevelRules.h"
#include "engine/levels/PileFoot.h"
#include "engine/touch/TouchRules.h"
#include "objects/fire/MeltingIce.h"
#include "objects/machines/Car.h"
#include "objects/machines/MagnetChain.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/switches/SwitchCubeLevel5.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {

namespace at = ActorType;
namespace ps = PlayerState;

}  // namespace

// Works in two stages: an active object first offers its menu, which the side rules may then
// withdraw through ReleaseObject; after that the switch state decides whether he is stopped. The
// offer has to come first, since a release made before it would be undone.
void TouchUsable(TouchTurn& turn, PlayContext& play) {
    // Only an object with a menu can be offered.
    ActionActor* usable = As<ActionActor>(turn.object);
    if (!usable)
        return;
    ActionActor& object = *usable;
    const RectSide s = turn.side;
    const bool toggle = turn.type == at::ToggleActor;
    const bool chain = turn.type == at::MagnetChain;
    const bool leftOnly = toggle && level_rules::TogglesFromLeftOnly(play.level);
    const bool rightOnly = toggle && level_rules::TogglesFromRightOnly(play.level, play.part);
    // Read once, so the menu stage and the solid stage below judge the same value.
    const int active = object.IsActive();

    if (active) {
        // A menu id of 0 skips only the offer; the side rules and the solid stage still run.
        if (object.GetMenuID() != 0)
            OfferObject(object, "Menu not found", play);
        // Not being on the wanted side is enough to withdraw the menu, so touching the toggle from
        // above or below does it too.
        if (leftOnly) {
            if (!OnHisRight(s))
                ReleaseObject(play);
        } else if (rightOnly) {
            if (!OnHisLeft(s))
                ReleaseObject(play);
        } else if (chain) {
            // The chain is worked from its right only once blocked.
            const MagnetChain* magnetChain = As<MagnetChain>(object);
            // The null test must stay first, as it guards the IsBlocked call.
            if (!magnetChain || !magnetChain->IsBlocked() || !OnHisLeft(s))
                ReleaseObject(play);
        }
        if (turn.type == at::GravelPile) {
            if (const PileFoot* pile = PileFootOf(play.level);
                pile && turn.hero.bottom >= pile->foot.top) {
                // A copy of the full rectangle. The object wears the smaller foot only during the
                // Block call and gets its own size back straight after; without the restore it
                // would keep the foot's size.
                const Rect own = turn.obj;
                const Rect& foot = pile->foot;
                object.SetRect(foot.left, foot.top, foot.right, foot.bottom);
                Block(turn, play);
                object.SetRect(own.left, own.top, own.right, own.bottom);
            }
        }
    }

    // Switch state 1 makes an active object solid. This branch always returns, so the Block at the
    // end can't move him a second time in the same touch.
    if (object.GetSwitchState() == 1 && active) {
        if (OnHisRight(s)) {
            PlaceBeside(turn, play);
        } else if (OnHisLeft(s)) {
            if (!chain) {
                PlaceBeside(turn, play);
                return;
            }
            // With facing 0 and any state but Idle, the menu offered above is withdrawn again; he
            // is still moved out below.
            if (turn.heroState != ps::Idle && play.hero.GetFacing() == 0)
                ReleaseObject(play);
            // He steps up onto the chain when that is the shorter way out.
            const int v = turn.obj.right - turn.hero.left;
            // Screen y grows downward, so u is how far up his feet must go to reach the top, and v
            // how far right his left edge must go to clear the chain. With a top of 300 and right
            // edge of 200, a hero with bottom 306 and left 190 has u 6 and v 10, so he goes up 6.
            // A tie moves him right.
            const int u = turn.hero.bottom - turn.obj.top;
            if (u < v) {
                turn.y -= static_cast<float>(u);
                // Lifted onto the top, he has landed, so a fall ends here.
                if (turn.heroState == ps::Falling)
                    play.hero.SetState(ps::Idle);
            } else {
                turn.x += static_cast<float>(v);
            }
        } else {
            // Neither side applies, so he met it from above or below.
            Block(turn, play);
        }
        return;
    }

    // Reached when the object is inactive or its switch state is not 1. One-sided toggles block
    // here whatever their state; other toggles and the chain block only in a state other than 0.
    // Everything else lets him through.
    if (leftOnly || rightOnly || ((toggle || chain) && object.GetSwitchState() != 0))
        Block(turn, play);
}

// A switch with a menu waits for the player's choice, while one without fires at the touch itself.
// The two paths exclude each other, and only the second uses lastTouchSwitch.
void TouchSwitch(TouchTurn& turn, PlayContext& play) {
    ActionActor* usable = As<ActionActor>(turn.object);
    if (!usable)
        return;
    ActionActor& trigger = *usable;
    if (!trigger.IsActive())
        return;
    if (trigger.GetMenuID() != 0) {
        OfferObject(trigger, "Menu not found", play);
        return;
    }
    // Standing on it fires it once; stepping off is handled after the pass.
    if (play.state.lastTouchSwitch == &trigger)
        return;
    // The returned action is dropped: the targets are activated whatever it is.
    trigger.GetMenuAction();
    play.engine.ActivateTargets(&trigger);
    // Only one switch is remembered. Going from one straight to another overwrites the pointer, so
    // the first can fire again when he returns to it.
    play.state.lastTouchSwitch = &trigger;
}

// Compares the carried items with the names the puzzle accepts, hands it the picture of each
// match, and enables the menu's first entry once the matches equal the number of names. Whether he
// is stopped is decided separately at the end, also for an inactive puzzle.
void TouchPuzzle(TouchTurn& turn, PlayContext& play) {
    AssembleWindow* puzzle = As<AssembleWindow>(turn.object);
    if (!puzzle)
        return;
    AssembleWindow& window = *puzzle;
    GameEngine& engine = play.engine;
    if (window.IsActive()) {
        // Offered before the matching, because that ends by changing an entry of the current menu
        // and requests exit if there is none.
        OfferObject(window, "menu not found", play);
        // Every frame he touches it, so a piece picked up meanwhile shows next time.
        NodeList<std::string>& accepted = window.GetItemConList();
        int matches = 0;
        const int carried = engine.GetInventory().GetInventoryCount();
        for (int entry = 0; entry < carried; ++entry) {
            Item* item = engine.GetInventory().GetItemFromInventory(entry);
            if (!item) {
                // Each failure in this function both requests the exit and sets endPass, then
                // returns before the door rule can move him.
                engine.RequestExit("GetItemFromInventory failed");
                turn.endPass = true;
                return;
            }
            // Position of the name in the accepted list, which tells the window which place the
            // picture belongs to. It restarts for each item.
            int index = 0;
            for (const std::string& name : accepted) {
                if (EqualNoCase(name, item->GetName())) {
                    if (!window.AddItemSurfID(index, item->GetSurface())) {
                        engine.RequestExit("AddItemSurfID failed");
                        turn.endPass = true;
                        return;
                    }
                    ++matches;
                    // An item stops at the first name it equals, so it adds at most one to
                    // matches.
                    break;
                }
                ++index;
            }
        }
        window.SetSelectSound(play.selectSound);
        // With three accepted names, two matches leave the entry untouched and three enable it.
        // The test for more than 0 keeps an empty list from counting as complete.
        if (matches > 0 && matches == accepted.GetCount()) {
            if (!play.state.currentMenu ||
                !play.state.currentMenu->ChangeMenuItemState(0, MenuItemState::Enabled)) {
                engine.RequestExit("ChangeMenuItemState failed");
                turn.endPass = true;
                return;
            }
        }
    }

    // The puzzles that lock doors stop him, solved or not.
    const bool door = level_rules::PuzzlesLockDoors(play.level) ||
                      (level_rules::KeypadLocksDoor(play.level) &&
                       EqualNoCase(window.GetBitmapName(), level_rules::kLockingKeypadPicture));
    if (!door)
        return;
    if (OnHisRight(turn.side) || OnHisLeft(turn.side))
        PlaceBeside(turn, play);
    else
        Block(turn, play);
}

// The ice is offered at the fireplace beside it; lit or not, he stops at its sides.
void TouchMeltingIce(TouchTurn& turn, PlayContext& play) {
    MeltingIce* ice = As<MeltingIce>(turn.object);
    if (!ice)
        return;
    // The fire is tested only while the ice is active; the stop below doesn't depend on either.
    if (ice->IsActive() && ice->TouchesFire(play.hero))
        OfferObject(*ice, "Menu not found", play);
    // From above or below nothing here moves him.
    if (OnHisRight(turn.side) || OnHisLeft(turn.side))
        PlaceBeside(turn, play);
}

// The car is solid whether active or not; being active only adds the menu.
void TouchCar(TouchTurn& turn, PlayContext& play) {
    Car* car = As<Car>(turn.object);
    if (!car)
        return;
    if (car->IsActive())
        OfferObject(*car, "Menu not found", play);
    if (OnHisRight(turn.side)) {
        PlaceBeside(turn, play);
    } else if (OnHisLeft(turn.side)) {
        // Sets him one pixel past the right edge: with an edge at 300 he goes to x 301.
        turn.x = static_cast<float>(turn.obj.right + 1);
        if (turn.heroState != ps::Idle && play.hero.GetFacing() == 0)
            ReleaseObject(play);
    } else {
        Block(turn, play);
    }
}

// Serves two unrelated cube classes, told apart by the casts. An inactive cube of either class
// does nothing, neither offering a menu nor moving him.
void TouchSwitchCube(TouchTurn& turn, PlayContext& play) {
    if (SwitchCubeLevel5* cube = As<SwitchCubeLevel5>(turn.object); cube && cube->IsActive()) {
        if (SwitchCubeLevel5::IsPlayerAtCube(play.hero))
            OfferObject(*cube, "menu not found", play);
        // Tested apart from the cube's own spot, so one touch can both offer the menu and move
        // him.
        if (SwitchCubeLevel5::IsPlayerAtPig(play.hero))
            turn.x = 562.0f;
    } else if (SwitchCubeLevel24* cube24 = As<SwitchCubeLevel24>(turn.object);
               cube24 && cube24->IsActive()) {
        // Unlike the other cube, this one is offered wherever he touches it.
        OfferObject(*cube24, "Menu not found", play);
    }
}

}  // namespace tavrel
