/*
 * Builds pack files in a temporary directory and checks what PackFile opens, extracts and refuses.
 * A pack is the bytes PK, a 32-bit entry count, then for each entry a name length, the name, a
 * data length and the data, with numbers stored low byte first. Whole packs come from PackWriter,
 * while damaged ones are put together byte by byte. ExtractFile writes into the cache directory,
 * so tests judge it by its result and by what is then on disk. WalkFor searches the same bytes in
 * memory as a yardstick for the look-ups.
 */
#include "platform/PackFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/TextCompare.h"
#include "tools/pack/PackWriter.h"

namespace tavrel {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// The iterator gives names in no set order, so compare the result with lists of at most one name,
// or sort it first.
std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    return names;
}

// Low byte first, whatever the host's byte order: 300 (0x12C) is stored as 2C 01 00 00.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

class PackFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        std::filesystem::create_directory(cache);
    }
    std::string WritePack(const PackWriter& writer, const std::string& name = "g.pk") {
        const std::string path = temp / name;
        EXPECT_TRUE(writer.Write(path));
        return path;
    }
    std::string WriteRaw(const std::vector<uint8_t>& bytes) {
        const std::string path = temp / "raw.pk";
        WriteFile(path, bytes);
        return path;
    }

    TempDir temp;
    // Initialised from temp, so it must stay declared after it. The trailing slash matters,
    // because the tests append file names directly.
    std::string cache = temp / "cache1/";
};

TEST_F(PackFileTest, OpensOnlyWholeHeadersWithTheMagic) {
    std::filesystem::create_directory(temp / "dir.pk");
    // The lengths passed to std::string keep the zero bytes; from the bare literal the string
    // would end after PK. Six bytes, the magic and a count of zero, are the shortest file that
    // opens.
    const struct {
        const char* label;
        std::string file;
        int result;
    } cases[] = {
        {"missing", "", 0},
        {"empty", std::string(), 0},
        {"five bytes", std::string("PK\0\0\0", 5), 0},
        {"wrong magic", std::string("PX\0\0\0\0", 6), 0},
        {"lower-case magic", std::string("pk\0\0\0\0", 6), 0},
        {"header only", std::string("PK\0\0\0\0", 6), 1},
    };
    for (const auto& c : cases) {
        const std::string path = temp / c.label;
        if (std::string_view(c.label) != "missing")
            WriteFile(path, c.file);
        PackFile pack;
        EXPECT_EQ(pack.Open(path), c.result) << c.label;
        EXPECT_EQ(pack.IsOpen(), c.result == 1) << c.label;
    }
    PackFile pack;
    EXPECT_EQ(pack.Open(temp / "dir.pk"), 0);
}

TEST_F(PackFileTest, ReopeningAndClosing) {
    PackWriter first, second;
    first.Add("a.png", "first");
    second.Add("b.png", "second");
    PackFile pack;
    EXPECT_EQ(pack.Close(), 1);
    EXPECT_EQ(pack.ExtractFile("a.png", cache), 0);
    ASSERT_EQ(pack.Open(WritePack(first, "1.pk")), 1);
    // No Close comes between the two: opening the second pack has to drop the first, so a.png is
    // no longer found.
    ASSERT_EQ(pack.Open(WritePack(second, "2.pk")), 1);
    EXPECT_EQ(pack.ExtractFile("a.png", cache), 0);
    EXPECT_EQ(pack.ExtractFile("b.png", cache), 1);
    EXPECT_EQ(pack.Close(), 1);
    EXPECT_FALSE(pack.IsOpen());
    EXPECT_EQ(pack.ExtractFile("b.png", cache), 0);
}

TEST_F(PackFileTest, ExtractsTheFirstMatchInAnyCaseUnderTheWantedSpelling) {
    PackWriter writer;
    writer.Add("door_keyL.png", "door bytes");
    writer.Add("Twice.wav", "first");
    writer.Add("twice.wav", "second");
    writer.Add("big.bmp", std::string(200'000, 'x'));
    writer.Add(std::string(255, 'n'), "longest");
    PackFile pack;
    ASSERT_EQ(pack.Open(WritePack(writer)), 1);

    EXPECT_EQ(pack.ExtractFile("DOOR_KEYl.PNG", cache), 1);
    EXPECT_EQ(Listing(cache), std::vector<std::string>{"DOOR_KEYl.PNG"});
    EXPECT_EQ(ReadFile(cache + "DOOR_KEYl.PNG"), "door bytes");

    EXPECT_EQ(pack.ExtractFile("twice.wav", cache), 1);
    EXPECT_EQ(ReadFile(cache + "twice.wav"), "first");

    // Each look-up starts again from the first entry, whatever the last one did.
    EXPECT_EQ(pack.ExtractFile("absent.png", cache), 0);
    EXPECT_EQ(pack.ExtractFile("big.bmp", cache), 1);
    EXPECT_EQ(ReadFile(cache + "big.bmp"), std::string(200'000, 'x'));
    EXPECT_EQ(pack.ExtractFile(std::string(255, 'N'), cache), 1);
    EXPECT_EQ(ReadFile(cache + std::string(255, 'N')), "longest");

    // Extracting again replaces the file.
    WriteFile(cache + "twice.wav", "stale and longer");
    // The stale text has 16 bytes and the entry 5, so writing without truncating would leave an
    // 11-byte tail.
    EXPECT_EQ(pack.ExtractFile("twice.wav", cache), 1);
    EXPECT_EQ(ReadFile(cache + "twice.wav"), "first");
}

TEST_F(PackFileTest, WalksAllEntriesOfALargePackForAMissingName) {
    PackWriter writer;
    for (int i = 0; i < 500; ++i) {
        std::string name = "f";
        name += std::to_string(i);
        writer.Add(name + ".png", "data");
    }
    PackFile pack;
    ASSERT_EQ(pack.Open(WritePack(writer)), 1);
    EXPECT_EQ(pack.ExtractFile("missing.png", cache), 0);
    EXPECT_EQ(pack.ExtractFile("F499.PNG", cache), 1);
}

TEST_F(PackFileTest, RefusesNamesThatAreNotPlainFileNames) {
    const std::string refused[] = {"",     ".",     "..",      "../x",
                                   "a/b",  "a\\b",  "c:d",     "/abs",
                                   "a\nb", "tab\t", "del\x7f", std::string(256, 'n')};
    PackWriter writer;
    for (const std::string& name : refused)
        writer.Add(name, "escaped");
    PackFile pack;
    ASSERT_EQ(pack.Open(WritePack(writer)), 1);
    // With this directory in place, a/b would have somewhere to land if the name got through; ../x
    // would end up beside the cache directory, in temp.
    std::filesystem::create_directory(cache + "a");
    for (const std::string& name : refused) {
        EXPECT_FALSE(IsPlainFileName(name)) << name;
        EXPECT_EQ(pack.ExtractFile(name, cache), 0) << name;
    }
    EXPECT_EQ(Listing(cache), std::vector<std::string>{"a"});
    EXPECT_TRUE(std::filesystem::is_empty(cache + "a"));
    EXPECT_FALSE(std::filesystem::exists(temp / "x"));
    const std::string plain[] = {"a.png", ".hidden", "...", "a b", std::string(255, 'n')};
    for (const std::string& name : plain)
        EXPECT_TRUE(IsPlainFileName(name)) << name;
}

TEST_F(PackFileTest, DamagedPacksFailWithoutLeavingFiles) {
    auto entry = [](std::vector<uint8_t>& out, std::string_view name, uint32_t dataLength,
                    size_t dataPresent) {
        PutU32(out, static_cast<uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        PutU32(out, dataLength);
        out.insert(out.end(), dataPresent, 'd');
    };
    auto header = [](uint32_t count) {
        std::vector<uint8_t> out{'P', 'K'};
        PutU32(out, count);
        return out;
    };
    std::vector<std::pair<const char*, std::vector<uint8_t>>> packs;
    {
        auto b = header(1);
        entry(b, "want.png", 1000, 10);
        packs.emplace_back("wanted entry runs past the end", b);
    }
    {
        auto b = header(2);
        // The largest length there is: added to a position in 32 bits it would wrap round to one
        // byte before it, and the walk would go on instead of failing.
        entry(b, "other.png", 0xFFFFFFFF, 10);
        packs.emplace_back("earlier entry runs past the end", b);
    }
    {
        auto b = header(1);
        PutU32(b, 0x7FFFFFFF);
        b.insert(b.end(), {'w', 'a'});
        packs.emplace_back("name runs past the end", b);
    }
    {
        auto b = header(1);
        entry(b, "", 4, 4);
        packs.emplace_back("empty stored name", b);
    }
    {
        auto b = header(2);
        // This entry is complete and want.png behind it is whole, yet a name length above 255 has
        // to end the search.
        entry(b, std::string(256, 'n'), 4, 4);
        entry(b, "want.png", 4, 4);
        packs.emplace_back("stored name of 256 bytes", b);
    }
    {
        auto b = header(5);
        entry(b, "other.png", 4, 4);
        packs.emplace_back("count beyond the entries", b);
    }
    {
        auto b = header(1);
        entry(b, "want.png", 4, 4);
        // Cuts the 4 data bytes and 2 of the 4 length bytes, so the file ends in the middle of the
        // number.
        b.resize(b.size() - 6);
        packs.emplace_back("truncated inside the length", b);
    }
    {
        auto b = header(1);
        // Nothing is damaged here, but an entry without data counts as a failure and must not
        // leave an empty file.
        entry(b, "want.png", 0, 0);
        packs.emplace_back("empty entry", b);
    }
    for (const auto& [label, bytes] : packs) {
        PackFile pack;
        ASSERT_EQ(pack.Open(WriteRaw(bytes)), 1) << label;
        EXPECT_EQ(pack.ExtractFile("want.png", cache), 0) << label;
        EXPECT_TRUE(std::filesystem::is_empty(cache)) << label;
    }
}

// The entries walked from the start, the first of the name in any case
// winning, the walk ending at the first damaged entry: what the pack must find.
std::optional<std::string> WalkFor(const std::vector<uint8_t>& pack, std::string_view name) {
    auto u32 = [&](size_t at) {
        return uint32_t{pack[at]} | uint32_t{pack[at + 1]} << 8 | uint32_t{pack[at + 2]} << 16 |
               uint32_t{pack[at + 3]} << 24;
    };
    const uint32_t count = u32(2);
    size_t at = 6;
    for (uint32_t i = 0; i < count && at + 4 <= pack.size(); ++i) {
        const uint32_t n = u32(at);
        // The sum makes sure that the name and the data length after it are there before either is
        // read.
        if (n == 0 || n >= 256 || at + 4 + n + 4 > pack.size())
            return std::nullopt;
        const std::string stored(pack.begin() + static_cast<long>(at + 4),
                                 pack.begin() + static_cast<long>(at + 4 + n));
        const uint32_t m = u32(at + 4 + n);
        const size_t data = at + 4 + n + 4;
        // The check above keeps data within the pack, so the subtraction cannot wrap, and
        // comparing this way avoids adding an untested length.
        if (m > pack.size() - data)
            return std::nullopt;
        if (EqualNoCase(stored, name)) {
            // An empty match ends the search, so a later entry of the same name is not tried.
            if (m == 0)
                return std::nullopt;
            return std::string(pack.begin() + static_cast<long>(data),
                               pack.begin() + static_cast<long>(data + m));
        }
        at = data + m;
    }
    return std::nullopt;
}

TEST_F(PackFileTest, FindsWhatWalkingTheEntriesFinds) {
    std::vector<uint8_t> bytes{'P', 'K'};
    auto entry = [&](std::string_view name, std::string_view data) {
        PutU32(bytes, static_cast<uint32_t>(name.size()));
        bytes.insert(bytes.end(), name.begin(), name.end());
        PutU32(bytes, static_cast<uint32_t>(data.size()));
        bytes.insert(bytes.end(), data.begin(), data.end());
    };
    // The count exceeds the 600 + 6 + 600 = 1206 whole entries, so the damaged one, and not the
    // count, has to end the walk.
    PutU32(bytes, 1210);
    auto numbered = [&](int i) {
        std::string name = "f";
        name += std::to_string(i);
        name += ".png";
        // The data is the name without its f, so the contents tell which entry was read: f12.png
        // holds 12.png.
        entry(name, name.substr(1));
    };
    for (int i = 0; i < 600; ++i)
        numbered(i);
    entry("Door.PNG", "first door");
    entry("door.png", "second door");
    entry("empty.wav", "");
    entry("empty.wav", "after the empty one");
    entry("f7.PNG", "a later f7");
    entry("mixed\xC4.bmp", "upper A umlaut");  // only ASCII letters fold
    for (int i = 600; i < 1200; ++i)
        numbered(i);
    // A damaged entry: nothing behind it is found.
    PutU32(bytes, 300);
    // The 300 just written stands where a name length belongs and is over 255, so the walk stops
    // before this entry.
    entry("behind.png", "unreachable");
    PackFile pack;
    ASSERT_EQ(pack.Open(WriteRaw(bytes)), 1);
    // Besides plain hits there are near misses: f1200.png is one past the last number, f0.pn and
    // the name ending in a space differ in length, and byte E4 is C4 with the ASCII case bit
    // flipped, which must not match.
    const std::string wanted[] = {"f0.png",        "F599.PNG",      "f1199.png",  "f7.png",
                                  "DOOR.png",      "door.png",      "empty.wav",  "behind.png",
                                  "mixed\xC4.BMP", "mixed\xE4.bmp", "absent.png", "f1200.png",
                                  "f0.pn",         "f0.png "};
    for (const std::string& name : wanted) {
        const std::optional<std::string> walked = WalkFor(bytes, name);
        std::filesystem::remove(cache + name);
        EXPECT_EQ(pack.ExtractFile(name, cache), walked ? 1 : 0) << name;
        if (walked) {
            EXPECT_EQ(ReadFile(cache + name), *walked) << name;
        }
    }
    // Pins down two answers of WalkFor itself, since the loop shows only that it and PackFile
    // agree.
    EXPECT_EQ(WalkFor(bytes, "door.png"), "first door");
    EXPECT_EQ(WalkFor(bytes, "behind.png"), std::nullopt);
}

TEST_F(PackFileTest, FailsWhenTheDirectoryCannotTakeTheFile) {
    PackWriter writer;
    writer.Add("a.png", "bytes");
    PackFile pack;
    ASSERT_EQ(pack.Open(WritePack(writer)), 1);
    // ExtractFile is not expected to create the directory. The second case blocks the file with a
    // directory of the same name, which has to survive.
    EXPECT_EQ(pack.ExtractFile("a.png", temp / "no-such-dir/"), 0);
    std::filesystem::create_directory(cache + "a.png");
    EXPECT_EQ(pack.ExtractFile("a.png", cache), 0);
    EXPECT_EQ(Listing(cache), std::vector<std::string>{"a.png"});
}

TEST(EqualNoCase, FoldsOnlyAsciiLetters) {
    EXPECT_TRUE(EqualNoCase("Door_KeyL.PNG", "door_keyl.png"));
    EXPECT_FALSE(EqualNoCase("door.png", "door.pn"));
    // These differ by 0x20, as A and a do, so folding by that bit without a range check would make
    // them equal.
    EXPECT_FALSE(EqualNoCase("[", "{"));
    EXPECT_FALSE(EqualNoCase("\xc4", "\xe4"));
}

}  // namespace
}  // namespace tavrel
