/*
 * Lets the player pick a save slot and confirm or cancel, for loading and saving alike. Init loads
 * the pictures, adds the hot spots and reads the slot labels; Run marks the clicked slot and
 * draws, while Confirm and Cancel lead out of the screen. The chosen slot is kept by the host,
 * where Run and Confirm read it back. Which of the two modes is open is known only from the kit's
 * state.
 */
#include "engine/screens/LoadSaveScreen.h"

#include "engine/GameState.h"
#include "engine/SaveSlot.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace gs = game_state;

namespace {

// Init adds the slots first, then OK, then Cancel, so both numbers depend on eight slots coming
// before them.
constexpr int kOkSpot = 8;
constexpr int kCancelSpot = 9;
constexpr int kSlotTop = 106;
constexpr int kSlotStep = 45;

}  // namespace

int LoadSaveScreen::Init(int load) {
    GraphicsEngine& gfx = kit_.Gfx();
    kit_.general = kit_.LoadPicture("loadsave.jpg");
    if (kit_.general < 0) {
        kit_.GetLog().Write("Can't load 'loadsave'.\n");
        return 0;
    }
    title_ = kit_.LoadPicture(load ? "loadgame.bmp" : "savegame.bmp");
    if (title_ < 0 || !gfx.UseColorKey(title_, kTopLeftColor))
        return 0;
    pointer_ = kit_.LoadPicture("ls_pointer.png");
    if (pointer_ < 0 || !gfx.UseColorKey(pointer_, kTopLeftColor))
        return 0;
    kit_.hand = kit_.LoadPicture("hand.png");
    if (kit_.hand < 0 || !gfx.UseColorKey(kit_.hand, kWhite))
        return 0;

    kit_.hotSpots.Clear();
    for (int i = 0; i < kSaveSlotCount; ++i) {
        // Slot 3, for example, covers 241 to 261 from top to bottom.
        const int top = kSlotTop + kSlotStep * i;
        if (!kit_.AddHotSpot(160, 477, top, top + 20))
            return 0;
    }
    if (!kit_.AddHotSpot(509, 567, 321, 379) || !kit_.AddHotSpot(509, 567, 388, 446))
        return 0;

    // With no slot selected, OK does nothing until one is clicked.
    kit_.host.SetSelectedSaveSlot(-1);
    kit_.SetState(load ? gs::kLoadScreen : gs::kSaveScreen);
    // A slot that cannot be read shows as empty: it never keeps the screen from opening.
    for (int i = 0; i < kSaveSlotCount; ++i)
        labels_[i] = ReadSaveSlotLabel(SaveSlotPath(kit_.host.GetServices().GetProgramDir(), i));
    return 1;
}

void LoadSaveScreen::Run() {
    // Read before the click is handled, because Confirm and Cancel change the state.
    const bool loading = kit_.State() == gs::kLoadScreen;
    int x = 0, y = 0;
    kit_.overHotSpot = 0;
    const int spot = kit_.FindHotSpotUnderCursor(x, y);
    if (spot >= 0) {
        kit_.overHotSpot = 1;
        if (!kit_.hoverSoundPlayed && kit_.IsSoundOn()) {
            kit_.PlaySoundOnce(kit_.sounds.hover);
            kit_.hoverSoundPlayed = 1;
        }
        if (kit_.Input().IsLeftButtonDown()) {
            if (spot >= kOkSpot)
                kit_.PlaySoundOnce(kit_.sounds.click);
            if (spot < kOkSpot)
                kit_.host.SetSelectedSaveSlot(spot);
            else if (spot == kOkSpot && kit_.host.GetSelectedSaveSlot() >= 0)
                Confirm(loading);
            else if (spot == kCancelSpot)
                Cancel(loading);
        }
    }
    // Once the screen has been left its pictures are freed, so the frame must end before drawing.
    if (kit_.State() != gs::kLoadScreen && kit_.State() != gs::kSaveScreen)
        return;
    if (spot < 0)
        kit_.hoverSoundPlayed = 0;

    GraphicsEngine& gfx = kit_.Gfx();
    if (!gfx.ClearBackBuffer(0)) {
        kit_.host.RequestExit("Can't clear the back buffer");
        return;
    }
    auto blit = [&](int id, Rect dest, int key) {
        return kit_.BlitOrExit(id, nullptr, &dest, key);
    };
    if (!blit(kit_.general, {55, 14, 586, 467}, 0))
        return;
    const Rect title = loading ? Rect{199, 52, 441, 91} : Rect{200, 52, 443, 91};
    if (!blit(title_, title, 1))
        return;
    if (kit_.host.GetSelectedSaveSlot() >= 0) {
        const int top = kSlotTop + kSlotStep * kit_.host.GetSelectedSaveSlot();
        if (!blit(pointer_, {120, top, 147, top + 22}, 1))
            return;
    }
    if (spot == kOkSpot && !blit(kit_.ok, {527, 342, 553, 356}, 1))
        return;
    if (spot == kCancelSpot && !blit(kit_.goBack, {513, 406, 562, 423}, 1))
        return;

    const ColorRef colour = gfx.GetTextColor();
    for (int i = 0; i < kSaveSlotCount; ++i) {
        // The selected label is green, the others keep the colour found on entry, which is put
        // back after the loop.
        gfx.SetTextColor(i == kit_.host.GetSelectedSaveSlot() ? Rgb(0, 255, 0) : colour);
        gfx.DrawText(labels_[i], 163, 107 + kSlotStep * i, -1);
    }
    gfx.SetTextColor(colour);
    kit_.DrawCursor();
}

// Needs a selected slot, which Run checks before the call; -1 would index outside labels_.
void LoadSaveScreen::Confirm(bool loading) {
    if (loading) {
        // An empty label stands for a slot with nothing readable, so OK is ignored and the screen
        // stays open.
        if (labels_[kit_.host.GetSelectedSaveSlot()].empty())
            return;
        Release();
        if (kit_.host.LoadGame()) {
            kit_.SetState(gs::kPlaying);
            return;
        }
        // A save that cannot be loaded is refused before the game is touched:
        // back to the main menu, where another slot can be tried.
        kit_.GetLog().Write("LoadGame failed.\n");
        kit_.SetState(gs::kMainMenu);
        if (!kit_.screens.mainMenu.Init())
            kit_.host.RequestExit("InitMainMenu failed");
        kit_.host.GetServices().Sleep(100);
        return;
    }
    // A failed save keeps the slot's old file; play goes on.
    if (!kit_.host.SaveGame())
        kit_.GetLog().Write("SaveGame failed.\n");
    Release();
    kit_.SetState(gs::kPlaying);
}

void LoadSaveScreen::Cancel(bool loading) {
    // The background id in the kit is shared between screens, so it is freed before another
    // screen's Init can load its own.
    Release();
    if (!loading) {
        kit_.SetState(gs::kPlaying);
        return;
    }
    kit_.SetState(gs::kMainMenu);
    if (!kit_.screens.mainMenu.Init())
        kit_.host.RequestExit("InitMainMenu failed");
    kit_.host.GetServices().Sleep(100);
}

void LoadSaveScreen::Release() {
    // Without a background held there is nothing to undo, and the hot spots are left alone.
    if (kit_.general == -1)
        return;
    kit_.FreePicture(kit_.general);
    kit_.FreePicture(title_);
    kit_.FreePicture(pointer_);
    kit_.hotSpots.Clear();
}

}  // namespace tavrel
