/*
 * Shows the menu, finds the entry under the cursor in each frame and opens what a clicked entry
 * stands for. Init fills the kit's shared hot spot list in entry order, so one index serves for
 * the hot spot, for Choose and, plus one, for the lit picture. Run draws the background, the
 * hovered entry's picture and the cursor, but only if the state is still the main menu's after a
 * click.
 */
#include "engine/screens/MainMenuScreen.h"

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace {

constexpr const char* kEntryPictures[5] = {"mm_newgame.png", "mm_loadgame.png", "mm_controls.png",
                                           "mm_credits.png", "mm_exit.png"};

// The entries' rectangles (left, top, right, bottom) for the two known layouts
// of the entry pictures, told apart by the width of "mm_newgame.png".
constexpr Rect kNarrowEntries[5] = {{269, 266, 384, 287},
                                    {266, 289, 385, 310},
                                    {278, 314, 369, 334},
                                    {283, 339, 364, 359},
                                    {301, 365, 347, 386}};
constexpr Rect kWideEntries[5] = {{260, 266, 391, 292},
                                  {262, 290, 388, 316},
                                  {251, 314, 397, 341},
                                  {283, 339, 364, 359},
                                  {301, 365, 347, 386}};

}  // namespace

// Returns 0 at the first failure and sets the state last, so a partly loaded menu is not entered
// from here.
int MainMenuScreen::Init() {
    GraphicsEngine& gfx = kit_.Gfx();
    pictures_[0] = kit_.LoadPicture("main_menu.jpg");
    if (pictures_[0] < 0) {
        kit_.GetLog().Write("Can't load 'main_menu'.\n");
        return 0;
    }
    for (int i = 0; i < 5; ++i) {
        int& id = pictures_[i + 1];
        id = kit_.LoadPicture(kEntryPictures[i]);
        if (id < 0 || !gfx.UseColorKey(id, kWhite))
            return 0;
    }
    kit_.hand = kit_.LoadPicture("hand.png");
    if (kit_.hand < 0 || !gfx.UseColorKey(kit_.hand, kWhite))
        return 0;

    // The list belongs to the kit; spots left by another screen would shift the indices.
    kit_.hotSpots.Clear();
    // A first picture 115 wide fits the narrow table, where 384 - 269 = 115; any other width takes
    // the wide one, where the first entry spans 391 - 260 = 131.
    const bool narrow = gfx.GetSurfaceWidth(pictures_[1]) == 115;
    for (const Rect& spot : narrow ? kNarrowEntries : kWideEntries)
        if (!kit_.AddHotSpot(spot.left, spot.right, spot.top, spot.bottom))
            return 0;

    kit_.SetState(game_state::kMainMenu);
    hovered_ = -1;
    return 1;
}

void MainMenuScreen::Choose(int entry) {
    ScreenHost& host = kit_.host;
    switch (entry) {
        case 0:
            if (host.StartNewGame()) {
                kit_.SetState(game_state::kPlaying);
                Release();
            } else {
                host.RequestExit("StartNewGame failed");
            }
            break;
        case 1:
            if (!kit_.screens.loadSave.Init(1))
                host.RequestExit("InitLoadSave failed");
            break;
        case 2:
            if (!kit_.screens.controls.Init())
                host.RequestExit("InitControlsSetup failed");
            break;
        case 3:
            if (!kit_.screens.credits.Init())
                host.RequestExit("InitCredits failed");
            break;
        case 4:
            host.RequestExit("Exit chosen");
            break;
    }
    // Load, controls and credits open with the menu's pictures still loaded; only a new game calls
    // Release here.
    if (entry >= 1 && entry <= 3) {
        kit_.overHotSpot = 0;
        host.GetServices().Sleep(100);
    }
}

void MainMenuScreen::Run() {
    int x = 0, y = 0;
    kit_.overHotSpot = 0;
    const int hovered = kit_.FindHotSpotUnderCursor(x, y);
    if (hovered >= 0) {
        kit_.overHotSpot = 1;
        // hovered_ still holds the entry of the last drawn frame, so the sound marks a move to
        // another entry and does not repeat while the cursor rests on one.
        if (hovered != hovered_) {
            kit_.PlaySoundOnce(kit_.sounds.hover);
            kit_.hoverSoundPlayed = 1;
        }
        if (kit_.Input().IsLeftButtonDown()) {
            kit_.PlaySoundOnce(kit_.sounds.click);
            Choose(hovered);
        }
    }
    // Choose may have changed the state and, for a new game, released the pictures drawn below.
    if (kit_.State() != game_state::kMainMenu)
        return;
    if (hovered < 0)
        kit_.hoverSoundPlayed = 0;

    if (!kit_.BlitFullScreen(pictures_[0]))
        return;
    if (hovered >= 0) {
        const Rect& spot = *kit_.hotSpots.At(hovered);
        Rect dest{spot.left, spot.top, spot.right, spot.bottom};
        if (!kit_.BlitOrExit(pictures_[hovered + 1], nullptr, &dest, 1))
            return;
    }
    hovered_ = hovered;
    kit_.DrawCursor();
}

// A negative background id means there is nothing to give back. The hand picture is the kit's and
// stays.
void MainMenuScreen::Release() {
    if (pictures_[0] < 0)
        return;
    for (int& id : pictures_)
        kit_.FreePicture(id);
    kit_.hotSpots.Clear();
}

}  // namespace tavrel
