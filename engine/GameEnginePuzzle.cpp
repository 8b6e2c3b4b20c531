// The open puzzle window: the mouse goes to it, its hot spots' results close
// it, take the pieces it needed, activate what it guards or hand over its reward.
#include <string>

#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "actors/Item.h"
#include "engine/GameEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

namespace gs = game_state;

}  // namespace

// Runs one pass of the open puzzle window: the mouse is handed to the window as click, drag or
// drop, then the hot spots are searched and the result of a clicked one is carried out.
// MouseHotSpotList must hold this window's spots in the order ClickHotSpot numbers them. A solved
// puzzle takes its pieces from the inventory and activates its targets, while one with a reward
// hands that over before the pieces go. The window and cursor are drawn only if the state is still
// the puzzle window.
void GameEngine::InAssembleWindow() {
    AssembleWindow& window = *m_pAssembleWindow;
    InputEngine& input = *m_pInputEngine;
    int position[2] = {0, 0};
    input.GetCursorPos(position);
    // The windows' hot spots sit 10 pixels left of where the cursor points.
    const int x = position[0] + 10;
    const int y = position[1];

    play_.devKeysHeld = input.IsKeyDown(DIK_LCONTROL) && input.IsKeyDown(DIK_LSHIFT) ? 1 : 0;
    // The flag outlives the key press: it stays set until the next click on a hot spot hands it to
    // ClickHotSpot and clears it.
    if (play_.devKeysHeld && input.IsKeyDown(DIK_S))
        play_.solvePuzzle = 1;

    // The button's state is read once for the whole pass. While it is down the window gets Click
    // until it reports a drag, then Drag; the first pass with the button up ends the drag with
    // Drop.
    const int pressed = input.IsLeftButtonDown();
    if (pressed) {
        if (window.IsDragging())
            window.Drag(x, y);
        else
            window.Click(x, y, *m_pGraphicsEngine, *m_pSoundEngine);
    } else if (window.IsDragging()) {
        window.Drop(x, y);
    }

    m_bOverHotSpot = 0;
    // Cleared on each pass, so a highlight goes as soon as the cursor leaves its spot.
    window.SetHighlightedHotSpot(-1);
    if (window.WantsKeyboard())
        window.KeyboardInput(input);

    // The search is done here because FindHotSpotUnderCursor would test the unshifted cursor. With
    // the 10 added to x, a spot from 100 to 150 is hit while the cursor is between 91 and 139.
    int spot = -1;
    int index = 0;
    for (const Rect& r : MouseHotSpotList) {
        if (r.left < x && x < r.right && r.top < y && y < r.bottom) {
            spot = index;
            break;
        }
        ++index;
    }
    if (spot != -1) {
        m_bOverHotSpot = 1;
        if (m_bSoundOn && !m_bHoverSoundPlayed) {
            m_pSoundEngine->Play(m_nBangSoundID, 0);
            m_bHoverSoundPlayed = 1;
        }
        window.SetHighlightedHotSpot(spot);
        if (pressed) {
            const int result = window.ClickHotSpot(spot, *m_pSoundEngine, play_.solvePuzzle);
            play_.solvePuzzle = 0;
            switch (result) {
                case AssembleResult::Close:
                    PlaySoundOnce(m_nClickSoundID);
                    m_nGameState = gs::kPlaying;
                    break;
                case AssembleResult::ClickSound:
                    PlaySoundOnce(m_nClickSoundID);
                    break;
                case AssembleResult::Solved:
                    PlaySoundOnce(m_nClickSoundID);
                    m_nGameState = gs::kPlaying;
                    TakePuzzlePieces(window, "GetItemFromInventory failed");
                    ActivateTargets(&window);
                    break;
                case AssembleResult::SolvedReward:
                    PlaySoundOnce(m_nClickSoundID);
                    m_nGameState = gs::kPlaying;
                    GiveRewardItem(window.GetRewardItemName());
                    TakePuzzlePieces(window, "GetItemFromList failed");
                    break;
                default:
                    break;
            }
        }
    }
    // Close, Solved and SolvedReward have left the window by now; ClickSound has not, and goes on
    // to be drawn.
    if (m_nGameState != gs::kPuzzleWindow)
        return;
    // The hover sound is armed again only when the cursor is off all spots, so moving directly
    // from one spot into another is silent.
    if (spot == -1)
        m_bHoverSoundPlayed = 0;
    if (!window.DrawAssembleWindow(*m_pGraphicsEngine)) {
        RequestExit("DrawAssembleWindow failed");
        return;
    }
    DrawMouseCursor();
}

// Each needed piece leaves the inventory by its exact name, the first entry of it.
void GameEngine::TakePuzzlePieces(AssembleWindow& window, std::string_view missing) {
    // A name listed twice takes two entries. The count is read afresh for each name, as a removal
    // for the one before changes it, and a name that is not in the inventory is passed over
    // without an error.
    for (const std::string& name : window.GetItemConList()) {
        const int n = m_InventoryPartList.GetCount();
        for (int k = 0; k < n; ++k) {
            Item* item = GetItemFromInventory(k);
            if (!item) {
                RequestExit(missing);
                return;
            }
            if (item->GetName() == name) {
                if (!RemoveItemFromInventory(k))
                    RequestExit("RemoveItemFromInventory failed");
                // After a removal k and n no longer fit the list, so the search for this name has
                // to end here.
                break;
            }
        }
    }
}

// Every Item of exactly that name goes to the inventory, once each.
void GameEngine::GiveRewardItem(const std::string& name) {
    // The part's index p and the actor's position in that part's list together tell
    // AddItemToInventory which object is meant.
    for (int p = 0; p < static_cast<int>(m_ActorLists.size()); ++p) {
        int index = 0;
        for (Actor& actor : m_ActorLists[p]) {
            if (Item* found = As<Item>(actor); found && found->GetName() == name) {
                Item& item = *found;
                item.SetTaken();
                if (!AddItemToInventory(p, index))
                    RequestExit("AddItemToInventory failed");
                ShowBanner(item.GetName(), 1);
            }
            // Counts actors of every kind, not just items: an item standing behind two doors has
            // index 2.
            ++index;
        }
    }
}

}  // namespace tavrel
