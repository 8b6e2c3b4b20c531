// Every input a fuzz target kept, replayed through the same target code: each
// must be refused cleanly (or load, where it names so) with the log line its
// ".expect" file gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An ".expect" file: its first line "refused" or "loaded", then the log text
// the input must write (its lines as they stand, the last one ending in a
// line break).
struct Expectation {
    bool loaded = false;
    std::string line;
};

Expectation ReadExpectation(const fs::path& path) {
    const std::string text = Read(path);
    const size_t end = text.find('\n');
    return {text.substr(0, end) == "loaded",
            end == std::string::npos ? std::string() : text.substr(end + 1)};
}

TEST(FuzzReplay, EveryKeptInputEndsAsExpected) {
    fuzz::KeepLog(true);
    int replayed = 0;
    std::vector<fs::path> inputs;
    for (const auto& entry : fs::recursive_directory_iterator(TAVREL_FUZZ_REGRESSION_DIR))
        if (entry.is_regular_file() && entry.path().extension() != ".expect")
            inputs.push_back(entry.path());
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& input : inputs) {
        const std::string target = input.parent_path().filename().string();
        const fuzz::Target run = fuzz::FindTarget(target);
        ASSERT_NE(run, nullptr) << "no target " << target;
        fs::path expectPath = input;
        expectPath += ".expect";
        ASSERT_TRUE(fs::exists(expectPath)) << input;
        const Expectation expect = ReadExpectation(expectPath);
        const std::string bytes = Read(input);
        const fuzz::Outcome outcome =
            run({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
        EXPECT_EQ(outcome.loaded, expect.loaded) << input << "\n" << outcome.log;
        EXPECT_NE(outcome.log.find(expect.line), std::string::npos)
            << input << "\nexpected: " << expect.line << "\nlogged:\n"
            << outcome.log;
        ++replayed;
    }
    fuzz::KeepLog(false);
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace tavrel
