// The key configuration screen: rows waiting for keys, OK, Back, Defaults, and the settings file.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>

#include "GameTestSupport.h"
#include "engine/screens/Screens.h"

namespace tavrel {
namespace {

using namespace test;

// Click points as x, y in screen pixels, one for each button of the screen.
constexpr int kOk[2] = {214, 256};
constexpr int kBack[2] = {210, 300};
constexpr int kDefaults[2] = {203, 342};
// Row k (left, right, up, down, jump, action, inventory) of the key names.
constexpr int RowX() {
    return 490;
}
// Rows 0 to 5 are 37 pixels apart, so jump, row 4, lies at 184 + 148 = 332. Inventory has its own
// value, 407, where the formula would give 406.
constexpr int RowY(int k) {
    return k < 6 ? 184 + 37 * k : 407;
}
constexpr int kJumpRow = 4;
// Rows and bindings are ordered differently: row 0 is left, but binding 0 is up. Jump is 4 in
// both, so a test for one of the first four rows would need its own binding index.
constexpr int kJump =
    4;  // index of the jump binding among up, down, left, right, jump, action, inventory

// Opens the file anew on each call, so it sees what was last written. A file that can't be opened
// gives an empty vector.
std::vector<uint8_t> SettingsBytes(const GameDriver& game) {
    std::ifstream in(game.Dir() + "tavrel.set", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The file holds left, right, up, down, jump, action, inventory as 32-bit little-endian codes.
std::array<int, 7> SettingsCodes(const GameDriver& game) {
    const std::vector<uint8_t> bytes = SettingsBytes(game);
    std::array<int, 7> codes{};
    // Seven codes of four bytes make 28. A shorter file leaves every code 0, which no expected
    // list matches; bytes after the 28th are ignored.
    for (int i = 0; i < 7 && bytes.size() >= 28; ++i)
        codes[i] =
            bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 | bytes[4 * i + 3] << 24;
    return codes;
}

// The mouse is parked at 600, 450, away from the buttons, so that no hover marker is drawn when a
// test begins.
void OpenControls(GameDriver& game) {
    ASSERT_TRUE(StartAtMainMenu(game));
    game.ClickAt(kControls[0], kControls[1]);
    game.MoveMouseTo(600, 450);
    game.Step();
    ASSERT_EQ(game.State(), game_state::kControls);
}

void ClickRow(GameDriver& game, int row) {
    game.ClickAt(RowX(), RowY(row));
    game.MoveMouseTo(600, 450);
    game.Step();
}

// Yellow text pixels in the prompt line and in a row's key name.
int PromptPixels(const GameDriver& game) {
    return CountNear(game, 0, 450, 640, 468, 0xFFFF00, 8);
}
int RowNamePixels(const GameDriver& game, int row) {
    return CountNear(game, 440, RowY(row) - 10, 546, RowY(row) + 10, 0xFFFF00, 8);
}

// The controls screen is not opened here: reaching the main menu without a settings file is enough
// to write one.
TEST(Controls, FirstStartWritesTheDefaultSettings) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    EXPECT_EQ(SettingsCodes(game), (std::array<int, 7>{203, 205, 200, 208, 57, 56, 15}));
    EXPECT_NE(game.LogText().find("Can't load settings.\n"), std::string::npos);
}

TEST(Controls, TheStartReadsTheKeptKeys) {
    std::string file;
    // Builds the 28 bytes lowest byte first, so 203 becomes CB 00 00 00. Only jump differs from
    // the defaults, which shows that the start neither ignores the file nor writes the defaults
    // over it.
    for (int code : {203, 205, 200, 208, DIK_P, 56, 15})
        for (int shift : {0, 8, 16, 24})
            file += static_cast<char>(code >> shift & 0xFF);
    GameDriver game(GameDriverOptions().WithFile("tavrel.set", file));
    ASSERT_TRUE(StartAtMainMenu(game));
    EXPECT_EQ(game.Engine().GetKeyBindings()[kJump], DIK_P);
    EXPECT_EQ(SettingsCodes(game)[4], DIK_P);
}

TEST(Controls, ARowTakesTheNextNamedFreeKey) {
    struct Road {
        const char* what;
        std::vector<std::vector<int>> presses;  // keys held together, one group per frame
        int jump;                               // the jump binding afterwards
        bool stillWaiting;
    };
    const Road roads[] = {
        {"P binds jump", {{DIK_P}}, DIK_P, false},
        {"a key bound elsewhere ends the wait and changes nothing", {{DIK_LEFT}}, DIK_SPACE, false},
        {"a key without a name keeps the row waiting", {{DIK_GRAVE}}, DIK_SPACE, true},
        {"after an unnamed key a named one still binds", {{DIK_GRAVE}, {DIK_P}}, DIK_P, false},
        {"of two keys the lower code is taken", {{DIK_P, DIK_Q}}, DIK_Q, false},
    };
    // A new game for each case, so jump starts as Space every time and no earlier binding can leak
    // in.
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        GameDriver game;
        OpenControls(game);
        ClickRow(game, kJumpRow);
        // The awaited key is the row number plus one, 5 for jump, which leaves 0 free to mean that
        // no row waits.
        ASSERT_EQ(game.Engine().GetScreens().controls.GetAwaitedKey(), kJumpRow + 1);
        EXPECT_GT(PromptPixels(game), 50);  // "Press a key for 'jump'"
        for (const std::vector<int>& group : road.presses) {
            // All keys of a group go down before the step, so one frame sees them together. With P
            // (25) and Q (16) held, Q is taken although P was pressed first.
            for (int key : group)
                game.HoldKey(key);
            game.Step();
            for (int key : group)
                game.ReleaseKey(key);
            game.Step();
        }
        EXPECT_EQ(game.Engine().GetScreens().controls.GetEditKeyBindings()[kJump], road.jump);
        EXPECT_EQ(game.Engine().GetScreens().controls.GetAwaitedKey() != 0, road.stillWaiting);
        EXPECT_EQ(PromptPixels(game) > 50, road.stillWaiting);
        EXPECT_EQ(game.Engine().GetKeyBindings()[kJump], DIK_SPACE);  // live keys wait for OK
    }
}

TEST(Controls, OkTakesTheEditsAndSavesThemBackForgetsThem) {
    GameDriver game;
    OpenControls(game);
    // Compared byte for byte after Back, to show that leaving this way does not touch the file.
    const std::vector<uint8_t> before = SettingsBytes(game);
    ClickRow(game, kJumpRow);
    game.TapKey(DIK_P);
    game.Step();
    EXPECT_GT(RowNamePixels(game, kJumpRow), 10);  // "P" shown in the jump row
    game.ClickAt(kBack[0], kBack[1]);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    EXPECT_EQ(game.Engine().GetKeyBindings()[kJump], DIK_SPACE);
    EXPECT_EQ(SettingsBytes(game), before);

    game.ReleaseButton(0);
    game.ClickAt(kControls[0], kControls[1]);
    ASSERT_EQ(game.State(), game_state::kControls);
    EXPECT_EQ(game.Engine().GetScreens().controls.GetEditKeyBindings()[kJump],
              DIK_SPACE);  // a fresh edit copy
    // The same edit as before, now left through OK: only this time do the live keys and the file
    // change.
    ClickRow(game, kJumpRow);
    game.TapKey(DIK_P);
    game.ClickAt(kOk[0], kOk[1]);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    EXPECT_EQ(game.Engine().GetKeyBindings()[kJump], DIK_P);
    EXPECT_EQ(SettingsCodes(game)[4], DIK_P);
}

TEST(Controls, DefaultsRestoreAndSaveAtOnce) {
    GameDriver game;
    OpenControls(game);
    // A changed key must be live and saved first; otherwise Defaults could do nothing and the
    // checks below would still pass.
    ClickRow(game, 6);  // inventory
    game.TapKey(DIK_I);
    game.ClickAt(kOk[0], kOk[1]);
    ASSERT_EQ(SettingsCodes(game)[6], DIK_I);
    game.ReleaseButton(0);
    game.ClickAt(kControls[0], kControls[1]);
    ASSERT_EQ(game.State(), game_state::kControls);
    game.ClickAt(kDefaults[0], kDefaults[1]);
    EXPECT_EQ(game.State(), game_state::kControls);
    // No OK click follows Defaults, yet the live keys, the edit copy and the file must all be back
    // already.
    EXPECT_EQ(game.Engine().GetKeyBindings(), GameEngine::kDefaultKeys);
    EXPECT_EQ(game.Engine().GetScreens().controls.GetEditKeyBindings(), GameEngine::kDefaultKeys);
    EXPECT_EQ(SettingsCodes(game), (std::array<int, 7>{203, 205, 200, 208, 57, 56, 15}));
}

TEST(Controls, TheMarkerShowsBesideTheHoveredButton) {
    GameDriver game;
    OpenControls(game);
    // The box is 19 by 19 pixels, centred on the OK button's height of 256. It must be empty
    // first, so that the pixels counted later come from hovering.
    EXPECT_EQ(CountNear(game, 147, 247, 166, 266, 0xD02020, 8), 0);
    game.MoveMouseTo(kOk[0], kOk[1]);
    game.Step();
    EXPECT_GT(CountNear(game, 147, 247, 166, 266, 0xD02020, 8), 30);  // "ctrlcfghot.png"
}

}  // namespace
}  // namespace tavrel
