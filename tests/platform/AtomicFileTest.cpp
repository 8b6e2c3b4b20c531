#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace tavrel {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tavrel-atomic-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/data.bin";
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    static std::string Read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    bool Write(std::string_view text) {
        return WriteFileAtomically(path,
                                   {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    int FilesInDir() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir), {}));
    }

    std::string dir;
    std::string path;
};

TEST_F(AtomicFileTest, CreatesAndReplacesWholeFiles) {
    ASSERT_TRUE(Write("first version, long"));
    EXPECT_EQ(Read(path), "first version, long");
    ASSERT_TRUE(Write("second"));
    EXPECT_EQ(Read(path), "second");
    ASSERT_TRUE(Write(""));
    EXPECT_EQ(Read(path), "");
    EXPECT_EQ(FilesInDir(), 1);  // no temporary file left behind
}

TEST_F(AtomicFileTest, AnAbandonedWriteKeepsTheOldFile) {
    ASSERT_TRUE(Write("old"));
    {
        AtomicFile file;
        ASSERT_TRUE(file.Open(path));
        std::fputs("half of the new", file.File());
        std::fflush(file.File());
    }  // destroyed without Commit
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(FilesInDir(), 1);
    AtomicFile unopened;
    EXPECT_FALSE(unopened.Commit());
}

TEST_F(AtomicFileTest, AWriteThatFailsKeepsTheOldFile) {
    ASSERT_TRUE(Write("old"));
    // A full disk, as far as this process can tell: writes past 4 bytes fail.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = Write(std::string(64 * 1024, 'x'));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(FilesInDir(), 1);
}

TEST_F(AtomicFileTest, NoDirectory) {
    EXPECT_FALSE(WriteFileAtomically(dir + "/missing/data.bin", {}));
    EXPECT_FALSE(AtomicFile().Open(dir + "/missing/data.bin"));
}

TEST_F(AtomicFileTest, AReadOnlyDirectoryKeepsTheOldFile) {
    ASSERT_TRUE(Write("old"));
    // Permissions do not bind root, but a directory path under a plain file
    // cannot be written by anyone: the directory steps aside for one while
    // the write is tried, then comes back with the old file.
    const std::string aside = dir + ".aside";
    fs::rename(dir, aside);
    std::ofstream(dir) << "a plain file";
    EXPECT_FALSE(Write("new"));
    fs::remove(dir);
    fs::rename(aside, dir);
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(FilesInDir(), 1);
}

}  // namespace
}  // namespace tavrel
