// The load and save screen: slot labels, hot spots, selection, OK and Cancel.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "engine/SaveSlot.h"
#include "engine/screens/Screens.h"

namespace tavrel {
namespace {

using namespace test;

// ASSERT_NE returns only from this helper, so a caller carries on after a failed open; WriteSlot
// then reports a second failure if the path doesn't exist.
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // An empty vector may hand out a null data pointer, so the write is skipped; opening with "wb"
    // has already left a file of zero length, which is what slot 5 needs below.
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A slot file with `bytes`, last written at `when`.
void WriteSlot(const std::string& dir, int slot, const std::vector<uint8_t>& bytes,
               std::time_t when) {
    const std::string path = SaveSlotPath(dir, slot);
    WriteBytes(path, bytes);
    // Both the access and the modification time are set, and only after the file is closed, since
    // writing would stamp it with the current time again.
    utimbuf times{when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

std::string ExpectedLabel(int level, std::time_t when) {
    // The label shows local time, so the expected text is built in the zone of the machine running
    // the test instead of being spelled out.
    std::tm local{};
    ::localtime_r(&when, &local);
    return FormatSaveSlotLabel(level, local);
}

// Slot i's row, inside its hot spot.
constexpr int SlotX = 300;
// The middle of a row: slot 3 gives 251, between its edges 241 and 261.
int SlotY(int i) {
    return 116 + 45 * i;
}
// The centres of the last two hot spots: (509 + 567) / 2 = 538, with (321 + 379) / 2 = 350 here
// and (388 + 446) / 2 = 417 for Cancel.
constexpr int kOk[2] = {538, 350};
constexpr int kCancel[2] = {538, 417};

bool OpenLoadScreen(GameDriver& game) {
    if (!StartAtMainMenu(game))
        return false;
    game.ClickAt(kLoadGame[0], kLoadGame[1]);
    game.Step();
    return game.State() == game_state::kLoadScreen;
}

TEST(SaveSlotLabel, MonthDayYearHourAndTwoDigitMinute) {
    struct Case {
        int level, year, month, day, hour, minute;
        const char* label;
    };
    const Case cases[] = {
        {7, 2008, 3, 14, 9, 5, "Level 7  3.14.2008 9:05"},
        {25, 2026, 12, 1, 23, 59, "Level 25  12.1.2026 23:59"},
        {1, 2030, 1, 31, 0, 0, "Level 1  1.31.2030 0:00"},
    };
    for (const Case& c : cases) {
        // A tm counts years from 1900 and months from 0, so March 2008 is stored as 108 and 2,
        // while the day is stored as it is.
        std::tm t{};
        t.tm_year = c.year - 1900;
        t.tm_mon = c.month - 1;
        t.tm_mday = c.day;
        t.tm_hour = c.hour;
        t.tm_min = c.minute;
        EXPECT_EQ(FormatSaveSlotLabel(c.level, t), c.label);
    }
}

TEST(LoadSaveScreen, ListsTheSlotsAndShowsDamagedOnesAsEmpty) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    const std::string& dir = game.Dir();
    const std::time_t when = 1205485500;  // March 2008
    WriteSlot(dir, 0, {7, 0}, when);      // only the level: still listed
    // The level is the first two bytes, low byte first: 25 + 0 * 256. The rest must not affect the
    // label, and the hour's difference shows that each slot uses its own file's time.
    WriteSlot(dir, 1, {25, 0, 1, 0, 0xFF}, when + 3600);
    WriteSlot(dir, 2, {7}, when);     // shorter than the level word
    WriteSlot(dir, 3, {0, 0}, when);  // levels the game lacks are listed, and refused on load
    // Read without a sign this is 65535; a signed reading would put -1 in the label.
    WriteSlot(dir, 4, {0xFF, 0xFF}, when);
    WriteSlot(dir, 5, {}, when);
    std::filesystem::create_directory(SaveSlotPath(dir, 6));  // not a file
    game.ClickAt(kLoadGame[0], kLoadGame[1]);
    game.Step();
    ASSERT_EQ(game.State(), game_state::kLoadScreen);

    const auto& labels = game.Engine().GetScreens().loadSave.GetSlotLabels();
    EXPECT_EQ(labels[0], ExpectedLabel(7, when));
    EXPECT_EQ(labels[1], ExpectedLabel(25, when + 3600));
    EXPECT_EQ(labels[2], "");
    EXPECT_EQ(labels[3], ExpectedLabel(0, when));
    EXPECT_EQ(labels[4], ExpectedLabel(65535, when));
    // Three ways to have no label: slot 5 is a file of no bytes, 6 a directory, and 7 doesn't
    // exist yet.
    for (int i = 5; i < 8; ++i)
        EXPECT_EQ(labels[i], "") << i;
    EXPECT_EQ(game.Engine().GetSelectedSaveSlot(), -1);

    const auto& spots = game.Engine().GetScreens().kit.hotSpots;
    // Eight slots, then OK and Cancel. Fatal, because the lines below dereference each entry.
    ASSERT_EQ(spots.GetCount(), 10);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(*spots.At(i), (Rect{160, 106 + 45 * i, 477, 126 + 45 * i})) << i;
    EXPECT_EQ(*spots.At(8), (Rect{509, 321, 567, 379}));
    EXPECT_EQ(*spots.At(9), (Rect{509, 388, 567, 446}));
    EXPECT_EQ(game.LogText().find("Requesting exit"), std::string::npos);

    // A save made meanwhile shows on the next visit.
    game.ClickAt(kCancel[0], kCancel[1]);
    ASSERT_EQ(game.State(), game_state::kMainMenu);
    WriteSlot(dir, 7, {3, 0}, when);
    game.Step(10);
    game.ClickAt(kLoadGame[0], kLoadGame[1]);
    game.Step();
    ASSERT_EQ(game.State(), game_state::kLoadScreen);
    // This slot was blank on the first visit, so the labels have to be read again each time the
    // screen opens.
    EXPECT_EQ(game.Engine().GetScreens().loadSave.GetSlotLabels()[7], ExpectedLabel(3, when));
}

TEST(LoadSaveScreen, SelectsTheSlotUnderTheButtonAndDrawsItGreen) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    // Two filled slots give one selected and one unselected label to compare by colour.
    WriteSlot(game.Dir(), 3, {7, 0}, 1205485500);
    WriteSlot(game.Dir(), 4, {8, 0}, 1205485500);
    game.ClickAt(kLoadGame[0], kLoadGame[1]);
    game.Step();
    ASSERT_EQ(game.State(), game_state::kLoadScreen);

    game.MoveMouseTo(SlotX, 106 + 45);  // on the border of slot 1: outside it
    // The button goes down outside every slot and stays down, so the loop below shows that
    // selection follows the held button and needs no new press.
    game.HoldButton(0);
    game.Step(2);
    EXPECT_EQ(game.Engine().GetSelectedSaveSlot(), -1);
    for (int i = 1; i <= 3; ++i) {  // held while moving: each slot under the cursor
        game.MoveMouseTo(SlotX, SlotY(i));
        game.Step(2);
        EXPECT_EQ(game.Engine().GetSelectedSaveSlot(), i);
    }
    game.ReleaseButton(0);
    game.Step(2);
    EXPECT_EQ(game.Engine().GetSelectedSaveSlot(), 3);
    // The pointer stands at the selected row.
    EXPECT_GT(CountNear(game, 120, 106 + 45 * 3, 147, 128 + 45 * 3, kGold, 40), 50);
    EXPECT_EQ(CountNear(game, 120, 106, 147, 128, kGold, 40), 0);
    // Its label in green, the others in the ordinary text colour.
    const int row = 107 + 45 * 3, other = 107 + 45 * 4;
    EXPECT_GT(CountNear(game, 163, row, 400, row + 16, 0x00FF00, 8), 20);
    EXPECT_EQ(CountNear(game, 163, other, 400, other + 16, 0x00FF00, 8), 0);
    // White text here proves that slot 4's label is drawn, so the zero count of green above isn't
    // just an empty row.
    EXPECT_GT(CountNear(game, 163, other, 400, other + 16, 0xFFFFFF, 8), 20);
    EXPECT_EQ(game.State(), game_state::kLoadScreen);
}

TEST(LoadSaveScreen, OkOnAnEmptySlotStaysAndCancelReturnsToTheMainMenu) {
    GameDriver game;
    ASSERT_TRUE(OpenLoadScreen(game));
    game.ClickAt(kOk[0], kOk[1]);  // nothing selected
    game.Step();
    EXPECT_EQ(game.State(), game_state::kLoadScreen);
    // No slot file was written in this test, yet an empty slot can still be selected, and the
    // refused OK leaves it selected.
    game.ClickAt(SlotX, SlotY(4));
    game.ClickAt(kOk[0], kOk[1]);  // an empty slot
    game.Step();
    EXPECT_EQ(game.State(), game_state::kLoadScreen);
    EXPECT_EQ(game.Engine().GetSelectedSaveSlot(), 4);

    // Only the difference counts, as the clock may already hold sleep from starting the game.
    const uint64_t slept = game.Clock().SleptMilliseconds();
    game.ClickAt(kCancel[0], kCancel[1]);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    EXPECT_EQ(game.Clock().SleptMilliseconds() - slept, 100u);  // the pause after leaving
    // The hot spot list is shared between screens: the main menu's five must replace this screen's
    // ten, not join them.
    EXPECT_EQ(game.Engine().GetScreens().kit.hotSpots.GetCount(), 5);
    EXPECT_EQ(game.LogText().find("Requesting exit"), std::string::npos);
}

}  // namespace
}  // namespace tavrel
