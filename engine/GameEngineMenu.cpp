// The main menu, the mouse hot spots every mouse-driven screen uses, and the hand cursor.
#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// Loads the main menu's background, its five entry pictures and the hand, then on each pass turns
// the cursor position into a hovered entry, a highlight and, on a click, the next screen. One
// index ties the parts together: entry i has picture name i here, hot spot i in MouseHotSpotList
// and surface i + 1 in m_nMainMenuSurfID, whose slot 0 is the background. InitMainMenu must
// succeed before InMainMenu runs, and ReleaseMainMenu frees the surfaces and empties the hot spot
// list.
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

// The arguments come as left, right, top, bottom, while Rect holds left, top, right, bottom. The
// order of the calls matters: a spot's place in the list is the index FindHotSpotUnderCursor
// returns.
int GameEngine::AddMouseHotSpot(int left, int right, int top, int bottom) {
    return MouseHotSpotList.AddNode(std::make_unique<Rect>(Rect{left, top, right, bottom}));
}

int GameEngine::FindHotSpotUnderCursor(int& x, int& y) {
    int position[2] = {0, 0};
    m_pInputEngine->GetCursorPos(position);
    x = position[0];
    y = position[1];
    int index = 0;
    for (const Rect& spot : MouseHotSpotList) {
        // The edges do not count: a spot from 269 to 384 is hit from x = 270 to 383. Where spots
        // overlap the earlier one wins, so in the wide layout y = 291 lies in both of the first
        // two entries and gives 0.
        if (spot.left < x && x < spot.right && spot.top < y && y < spot.bottom)
            return index;
        ++index;
    }
    return -1;
}

int GameEngine::DrawMouseCursor() {
    // A hidden cursor counts as success; 0 is returned only when the blit fails.
    if (!m_bCursorVisible)
        return 1;
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    const int w = gfx.GetSurfaceWidth(m_nHandSurfID);
    const int h = gfx.GetSurfaceHeight(m_nHandSurfID);
    int position[2] = {0, 0};
    m_pInputEngine->GetCursorPos(position);
    const int x = position[0];
    const int y = position[1];
    // The hand picture holds two hands side by side, and the right half is shown over a hot spot.
    // A picture 64 wide gives the source columns 0 to 32 or 32 to 64, drawn 32 wide with the top
    // left corner at the cursor.
    Rect source = m_bOverHotSpot ? Rect{w / 2, 0, w, h} : Rect{0, 0, w / 2, h};
    Rect dest{x, y, x + w / 2, y + h};
    if (!BlitOrExit(m_nHandSurfID, &source, &dest, 1))
        return 0;
    return 1;
}

int GameEngine::InitMainMenu() {
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    m_nMainMenuSurfID[0] = LoadPicture("main_menu.jpg");
    if (m_nMainMenuSurfID[0] < 0) {
        m_pLog->Write("Can't load 'main_menu'.\n");
        return 0;
    }
    for (int i = 0; i < 5; ++i) {
        int& id = m_nMainMenuSurfID[i + 1];
        id = LoadPicture(kEntryPictures[i]);
        if (id < 0 || !gfx.UseColorKey(id, kWhite))
            return 0;
    }
    m_nHandSurfID = LoadPicture("hand.png");
    if (m_nHandSurfID < 0 || !gfx.UseColorKey(m_nHandSurfID, kWhite))
        return 0;

    // Spots left by another screen would shift the indexes, and a click would then choose the
    // wrong entry.
    MouseHotSpotList.Clear();
    // 115 is the width of the first narrow rectangle, 384 - 269. Any other width takes the wide
    // table, whose first rectangle is 391 - 260 = 131 wide.
    const bool narrow = gfx.GetSurfaceWidth(m_nMainMenuSurfID[1]) == 115;
    for (const Rect& spot : narrow ? kNarrowEntries : kWideEntries)
        if (!AddMouseHotSpot(spot.left, spot.right, spot.top, spot.bottom))
            return 0;

    m_nGameState = game_state::kMainMenu;
    // No entry has index -1, so the first one the cursor meets counts as new and plays the hover
    // sound.
    m_nHoveredMainMenuItem = -1;
    return 1;
}

void GameEngine::InMainMenu() {
    int x = 0, y = 0;
    m_bOverHotSpot = 0;
    const int hovered = FindHotSpotUnderCursor(x, y);
    if (hovered >= 0) {
        m_bOverHotSpot = 1;
        // Compared with the entry drawn on the last pass, so going straight from one entry to the
        // next sounds again while resting on one stays silent.
        if (hovered != m_nHoveredMainMenuItem) {
            PlaySoundOnce(m_pScreens->kit.sounds.hover);
            m_bHoverSoundPlayed = 1;
        }
        if (m_pInputEngine->IsLeftButtonDown()) {
            PlaySoundOnce(m_pScreens->kit.sounds.click);
            // The case numbers follow the order of kEntryPictures.
            switch (hovered) {
                case 0:
                    if (StartNewGame()) {
                        m_nGameState = game_state::kPlaying;
                        ReleaseMainMenu();
                    } else {
                        RequestExit("StartNewGame failed");
                    }
                    break;
                case 1:
                    if (!InitLoadSave(1))
                        RequestExit("InitLoadSave failed");
                    break;
                case 2:
                    if (!InitControlsSetup())
                        RequestExit("InitControlsSetup failed");
                    break;
                case 3:
                    if (!m_pScreens->credits.Init())
                        RequestExit("InitCredits failed");
                    break;
                case 4:
                    RequestExit("Exit chosen");
                    break;
            }
            if (hovered >= 1 && hovered <= 3) {
                m_bOverHotSpot = 0;
                Sleep(100);
            }
        }
    }
    // Drawing must not follow a change of state: after a new game starts, ReleaseMainMenu has
    // emptied the list that At(hovered) reads below.
    if (m_nGameState != game_state::kMainMenu)
        return;
    if (hovered < 0)
        m_bHoverSoundPlayed = 0;

    if (!BlitFullScreen(m_nMainMenuSurfID[0]))
        return;
    // Only the hovered entry's own picture is drawn, over its hot spot's rectangle; elsewhere the
    // background shows.
    if (hovered >= 0) {
        const Rect& spot = *MouseHotSpotList.At(hovered);
        Rect dest{spot.left, spot.top, spot.right, spot.bottom};
        if (!BlitOrExit(m_nMainMenuSurfID[hovered + 1], nullptr, &dest, 1))
            return;
    }
    m_nHoveredMainMenuItem = hovered;
    DrawMouseCursor();
}

void GameEngine::ReleaseMainMenu() {
    // The background's slot speaks for the whole set: when it is negative, nothing is freed and
    // the hot spots are left alone.
    if (m_nMainMenuSurfID[0] < 0)
        return;
    for (int& id : m_nMainMenuSurfID)
        FreePicture(id);
    MouseHotSpotList.Clear();
}

}  // namespace tavrel
