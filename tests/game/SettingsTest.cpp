#include "engine/Settings.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/headless/ManualClock.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

// A program directory of its own and the log the engine would write.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrel-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = std::string(pattern) + "/";
        file = dir + "tavrel.set";
        ASSERT_EQ(log.Open(dir + "tavrel.log"), 1);
        LogText();  // skip the opening stamp
    }
    void TearDown() override {
        log.Close();
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    // What the log gained since the last look.
    std::string LogText() {
        std::ifstream in(dir + "tavrel.log", std::ios::binary);
        std::string all{std::istreambuf_iterator<char>(in), {}};
        std::string fresh = all.substr(seen_);
        seen_ = all.size();
        return fresh;
    }
    std::vector<uint8_t> Bytes() const {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteCodes(const std::vector<int32_t>& codes, size_t extraBytes = 0) const {
        std::ofstream out(file, std::ios::binary);
        for (int32_t c : codes) {
            const auto v = static_cast<uint32_t>(c);
            const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
            out.write(b, 4);
        }
        out << std::string(extraBytes, '\x7f');
    }

    ManualClock clock;
    Log log{clock};
    std::string dir;
    std::string file;
    size_t seen_ = 0;
};

TEST_F(SettingsTest, SavesInFileOrderAndReadsBack) {
    KeyBindings keys;
    keys[KeyAction::Up] = 17;
    keys[KeyAction::Down] = 31;
    keys[KeyAction::Left] = 30;
    keys[KeyAction::Right] = 32;
    keys[KeyAction::Inventory] = 255;
    ASSERT_EQ(keys.SaveSettings(dir, log), 1);
    EXPECT_EQ(LogText(), "Saving settings...\n");
    // left, right, up, down, jump, action, inventory; 32 bits each, low byte first
    EXPECT_EQ(Bytes(), (std::vector<uint8_t>{30, 0, 0,  0, 32, 0, 0,  0, 17, 0, 0,   0, 31, 0,
                                             0,  0, 57, 0, 0,  0, 56, 0, 0,  0, 255, 0, 0,  0}));
    KeyBindings read;
    ASSERT_EQ(read.LoadSettings(dir, log), 1);
    EXPECT_EQ(LogText(), "Loading settings...\n");
    EXPECT_EQ(read, keys);
}

TEST_F(SettingsTest, AMissingFileIsWrittenWithTheDefaults) {
    KeyBindings keys;
    keys[KeyAction::Jump] = 28;
    EXPECT_EQ(keys.LoadSettings(dir, log), 0);
    EXPECT_EQ(LogText(), "Loading settings...\nCan't load settings.\n");

    keys.LoadSettingsOrDefaults(dir, log);
    EXPECT_EQ(keys, KeyBindings::Defaults());
    EXPECT_EQ(keys.codes, (std::array<int32_t, 7>{200, 208, 203, 205, 57, 56, 15}));
    EXPECT_EQ(Bytes(), (std::vector<uint8_t>{203, 0, 0,  0, 205, 0, 0,  0, 200, 0, 0,  0, 208, 0,
                                             0,   0, 57, 0, 0,   0, 56, 0, 0,   0, 15, 0, 0,   0}));
}

TEST_F(SettingsTest, AShortFileFailsAndIsReplacedWithTheDefaults) {
    WriteCodes({30, 32, 17});  // 12 bytes: left, right, up
    KeyBindings keys;
    EXPECT_EQ(keys.LoadSettings(dir, log), 0);
    EXPECT_EQ(keys[KeyAction::Left], 30);
    EXPECT_EQ(keys[KeyAction::Right], 32);
    EXPECT_EQ(keys[KeyAction::Up], 17);
    EXPECT_EQ(keys[KeyAction::Down], 208);

    WriteCodes({30, 32, 17}, 2);  // a code cut in half
    keys.LoadSettingsOrDefaults(dir, log);
    EXPECT_EQ(keys, KeyBindings::Defaults());
    EXPECT_EQ(Bytes().size(), 28u);
    KeyBindings again;
    EXPECT_EQ(again.LoadSettings(dir, log), 1);
    EXPECT_EQ(again, KeyBindings::Defaults());
}

TEST_F(SettingsTest, BytesPastTheSeventhCodeAreIgnored) {
    WriteCodes({1, 2, 3, 4, 5, 6, 7}, 100);
    KeyBindings keys;
    EXPECT_EQ(keys.LoadSettings(dir, log), 1);
    EXPECT_EQ(keys.codes, (std::array<int32_t, 7>{3, 4, 1, 2, 5, 6, 7}));
}

TEST_F(SettingsTest, CodesNoKeyGivesTakeTheirDefaults) {
    // left, right, up, down, jump, action, inventory
    WriteCodes({0, 256, -1, INT_MAX, INT_MIN, 255, 1});
    KeyBindings keys;
    keys[KeyAction::Left] = 44;
    EXPECT_EQ(keys.LoadSettings(dir, log), 1);
    EXPECT_EQ(keys[KeyAction::Left], 203);
    EXPECT_EQ(keys[KeyAction::Right], 205);
    EXPECT_EQ(keys[KeyAction::Up], 200);
    EXPECT_EQ(keys[KeyAction::Down], 208);
    EXPECT_EQ(keys[KeyAction::Jump], 57);
    EXPECT_EQ(keys[KeyAction::Action], 255);
    EXPECT_EQ(keys[KeyAction::Inventory], 1);
}

TEST_F(SettingsTest, AFailedSaveKeepsTheOldFile) {
    WriteCodes({30, 32, 17, 31, 57, 56, 15});
    const auto old = Bytes();
    KeyBindings keys;

    // No room on the disk: the write fails half-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = keys.SaveSettings(dir, log);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(Bytes(), old);
    LogText();  // the log could not grow under that limit either

    // A directory that is not there at all.
    EXPECT_EQ(keys.SaveSettings(dir + "gone/", log), 0);
    EXPECT_EQ(LogText(), "Saving settings...\nCan't save settings.\n");
}

TEST_F(SettingsTest, AReadOnlyDirectoryKeepsTheOldFile) {
    WriteCodes({30, 32, 17, 31, 57, 56, 15});
    const auto old = Bytes();
    // Permissions do not bind root, but a directory path under a plain file
    // cannot be written by anyone: the directory steps aside for one while
    // the save is tried, then comes back with the old file (and the open log).
    const std::string plain = dir.substr(0, dir.size() - 1);
    const std::string aside = plain + ".aside";
    fs::rename(plain, aside);
    std::ofstream(plain) << "a plain file";
    EXPECT_EQ(KeyBindings().SaveSettings(dir, log), 0);
    fs::remove(plain);
    fs::rename(aside, plain);
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(LogText(), "Saving settings...\nCan't save settings.\n");
}

}  // namespace
}  // namespace tavrel
