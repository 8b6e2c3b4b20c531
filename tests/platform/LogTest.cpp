/*
 * Runs the log against real files in a temporary directory, with a hand-set clock supplying the
 * times, so the whole content of the file can be compared byte for byte. Opening and closing each
 * write a line stamped from the clock, and the text between them goes out unchanged.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "platform/headless/ManualClock.h"

namespace tavrel {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

TEST(Log, StampsOpenAndCloseAndWritesTextAsItStands) {
    TempDir temp;
    const std::string path = temp / "tavrel.log";
    ManualClock clock;
    clock.SetNow({2008, 7, 4, 9, 5});
    Log log(clock);
    ASSERT_EQ(log.Open(path), 1);
    // The percent sign shows that the text is not taken as a format string.
    log.Write("100%d done\n");
    log.Write("->Surface lost.\n");
    // Every line reaches the file at once, before the log is closed.
    EXPECT_EQ(ReadFile(path), "\nLog file opened: 7.4.2008 9:05\n100%d done\n->Surface lost.\n");
    clock.SetNow({2009, 1, 1, 0, 0});
    log.Close();
    // The second Close and the late Write must add nothing: the file ends with one closing line,
    // stamped 2009.
    log.Close();
    log.Write("after close\n");
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(ReadFile(path),
              "\nLog file opened: 7.4.2008 9:05\n100%d done\n->Surface lost.\n"
              "Log file closed: 1.1.2009 0:00\n");
}

TEST(Log, ASecondRunReplacesTheFile) {
    TempDir temp;
    const std::string path = temp / "tavrel.log";
    // Longer than the new content, so an open that did not truncate would leave a tail behind.
    WriteFile(path, "the previous run's log, longer than the new one\n");
    ManualClock clock;
    clock.SetNow({2008, 12, 31, 23, 59});
    {
        Log log(clock);
        ASSERT_EQ(log.Open(path), 1);
    }  // the destructor closes
    EXPECT_EQ(ReadFile(path),
              "\nLog file opened: 12.31.2008 23:59\nLog file closed: 12.31.2008 23:59\n");
}

TEST(Log, AFileThatCannotBeCreatedFailsTheOpen) {
    TempDir temp;
    ManualClock clock;
    Log log(clock);
    EXPECT_EQ(log.Open(temp / "no-such-dir/tavrel.log"), 0);
    EXPECT_FALSE(log.IsOpen());
    log.Write("nowhere\n");
    log.Close();
}

}  // namespace
}  // namespace tavrel
