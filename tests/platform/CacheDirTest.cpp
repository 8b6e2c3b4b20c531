/*
 * Tests the cache directory functions and the case-blind file search on real files in a temporary
 * directory. Each test gets a new pack with two entries and a cache path where nothing exists yet,
 * so the cache tests call Create before they put files there. Locate is followed from the pack to
 * the disk: a usable cached file is returned as it is, otherwise the entry is extracted. Links,
 * directories and names that climb out of the cache check that nothing outside it is read,
 * overwritten or removed.
 */
#include "platform/CacheDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/PackFile.h"
#include "tools/pack/PackWriter.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

class CacheDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        PackWriter writer;
        // The capital differs from the "door.png" the tests ask for, so finding the entry depends
        // on ignoring case.
        writer.Add("Door.png", "from pack");
        writer.Add("beep.wav", "beep");
        ASSERT_TRUE(writer.Write(temp / "g.pk"));
        ASSERT_EQ(pack.Open(temp / "g.pk"), 1);
    }

    TempDir temp;
    // Must follow `temp`, which its initializer uses. The closing slash is needed because the
    // tests append file names directly.
    std::string cache = temp / "cache1/";
    PackFile pack;
};

TEST_F(CacheDirTest, CreateAcceptsOnlyARealDirectory) {
    EXPECT_TRUE(cache_dir::Create(cache));
    EXPECT_TRUE(fs::is_directory(cache));
    EXPECT_TRUE(cache_dir::Create(cache));  // left over from an earlier run

    fs::create_directory(temp / "elsewhere");
    fs::create_directory_symlink(temp / "elsewhere", temp / "linked");
    // The link leads to a real directory and the path ends in a slash, which would normally follow
    // it; it is refused all the same.
    EXPECT_FALSE(cache_dir::Create(temp / "linked/"));
    WriteFile(temp / "file", "x");
    EXPECT_FALSE(cache_dir::Create(temp / "file/"));
    EXPECT_FALSE(cache_dir::Create(temp / "no/such/"));
}

TEST_F(CacheDirTest, LocateExtractsOnceAndThenUsesTheCachedFile) {
    ASSERT_TRUE(cache_dir::Create(cache));
    EXPECT_FALSE(cache_dir::Contains(cache, "door.png"));
    // The path carries the name as asked for, not the pack's "Door.png".
    EXPECT_EQ(cache_dir::Locate(pack, cache, "door.png"), cache + "door.png");
    EXPECT_EQ(ReadFile(cache + "door.png"), "from pack");
    EXPECT_TRUE(cache_dir::Contains(cache, "DOOR.PNG"));

    // A file already there is used as it stands, in whatever case it has.
    WriteFile(cache + "BEEP.WAV", "left by an earlier run");
    // The spelling found on disk comes back, and the differing content shows that the pack was not
    // used.
    EXPECT_EQ(cache_dir::Locate(pack, cache, "beep.wav"), cache + "BEEP.WAV");
    EXPECT_EQ(ReadFile(cache + "BEEP.WAV"), "left by an earlier run");
    EXPECT_FALSE(fs::exists(cache + "beep.wav"));

    EXPECT_EQ(cache_dir::Locate(pack, cache, "missing.png"), std::nullopt);
    // From cache1/ this name reaches the pack file itself, which exists, so the refusal is not
    // just a file missing on disk.
    EXPECT_EQ(cache_dir::Locate(pack, cache, "../g.pk"), std::nullopt);
}

TEST_F(CacheDirTest, OnlyRegularVisibleFilesCount) {
    ASSERT_TRUE(cache_dir::Create(cache));
    fs::create_directory(cache + "door.png");
    EXPECT_FALSE(cache_dir::Contains(cache, "door.png"));
    // The pack has this entry, but a directory holds its place, so extraction fails too.
    EXPECT_EQ(cache_dir::Locate(pack, cache, "door.png"), std::nullopt);

    // A link in the cache is never read through; extraction replaces the link.
    WriteFile(temp / "secret", "outside");
    fs::create_symlink(temp / "secret", cache + "beep.wav");
    EXPECT_FALSE(cache_dir::Contains(cache, "beep.wav"));
    EXPECT_EQ(cache_dir::Locate(pack, cache, "beep.wav"), cache + "beep.wav");
    EXPECT_FALSE(fs::is_symlink(cache + "beep.wav"));
    EXPECT_EQ(ReadFile(cache + "beep.wav"), "beep");
    // Writing through the link would have changed this content to "beep".
    EXPECT_EQ(ReadFile(temp / "secret"), "outside");

    // A dot file is hidden: it is extracted again over it.
    PackWriter writer;
    writer.Add(".hidden.png", "fresh");
    ASSERT_TRUE(writer.Write(temp / "h.pk"));
    PackFile hidden;
    ASSERT_EQ(hidden.Open(temp / "h.pk"), 1);
    WriteFile(cache + ".hidden.png", "stale");
    EXPECT_FALSE(cache_dir::Contains(cache, ".hidden.png"));
    EXPECT_EQ(cache_dir::Locate(hidden, cache, ".hidden.png"), cache + ".hidden.png");
    EXPECT_EQ(ReadFile(cache + ".hidden.png"), "fresh");
}

TEST_F(CacheDirTest, RemoveTakesOnlyRegularFiles) {
    ASSERT_TRUE(cache_dir::Create(cache));
    WriteFile(cache + "a.png", "a");
    WriteFile(cache + ".b.wav", "b");
    // With only regular files inside, dot file included, the directory goes as well.
    cache_dir::Remove(cache);
    EXPECT_FALSE(fs::exists(cache));

    ASSERT_TRUE(cache_dir::Create(cache));
    WriteFile(cache + "a.png", "a");
    fs::create_directory(cache + "sub");
    WriteFile(cache + "sub/inner", "inner");
    WriteFile(temp / "target", "kept");
    fs::create_symlink(temp / "target", cache + "link");
    ASSERT_EQ(mkfifo((cache + "fifo").c_str(), 0600), 0);
    cache_dir::Remove(cache);
    EXPECT_FALSE(fs::exists(cache + "a.png"));
    // A regular file, but one level down: Remove does not descend.
    EXPECT_EQ(ReadFile(cache + "sub/inner"), "inner");
    EXPECT_TRUE(fs::is_symlink(cache + "link"));
    EXPECT_EQ(ReadFile(temp / "target"), "kept");
    EXPECT_TRUE(fs::is_fifo(cache + "fifo"));

    // A cache directory that is a link is left alone, and so is what it points at.
    fs::create_directory(temp / "real");
    WriteFile(temp / "real/keep.png", "keep");
    fs::create_directory_symlink(temp / "real", temp / "cache2");
    cache_dir::Remove(temp / "cache2/");
    EXPECT_TRUE(fs::is_symlink(temp / "cache2"));
    EXPECT_EQ(ReadFile(temp / "real/keep.png"), "keep");
    // Nothing to compare: a missing directory must simply be tolerated.
    cache_dir::Remove(temp / "absent/");
}

TEST_F(CacheDirTest, FindFileNoCase) {
    WriteFile(temp / "Level1.LVL", "one");
    WriteFile(temp / "B.dat", "upper");
    WriteFile(temp / "b.DAT", "lower");
    // Three spellings side by side need a file system that tells case apart. An exact match wins;
    // "B.DAT" has none, and "B.dat" comes first because B (0x42) sorts before b (0x62).
    WriteFile(temp / "b.dat", "exact");
    fs::create_directory(temp / "sub.dat");
    EXPECT_EQ(FindFileNoCase(temp.Path(), "level1.lvl"), temp / "Level1.LVL");
    EXPECT_EQ(FindFileNoCase(temp.Path(), "b.dat"), temp / "b.dat");
    EXPECT_EQ(FindFileNoCase(temp.Path(), "B.DAT"), temp / "B.dat");  // first in byte order
    EXPECT_EQ(FindFileNoCase(temp.Path(), "sub.dat"), std::nullopt);
    EXPECT_EQ(FindFileNoCase(temp.Path(), "level2.lvl"), std::nullopt);
    EXPECT_EQ(FindFileNoCase(temp.Path(), "../x"), std::nullopt);
    EXPECT_EQ(FindFileNoCase(temp / "absent/", "level1.lvl"), std::nullopt);
}

}  // namespace
}  // namespace tavrel
