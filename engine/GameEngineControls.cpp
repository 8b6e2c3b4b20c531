// The key configuration screen: an edit copy of the seven bindings, OK, Back and Defaults.
#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace {

// Lets the player change seven key bindings with the mouse and keyboard. InitControlsSetup loads
// the pictures, lays out the hot spots and fills the edit copy; InControlsSetup then takes an
// awaited key, handles the mouse and draws the rows, and ReleaseControlsSetup frees the pictures
// on the way out. m_nAwaitedKey ties them together: 0 means no key is awaited, and 1 to 7 is the
// screen row being changed. The table that starts here turns key codes into the names shown, and a
// key without a name cannot be bound.
struct KeyNameRow {
    int code;
    const char* name;
};

// Codes left out, 41 and 43 for example, give an empty name, so pressing such a key keeps the
// screen waiting. Adding a row means raising the count in the static_assert below.
constexpr KeyNameRow kKeyNames[] = {
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "-"},
    {13, "="},
    {14, "Back"},
    {15, "TAB"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "{"},
    {27, "}"},
    {28, "Return"},
    {29, "Left Control"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, ";"},
    {40, "'"},
    {42, "Left Shift"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, ","},
    {52, "."},
    {53, "/"},
    {54, "Right Shift"},
    {55, "NumPad *"},
    {56, "Left Alt"},
    {57, "Space"},
    {71, "NumPad 7"},
    {72, "NumPad 8"},
    {73, "NumPad 9"},
    {74, "NumPad -"},
    {75, "NumPad 4"},
    {76, "NumPad 5"},
    {77, "NumPad 6"},
    {78, "NumPad +"},
    {79, "NumPad 1"},
    {80, "NumPad 2"},
    {81, "NumPad 3"},
    {82, "NumPad 0"},
    {156, "NumPad Enter"},
    {157, "Right Control"},
    {181, "NumPad /"},
    {184, "Right Alt"},
    {199, "Home"},
    {200, "Up Arrow"},
    {201, "Page Up"},
    {203, "Left Arrow"},
    {205, "Right Arrow"},
    {207, "End"},
    {208, "Down Arrow"},
    {209, "Page Down"},
    {210, "Insert"},
    {211, "Delete"},
};
static_assert(std::size(kKeyNames) == 80);

constexpr ColorRef kYellow = Rgb(255, 255, 0);

// The screen's rows run left, right, up, down, jump, action, inventory; the
// bindings are kept up, down, left, right, jump, action, inventory.
constexpr int kRowBinding[7] = {2, 3, 0, 1, 4, 5, 6};
// These equal the tops of the rows' hot spots: steps of 37 from 174 to 359, then 397 for the last
// row, where the step would give 396.
constexpr int kRowNameY[7] = {174, 211, 248, 285, 322, 359, 397};
constexpr const char* kRowNames[7] = {"left", "right", "up", "down", "jump", "action", "inventory"};
// In hot spot order for OK, Back and Defaults, so a hovered index of 0 to 2 picks its marker
// directly.
constexpr Rect kMarkers[3] = {{147, 247, 166, 266}, {136, 289, 155, 308}, {125, 333, 144, 352}};

}  // namespace

// An unknown code gives an empty view. The view points at a string literal, so it stays valid for
// as long as the caller likes.
std::string_view GameEngine::KeyName(int code) {
    for (const KeyNameRow& row : kKeyNames)
        if (row.code == code)
            return row.name;
    return {};
}

// With *code at -1 this captures: it takes the first key down, writes it back to *code and may
// store it for the awaited row. With another value it only looks up the name. Empty text means no
// named key was found.
void GameEngine::GetKeyName(std::string& text, int* code) {
    const bool capturing = *code == -1;
    if (capturing)
        *code = m_pInputEngine->GetFirstKeyDown();
    text = KeyName(*code);
    if (!capturing || text.empty())
        return;
    // A key already in the edit copy is not stored again, so a capture cannot give one key to two
    // actions. The text is set all the same, which ends the caller's wait.
    for (int bound : m_nEditKeyBindings)
        if (bound == *code)
            return;
    // Row 4 is down: kRowBinding[3] is 1, so its key goes into m_nEditKeyBindings[1].
    if (m_nAwaitedKey >= 1 && m_nAwaitedKey <= 7)
        m_nEditKeyBindings[kRowBinding[m_nAwaitedKey - 1]] = *code;
}

int GameEngine::InitControlsSetup() {
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    m_pScreens->kit.general = LoadPicture("control_config.jpg");
    if (m_pScreens->kit.general < 0) {
        m_pLog->Write("Can't load 'control_config'.\n");
        return 0;
    }
    m_nCtrlCfgHotSurfID = LoadPicture("ctrlcfghot.png");
    if (m_nCtrlCfgHotSurfID < 0) {
        m_pLog->Write("Can't load 'ctrlcfghot'.\n");
        return 0;
    }
    if (!gfx.UseColorKey(m_nCtrlCfgHotSurfID, kWhite))
        return 0;

    m_pScreens->kit.hotSpots.Clear();
    // InControlsSetup tells the spots apart by the order they are added here: 0 to 2 are the
    // buttons, 3 to 9 the rows. The arguments run left, right, top, bottom, unlike the Rects in
    // kMarkers.
    m_pScreens->kit.AddHotSpot(175, 253, 245, 267);  // OK
    m_pScreens->kit.AddHotSpot(165, 255, 290, 309);  // Back
    m_pScreens->kit.AddHotSpot(150, 257, 333, 352);  // Defaults
    for (int k = 0; k < 6; ++k)
        m_pScreens->kit.AddHotSpot(439, 546, 174 + 37 * k, 194 + 37 * k);
    m_pScreens->kit.AddHotSpot(439, 546, 397, 417);  // inventory

    m_nEditKeyBindings = m_nKeyBindings;
    m_nAwaitedKey = 0;
    m_nGameState = game_state::kControls;
    return 1;
}

void GameEngine::InControlsSetup() {
    if (m_nAwaitedKey != 0) {
        std::string name;
        int code = -1;
        GetKeyName(name, &code);
        // The row is cleared only after GetKeyName has used it to choose the binding to change.
        if (!name.empty())
            m_nAwaitedKey = 0;
    }

    int x = 0, y = 0;
    m_pScreens->kit.overHotSpot = 0;
    const int hovered = m_pScreens->kit.FindHotSpotUnderCursor(x, y);
    int marker = -1;
    if (hovered >= 0) {
        m_pScreens->kit.overHotSpot = 1;
        // The hover sound plays once and is armed again only when the cursor is over no hot spot.
        if (m_bSoundOn && !m_pScreens->kit.hoverSoundPlayed) {
            PlaySoundOnce(m_pScreens->kit.sounds.hover);
            m_pScreens->kit.hoverSoundPlayed = 1;
        }
        if (hovered <= 2)
            marker = hovered;
        if (m_pInputEngine->IsLeftButtonDown()) {
            if (hovered <= 2)
                PlaySoundOnce(m_pScreens->kit.sounds.click);
            switch (hovered) {
                case 0:
                    // OK adopts the edit copy and saves it, then leaves the way Back does. Back
                    // alone keeps m_nKeyBindings as they were, which drops the edits.
                    m_nKeyBindings = m_nEditKeyBindings;
                    SaveSettings();
                    [[fallthrough]];
                case 1:
                    m_nGameState = game_state::kMainMenu;
                    // Screens share kit.general, so this screen's picture is freed before the main
                    // menu is set up.
                    ReleaseControlsSetup();
                    if (!InitMainMenu())
                        RequestExit("InitMainMenu failed");
                    Sleep(100);
                    break;
                case 2:
                    // Defaults take effect and are saved at once, so Back does not undo them.
                    m_nKeyBindings = kDefaultKeys;
                    m_nEditKeyBindings = kDefaultKeys;
                    m_nAwaitedKey = 0;
                    SaveSettings();
                    Sleep(100);
                    break;
                default:
                    // Spot 3 becomes 1, the left row, and spot 9 becomes 7, the inventory row.
                    m_nAwaitedKey = hovered - 2;
                    break;
            }
        }
    }
    if (hovered < 0)
        m_pScreens->kit.hoverSoundPlayed = 0;
    // After OK or Back the pictures are already released, so nothing more may be drawn here.
    if (m_nGameState != game_state::kControls)
        return;

    GraphicsEngine& gfx = *m_pGraphicsEngine;
    if (!BlitFullScreen(m_pScreens->kit.general))
        return;
    const ColorRef colour = gfx.GetTextColor();
    gfx.SetTextColor(kYellow);
    if (m_nAwaitedKey != 0) {
        const std::string prompt =
            std::string("Press a key for '") + kRowNames[m_nAwaitedKey - 1] + "'";
        Size size;
        gfx.GetTextExtent(&size, prompt);
        // Centred on a screen 640 wide: a prompt 200 wide starts at 220.
        gfx.DrawText(prompt, (640 - size.cx) / 2, 450, -1);
    }
    for (int row = 0; row < 7; ++row) {
        std::string name;
        int code = m_nEditKeyBindings[kRowBinding[row]];
        GetKeyName(name, &code);
        gfx.DrawText(name, 440, kRowNameY[row], -1);
    }
    gfx.SetTextColor(colour);
    if (marker >= 0) {
        const Rect& m = kMarkers[marker];
        Rect dest{m.left, m.top, m.right, m.bottom};
        if (!BlitOrExit(m_nCtrlCfgHotSurfID, nullptr, &dest, 1))
            return;
    }
    m_pScreens->kit.DrawCursor();
}

void GameEngine::ReleaseControlsSetup() {
    if (m_pScreens->kit.general < 0)
        return;
    FreePicture(m_pScreens->kit.general);
    FreePicture(m_nCtrlCfgHotSurfID);
    m_pScreens->kit.hotSpots.Clear();
}

}  // namespace tavrel
