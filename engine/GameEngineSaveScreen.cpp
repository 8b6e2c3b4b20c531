// The load and save screen: eight slots with their level and date, OK and Cancel.
#include "engine/GameEngine.h"
#include "engine/SaveSlot.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace gs = game_state;

namespace {

// Runs one screen for both loading and saving, told apart by m_nGameState once InitLoadSave has
// opened it. InLoadSave handles the mouse and draws: a click on a slot only selects it, and OK or
// Cancel passes to ConfirmLoadSave or CancelLoadSave. The selection in m_nSelectedSaveSlot is what
// LoadGame and SaveGame work on. Pictures and hot spots live in the screens' shared kit and are
// released on the way out.
constexpr int kOkSpot = 8;
// Hot spots 0 to 7 are the slots, so a spot below kOkSpot is itself the slot number. This holds
// only while InitLoadSave adds the slots first, then OK, then Cancel, and there are eight slots.
constexpr int kCancelSpot = 9;
constexpr int kSlotTop = 106;
// Slot i starts at 106 + 45 * i, which puts slot 7 at 421. Its hot spot is 20 high, so the 25
// pixels before the next slot select nothing.
constexpr int kSlotStep = 45;

}  // namespace

int GameEngine::InitLoadSave(int load) {
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    m_pScreens->kit.general = LoadPicture("loadsave.jpg");
    if (m_pScreens->kit.general < 0) {
        m_pLog->Write("Can't load 'loadsave'.\n");
        return 0;
    }
    m_nLoadSaveTitleSurfID = LoadPicture(load ? "loadgame.bmp" : "savegame.bmp");
    if (m_nLoadSaveTitleSurfID < 0 || !gfx.UseColorKey(m_nLoadSaveTitleSurfID, kTopLeftColor))
        return 0;
    m_nLoadSavePointerSurfID = LoadPicture("ls_pointer.png");
    if (m_nLoadSavePointerSurfID < 0 || !gfx.UseColorKey(m_nLoadSavePointerSurfID, kTopLeftColor))
        return 0;
    m_pScreens->kit.hand = LoadPicture("hand.png");
    if (m_pScreens->kit.hand < 0 || !gfx.UseColorKey(m_pScreens->kit.hand, kWhite))
        return 0;

    m_pScreens->kit.hotSpots.Clear();
    for (int i = 0; i < kSaveSlotCount; ++i) {
        const int top = kSlotTop + kSlotStep * i;
        if (!m_pScreens->kit.AddHotSpot(160, 477, top, top + 20))
            return 0;
    }
    if (!m_pScreens->kit.AddHotSpot(509, 567, 321, 379) ||
        !m_pScreens->kit.AddHotSpot(509, 567, 388, 446))
        return 0;

    // With no slot selected, OK plays its click and does nothing more.
    m_nSelectedSaveSlot = -1;
    // The state changes only after every step that can fail, so a return of 0 leaves the earlier
    // state in place.
    m_nGameState = load ? gs::kLoadScreen : gs::kSaveScreen;
    // A slot that cannot be read shows as empty: it never keeps the screen from opening.
    for (int i = 0; i < kSaveSlotCount; ++i)
        m_SaveSlotLabels[i] = ReadSaveSlotLabel(SaveSlotPath(m_szProgramDir, i));
    return 1;
}

void GameEngine::InLoadSave() {
    const bool loading = m_nGameState == gs::kLoadScreen;
    int x = 0, y = 0;
    m_pScreens->kit.overHotSpot = 0;
    const int spot = m_pScreens->kit.FindHotSpotUnderCursor(x, y);
    if (spot >= 0) {
        m_pScreens->kit.overHotSpot = 1;
        if (!m_pScreens->kit.hoverSoundPlayed && m_bSoundOn) {
            PlaySoundOnce(m_pScreens->kit.sounds.hover);
            m_pScreens->kit.hoverSoundPlayed = 1;
        }
        if (m_pInputEngine->IsLeftButtonDown()) {
            // Selecting a slot is silent; only OK and Cancel click.
            if (spot >= kOkSpot)
                PlaySoundOnce(m_pScreens->kit.sounds.click);
            if (spot < kOkSpot)
                m_nSelectedSaveSlot = spot;
            else if (spot == kOkSpot && m_nSelectedSaveSlot >= 0)
                ConfirmLoadSave(loading);
            else if (spot == kCancelSpot)
                CancelLoadSave(loading);
        }
    }
    // Confirming or cancelling has released the pictures drawn below. OK on an empty slot while
    // loading leaves the state alone, and the screen is drawn as usual.
    if (m_nGameState != gs::kLoadScreen && m_nGameState != gs::kSaveScreen)
        return;
    if (spot < 0)
        m_pScreens->kit.hoverSoundPlayed = 0;

    GraphicsEngine& gfx = *m_pGraphicsEngine;
    if (!gfx.ClearBackBuffer(0)) {
        RequestExit("Can't clear the back buffer");
        return;
    }
    auto blit = [&](int id, Rect dest, int key) { return BlitOrExit(id, nullptr, &dest, key); };
    if (!blit(m_pScreens->kit.general, {55, 14, 586, 467}, 0))
        return;
    const Rect title = loading ? Rect{199, 52, 441, 91} : Rect{200, 52, 443, 91};
    if (!blit(m_nLoadSaveTitleSurfID, title, 1))
        return;
    if (m_nSelectedSaveSlot >= 0) {
        const int top = kSlotTop + kSlotStep * m_nSelectedSaveSlot;
        if (!blit(m_nLoadSavePointerSurfID, {120, top, 147, top + 22}, 1))
            return;
    }
    // The OK and Cancel pictures are drawn only under the cursor, as highlights over the
    // background.
    if (spot == kOkSpot && !blit(m_nOkSurfID, {527, 342, 553, 356}, 1))
        return;
    if (spot == kCancelSpot && !blit(m_nGoBackSurfID, {513, 406, 562, 423}, 1))
        return;

    // The text colour is a setting of the graphics engine that outlasts this screen. It is kept
    // here and put back after the labels, or later text could come out in the green of the
    // selected slot.
    const ColorRef colour = gfx.GetTextColor();
    for (int i = 0; i < kSaveSlotCount; ++i) {
        gfx.SetTextColor(i == m_nSelectedSaveSlot ? Rgb(0, 255, 0) : colour);
        gfx.DrawText(m_SaveSlotLabels[i], 163, 107 + kSlotStep * i, -1);
    }
    gfx.SetTextColor(colour);
    m_pScreens->kit.DrawCursor();
}

void GameEngine::ConfirmLoadSave(bool loading) {
    if (loading) {
        // An empty label means the slot could not be read, so OK is ignored and the screen stays
        // open. Saving has no such test, since an empty slot may be written to.
        if (m_SaveSlotLabels[m_nSelectedSaveSlot].empty())
            return;
        // Releasing the screen leaves m_nSelectedSaveSlot as it is, and LoadGame still needs it.
        ReleaseLoadSave();
        if (LoadGame()) {
            m_nGameState = gs::kPlaying;
            return;
        }
        // A save that cannot be loaded is refused before the game is touched:
        // back to the main menu, where another slot can be tried.
        m_pLog->Write("LoadGame failed.\n");
        m_nGameState = gs::kMainMenu;
        if (!InitMainMenu())
            RequestExit("InitMainMenu failed");
        Sleep(100);
        return;
    }
    // A failed save keeps the slot's old file; play goes on.
    if (!SaveGame())
        m_pLog->Write("SaveGame failed.\n");
    ReleaseLoadSave();
    m_nGameState = gs::kPlaying;
}

// Each use goes back to where it was opened from: saving to the running game, loading to the main
// menu, which has to be set up again with its own pictures and hot spots.
void GameEngine::CancelLoadSave(bool loading) {
    ReleaseLoadSave();
    if (!loading) {
        m_nGameState = gs::kPlaying;
        return;
    }
    m_nGameState = gs::kMainMenu;
    if (!InitMainMenu())
        RequestExit("InitMainMenu failed");
    Sleep(100);
}

void GameEngine::ReleaseLoadSave() {
    // The background's id stands for the whole screen; at -1 there is nothing to release, and the
    // kit's hot spots, perhaps another screen's by then, are kept.
    if (m_pScreens->kit.general == -1)
        return;
    FreePicture(m_pScreens->kit.general);
    FreePicture(m_nLoadSaveTitleSurfID);
    FreePicture(m_nLoadSavePointerSurfID);
    m_pScreens->kit.hotSpots.Clear();
}

}  // namespace tavrel
