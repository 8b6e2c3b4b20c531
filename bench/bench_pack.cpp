// Finding and extracting pack entries, beside a plain copy of the same bytes
// with the standard library: the floor the pack reader cannot beat.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/PackFile.h"
#include "tools/pack/PackWriter.h"

namespace {

namespace fs = std::filesystem;
using tavrel::PackFile;
using tavrel::PackWriter;

// Times pack lookups and extractions against stream copies of equally large files. The first call
// to Files() writes two packs and two plain files into a temporary directory, which is removed at
// exit. Each benchmark opens its pack once, before the clock starts, then extracts to the same
// cache directory over and over, so a timed call covers finding the entry and writing it out.
constexpr int kEntries = 500;
constexpr size_t kSmall = 4 * 1024;
constexpr size_t kLarge = 1024 * 1024;

std::string EntryName(int i) {
    std::string name = "picture";
    name += std::to_string(i);
    return name + ".png";
}

// The packs and plain files, written once into a temporary directory.
struct Fixture {
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "tavrel-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer. With no benchmark state here to report to, failure ends the program.
        if (!mkdtemp(pattern.data()))
            std::abort();
        // The trailing slash lets file names be appended directly.
        dir = pattern + "/";
        cache = dir + "cache1/";
        fs::create_directory(cache);

        const std::string small(kSmall, 's');
        PackWriter many;
        for (int i = 0; i < kEntries; ++i)
            many.Add(EntryName(i), small);
        PackWriter large;
        // A small entry goes first, so the large one does not start the pack.
        large.Add("before.png", small);
        large.Add("large.bmp", std::string(kLarge, 'l'));
        if (!many.Write(dir + "many.pk") || !large.Write(dir + "large.pk"))
            std::abort();

        std::ofstream(dir + "small.plain", std::ios::binary) << small;
        std::ofstream(dir + "large.plain", std::ios::binary) << std::string(kLarge, 'l');
    }
    ~Fixture() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code error;
        fs::remove_all(dir, error);
    }
    std::string dir, cache;
};

Fixture& Files() {
    static Fixture fixture;
    return fixture;
}

// What the pack reader does, with streams: read the bytes, write a new file.
void PlainCopy(const std::string& from, const std::string& to, size_t size) {
    // Allocated on each call, so the floor includes the cost of the buffer.
    std::vector<char> bytes(size);
    std::ifstream in(from, std::ios::binary);
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(size));
}

void BM_PackFindLastOf500(benchmark::State& state) {
    PackFile pack;
    // After an error here the loop below runs no iterations, so no return is needed.
    if (!pack.Open(Files().dir + "many.pk"))
        state.SkipWithError("open failed");
    // The last entry added, picture499.png, so a search in order would pass 499 others.
    const std::string last = EntryName(kEntries - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.ExtractFile(last, Files().cache));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSmall));
}
BENCHMARK(BM_PackFindLastOf500);

// Measures the search alone: the name is in no entry, so no byte rate is set.
void BM_PackMissOf500(benchmark::State& state) {
    PackFile pack;
    if (!pack.Open(Files().dir + "many.pk"))
        state.SkipWithError("open failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.ExtractFile("absent.png", Files().cache));
}
BENCHMARK(BM_PackMissOf500);

void BM_FloorCopy4KB(benchmark::State& state) {
    for (auto _ : state)
        PlainCopy(Files().dir + "small.plain", Files().cache + "small.copy", kSmall);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSmall));
}
BENCHMARK(BM_FloorCopy4KB);

void BM_PackExtract1MB(benchmark::State& state) {
    PackFile pack;
    if (!pack.Open(Files().dir + "large.pk"))
        state.SkipWithError("open failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.ExtractFile("large.bmp", Files().cache));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLarge));
}
BENCHMARK(BM_PackExtract1MB);

// Rewrites one file each round, as the extraction above does.
void BM_FloorCopy1MB(benchmark::State& state) {
    for (auto _ : state)
        PlainCopy(Files().dir + "large.plain", Files().cache + "large.copy", kLarge);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLarge));
}
BENCHMARK(BM_FloorCopy1MB);

}  // namespace

BENCHMARK_MAIN();
