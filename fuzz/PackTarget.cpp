// Packs: open, extract every entry the bytes name, and check nothing lands
// anywhere but the cache directory.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkDir.h"
#include "platform/CacheDir.h"
#include "platform/PackFile.h"

namespace tavrel::fuzz {

namespace {

namespace fs = std::filesystem;

uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
           uint32_t{b[at + 3]} << 24;
}

// The names the entries claim, found by following their length fields as far
// as they go: what a caller might ask the pack for, plain or not.
std::vector<std::string> ClaimedNames(std::span<const uint8_t> b) {
    std::vector<std::string> names;
    size_t at = 6;
    while (names.size() < 64 && at + 4 <= b.size()) {
        const uint32_t length = U32(b, at);
        if (length > b.size() - at - 4)
            break;
        names.emplace_back(reinterpret_cast<const char*>(b.data() + at + 4), length);
        at += 4 + length;
        if (at + 4 > b.size())
            break;
        const uint32_t data = U32(b, at);
        if (data > b.size() - at - 4)
            break;
        at += 4 + data;
    }
    return names;
}

std::vector<std::string> Listing(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    return names;
}

}  // namespace

Outcome Pack(std::span<const uint8_t> bytes) {
    static const WorkDir work("pack");
    static const std::string cache = work / "cache/";
    static const bool made = cache_dir::Create(cache);
    if (!made)
        Fault("can't make the cache directory");
    const std::string path = work / "in.pk";
    WriteInput(path, bytes);

    Outcome outcome;
    PackFile pack;
    if (!pack.Open(path))
        return outcome;
    std::vector<std::string> asked = ClaimedNames(bytes);
    asked.push_back("a.png");
    asked.push_back("../a.png");
    std::set<std::string> extracted;
    for (const std::string& name : asked) {
        if (pack.ExtractFile(name, cache)) {
            if (!IsPlainFileName(name))
                Fault("extracted a name that is not a plain file name");
            extracted.insert(name);
            outcome.loaded = true;
        }
    }
    pack.Close();

    // What was extracted is taken away again; the cache must then be empty,
    // and nothing may have come beside it.
    for (const std::string& name : extracted) {
        struct stat info;
        const std::string path = cache + name;
        if (lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            Fault("an extracted entry is not a plain file in the cache: " + name);
        unlink(path.c_str());
    }
    if (rmdir(cache.c_str()) != 0 || !cache_dir::Create(cache)) {
        for (const std::string& name : Listing(cache))
            std::fprintf(stderr, "left in the cache: %s\n", name.c_str());
        Fault("the cache holds more than was extracted");
    }
    for (const std::string& name : Listing(work.Path()))
        if (name != "in.pk" && name != "cache")
            Fault("a file landed beside the cache: " + name);
    return outcome;
}

}  // namespace tavrel::fuzz
