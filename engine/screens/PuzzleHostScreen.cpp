/*
 * Feeds the mouse and keyboard to the puzzle window and turns the result of a hot spot click into
 * changes of state, inventory and level. Run deals with dragging first, then looks for the hot
 * spot under the cursor and hands a click's result to OnResult, which calls TakePieces and
 * GiveReward. The window and cursor are drawn only if the puzzle state still holds afterwards.
 */
#include "engine/screens/PuzzleHostScreen.h"

#include <string>

#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "actors/Item.h"
#include "engine/GameState.h"
#include "engine/Inventory.h"
#include "engine/LevelFile.h"
#include "engine/LoadedLevel.h"
#include "engine/screens/ScreenKit.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace gs = game_state;

void PuzzleHostScreen::OnResult(AssembleWindow& window, int result) {
    switch (result) {
        case AssembleResult::Close:
            kit_.PlaySoundOnce(kit_.sounds.click);
            kit_.SetState(gs::kPlaying);
            break;
        case AssembleResult::ClickSound:
            kit_.PlaySoundOnce(kit_.sounds.click);
            break;
        case AssembleResult::Solved:
            kit_.PlaySoundOnce(kit_.sounds.click);
            // Play is set before the targets are activated, so a state that a target sets is not
            // overwritten here.
            kit_.SetState(gs::kPlaying);
            TakePieces(window, "GetItemFromInventory failed");
            kit_.host.ActivateTargets(&window);
            break;
        case AssembleResult::SolvedReward:
            kit_.PlaySoundOnce(kit_.sounds.click);
            kit_.SetState(gs::kPlaying);
            GiveReward(window.GetRewardItemName());
            TakePieces(window, "GetItemFromList failed");
            break;
        default:
            break;
    }
}

// Needs a window from SetWindow beforehand, as the pointer is dereferenced at once.
void PuzzleHostScreen::Run() {
    AssembleWindow& window = *window_;
    InputEngine& input = kit_.Input();
    int position[2] = {0, 0};
    input.GetCursorPos(position);
    // The windows' hot spots sit 10 pixels left of where the cursor points.
    const int x = position[0] + 10;
    const int y = position[1];

    // solve_ stays set until the next hot spot click uses it up, so the keys need not be held
    // during that click.
    const bool devKeys = input.IsKeyDown(DIK_LCONTROL) && input.IsKeyDown(DIK_LSHIFT);
    if (devKeys && input.IsKeyDown(DIK_S))
        solve_ = 1;

    const int pressed = input.IsLeftButtonDown();
    // While the button is down the window gets Drag or Click; Drop follows in the first frame that
    // finds it up.
    if (pressed) {
        if (window.IsDragging())
            window.Drag(x, y);
        else
            window.Click(x, y, kit_.Gfx(), kit_.Sound());
    } else if (window.IsDragging()) {
        window.Drop(x, y);
    }

    kit_.overHotSpot = 0;
    window.SetHighlightedHotSpot(-1);
    if (window.WantsKeyboard())
        window.KeyboardInput(input);

    int spot = -1;
    int index = 0;
    for (const Rect& r : kit_.hotSpots) {
        // The edges do not count: with left 100 and right 200, x must be 101 to 199. Where spots
        // overlap, the first in the list wins.
        if (r.left < x && x < r.right && r.top < y && y < r.bottom) {
            spot = index;
            break;
        }
        ++index;
    }
    if (spot != -1) {
        kit_.overHotSpot = 1;
        // The flag is cleared only when no spot is hit, so moving straight from one spot to
        // another makes no second sound.
        if (kit_.IsSoundOn() && !kit_.hoverSoundPlayed) {
            kit_.Sound().Play(kit_.sounds.hover, 0);
            kit_.hoverSoundPlayed = 1;
        }
        window.SetHighlightedHotSpot(spot);
        if (pressed) {
            const int result = window.ClickHotSpot(spot, kit_.Sound(), solve_);
            solve_ = 0;
            OnResult(window, result);
        }
    }
    if (kit_.State() != gs::kPuzzleWindow)
        return;
    if (spot == -1)
        kit_.hoverSoundPlayed = 0;
    if (!window.DrawAssembleWindow(kit_.Gfx())) {
        kit_.host.RequestExit("DrawAssembleWindow failed");
        return;
    }
    kit_.DrawCursor();
}

// Each listed name starts a new search, so a name listed twice takes two entries; a name that is
// not carried is passed over.
void PuzzleHostScreen::TakePieces(AssembleWindow& window, std::string_view missing) {
    for (const std::string& name : window.GetItemConList()) {
        const int n = kit_.host.GetInventory().GetInventoryCount();
        for (int k = 0; k < n; ++k) {
            Item* item = kit_.host.GetInventory().GetItemFromInventory(k);
            if (!item) {
                kit_.host.RequestExit(missing);
                return;
            }
            if (item->GetName() == name) {
                if (!kit_.host.GetInventory().RemoveItemFromInventory(k))
                    kit_.host.RequestExit("RemoveItemFromInventory failed");
                // The removal makes n out of date, so this search has to end here.
                break;
            }
        }
    }
}

void PuzzleHostScreen::GiveReward(const std::string& name) {
    for (int p = 0; p < kMaxLevelParts; ++p) {
        int index = 0;
        for (Actor& actor : kit_.host.Level().actors[p]) {
            if (Item* found = As<Item>(actor); found && found->GetName() == name) {
                Item& item = *found;
                item.SetTaken();
                if (!kit_.host.GetInventory().AddItemToInventory(p, index))
                    kit_.host.RequestExit("AddItemToInventory failed");
                kit_.host.ShowBanner(item.GetName(), 1);
            }
            // Counts every actor of the part, not just the items, because AddItemToInventory is
            // given a part and a position in it: an item behind two other actors has index 2.
            ++index;
        }
    }
}

}  // namespace tavrel
