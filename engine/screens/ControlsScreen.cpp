/*
 * Edits the key bindings on a private copy, edit_, so that nothing reaches the host until OK. Init
 * fills the copy and lays out the hot spots; a click on a row sets awaited_, and later frames ask
 * GetKeyName for a held key until one with a name turns up. OK hands the copy to the host and
 * saves it, while Back simply leaves. Hot spot numbers, screen rows and binding slots are three
 * different orders, joined by kRowBinding and a fixed offset in Run.
 */
#include "engine/screens/ControlsScreen.h"

#include <iterator>
#include <string>

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace {

struct KeyNameRow {
    int code;
    const char* name;
};

// A code without a row, such as 41, has no name, and GetKeyName therefore refuses to bind it.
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
constexpr int kRowNameY[7] = {174, 211, 248, 285, 322, 359, 397};
constexpr const char* kRowNames[7] = {"left", "right", "up", "down", "jump", "action", "inventory"};
// Indexed by hot spot: OK, Back, Defaults.
constexpr Rect kMarkers[3] = {{147, 247, 166, 266}, {136, 289, 155, 308}, {125, 333, 144, 352}};

}  // namespace

// Gives an empty view for an unknown code. The names are string literals, so the view stays valid
// after the call.
std::string_view ControlsScreen::KeyName(int code) {
    for (const KeyNameRow& row : kKeyNames)
        if (row.code == code)
            return row.name;
    return {};
}

// Called in two ways: Run passes -1 to capture a key for the waiting row, and a real code just to
// have it named for drawing. Only a capture may change edit_. An empty text after a capture means
// no usable key, and the wait goes on.
void ControlsScreen::GetKeyName(std::string& text, int* code) {
    const bool capturing = *code == -1;
    if (capturing)
        *code = kit_.Input().GetFirstKeyDown();
    text = KeyName(*code);
    if (!capturing || text.empty())
        return;
    // A key already in use is not bound twice. Its name is still returned, so Run ends the wait
    // with the bindings unchanged.
    for (int bound : edit_)
        if (bound == *code)
            return;
    // Waiting for "left", awaited_ is 1, kRowBinding[0] is 2, and the key lands in edit_[2]. The
    // range check matters because a capture can be asked for while no row waits.
    if (awaited_ >= 1 && awaited_ <= 7)
        edit_[kRowBinding[awaited_ - 1]] = *code;
}

int ControlsScreen::Init() {
    GraphicsEngine& gfx = kit_.Gfx();
    kit_.general = kit_.LoadPicture("control_config.jpg");
    if (kit_.general < 0) {
        kit_.GetLog().Write("Can't load 'control_config'.\n");
        return 0;
    }
    marker_ = kit_.LoadPicture("ctrlcfghot.png");
    if (marker_ < 0) {
        kit_.GetLog().Write("Can't load 'ctrlcfghot'.\n");
        return 0;
    }
    if (!gfx.UseColorKey(marker_, kWhite))
        return 0;

    // The order of these calls fixes the numbers Run switches on: 0 to 2 are the buttons, 3 to 9
    // the rows. The arguments are left, right, top, bottom.
    kit_.hotSpots.Clear();
    kit_.AddHotSpot(175, 253, 245, 267);  // OK
    kit_.AddHotSpot(165, 255, 290, 309);  // Back
    kit_.AddHotSpot(150, 257, 333, 352);  // Defaults
    for (int k = 0; k < 6; ++k)
        kit_.AddHotSpot(439, 546, 174 + 37 * k, 194 + 37 * k);
    // Added apart from the loop because its row breaks the 37 pixel spacing: a seventh step would
    // start at 396, not 397.
    kit_.AddHotSpot(439, 546, 397, 417);  // inventory

    edit_ = kit_.host.GetKeyBindings();
    awaited_ = 0;
    // Set last, so a failed load returns 0 without having changed the state.
    kit_.SetState(game_state::kControls);
    return 1;
}

void ControlsScreen::Run() {
    // Capture runs before the clicks are handled, so a row clicked in this frame starts listening
    // in the next.
    if (awaited_ != 0) {
        std::string name;
        int code = -1;
        GetKeyName(name, &code);
        if (!name.empty())
            awaited_ = 0;
    }

    int x = 0, y = 0;
    kit_.overHotSpot = 0;
    const int hovered = kit_.FindHotSpotUnderCursor(x, y);
    int marker = -1;
    if (hovered >= 0) {
        kit_.overHotSpot = 1;
        // Played once until the cursor has left all hot spots; sliding straight from one to
        // another stays silent.
        if (kit_.IsSoundOn() && !kit_.hoverSoundPlayed) {
            kit_.PlaySoundOnce(kit_.sounds.hover);
            kit_.hoverSoundPlayed = 1;
        }
        if (hovered <= 2)
            marker = hovered;
        if (kit_.Input().IsLeftButtonDown()) {
            if (hovered <= 2)
                kit_.PlaySoundOnce(kit_.sounds.click);
            switch (hovered) {
                case 0:
                    kit_.host.SetKeyBindings(edit_);
                    kit_.host.SaveSettings();
                    [[fallthrough]];
                case 1:
                    // Set before the main menu is built, so the state check below stops the
                    // drawing of freed pictures even if that Init fails.
                    kit_.SetState(game_state::kMainMenu);
                    Release();
                    if (!kit_.screens.mainMenu.Init())
                        kit_.host.RequestExit("InitMainMenu failed");
                    kit_.host.GetServices().Sleep(100);
                    break;
                // Defaults take effect and are saved at once, so Back does not undo them. The edit
                // copy must follow, or a later OK would bring the old keys back.
                case 2:
                    kit_.host.SetKeyBindings(ScreenHost::kDefaultKeys);
                    edit_ = ScreenHost::kDefaultKeys;
                    awaited_ = 0;
                    kit_.host.SaveSettings();
                    kit_.host.GetServices().Sleep(100);
                    break;
                default:
                    // Hot spot 7 gives 5, the 1-based number of the "jump" row.
                    awaited_ = hovered - 2;
                    break;
            }
        }
    }
    if (hovered < 0)
        kit_.hoverSoundPlayed = 0;
    if (kit_.State() != game_state::kControls)
        return;

    GraphicsEngine& gfx = kit_.Gfx();
    if (!kit_.BlitFullScreen(kit_.general))
        return;
    // The text colour belongs to the shared graphics engine, so it is put back after the yellow
    // text.
    const ColorRef colour = gfx.GetTextColor();
    gfx.SetTextColor(kYellow);
    if (awaited_ != 0) {
        const std::string prompt = std::string("Press a key for '") + kRowNames[awaited_ - 1] + "'";
        Size size;
        gfx.GetTextExtent(&size, prompt);
        gfx.DrawText(prompt, (640 - size.cx) / 2, 450, -1);
    }
    for (int row = 0; row < 7; ++row) {
        std::string name;
        // Taken from the edit copy, so a new key shows before it is saved. A stored -1 would be
        // read as a request to capture.
        int code = edit_[kRowBinding[row]];
        GetKeyName(name, &code);
        gfx.DrawText(name, 440, kRowNameY[row], -1);
    }
    gfx.SetTextColor(colour);
    if (marker >= 0) {
        const Rect& m = kMarkers[marker];
        Rect dest{m.left, m.top, m.right, m.bottom};
        if (!kit_.BlitOrExit(marker_, nullptr, &dest, 1))
            return;
    }
    kit_.DrawCursor();
}

void ControlsScreen::Release() {
    // Without a background picture this screen holds nothing, and the shared hot spots are left
    // alone.
    if (kit_.general < 0)
        return;
    kit_.FreePicture(kit_.general);
    kit_.FreePicture(marker_);
    kit_.hotSpots.Clear();
}

}  // namespace tavrel
