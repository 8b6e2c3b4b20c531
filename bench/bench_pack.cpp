// Finding and extracting pack entries, beside a plain copy of the same bytes
// with the standard library: the floor the pack reader cannot beat.
#include <benchmark/benchmark.h>

#include <cstdio>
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

// The pack sizes looked up in: a lookup must not grow with the entries.
constexpr int kSizes[] = {10, 500, 5000};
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
        if (!mkdtemp(pattern.data()))
            std::abort();
        dir = pattern + "/";
        cache = dir + "cache1/";
        fs::create_directory(cache);

        const std::string small(kSmall, 's');
        for (const int entries : kSizes) {
            PackWriter many;
            for (int i = 0; i < entries; ++i)
                many.Add(EntryName(i), small);
            if (!many.Write(PackOf(entries)))
                std::abort();
        }
        PackWriter large;
        large.Add("before.png", small);
        large.Add("large.bmp", std::string(kLarge, 'l'));
        if (!large.Write(dir + "large.pk"))
            std::abort();

        std::ofstream(dir + "small.plain", std::ios::binary) << small;
        std::ofstream(dir + "large.plain", std::ios::binary) << std::string(kLarge, 'l');
    }
    std::string PackOf(int entries) const { return dir + "many" + std::to_string(entries) + ".pk"; }
    ~Fixture() {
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

// The last entry of a pack of state.range(0) entries, extracted.
void BM_PackFindLast(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    PackFile pack;
    if (!pack.Open(Files().PackOf(entries)))
        state.SkipWithError("open failed");
    const std::string last = EntryName(entries - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.ExtractFile(last, Files().cache));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSmall));
}
BENCHMARK(BM_PackFindLast)->Arg(10)->Arg(500)->Arg(5000)->UseRealTime();

void BM_PackMiss(benchmark::State& state) {
    PackFile pack;
    if (!pack.Open(Files().PackOf(static_cast<int>(state.range(0)))))
        state.SkipWithError("open failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.ExtractFile("absent.png", Files().cache));
}
BENCHMARK(BM_PackMiss)->Arg(10)->Arg(500)->Arg(5000)->UseRealTime();

// Opening reads every entry's name once.
void BM_PackOpen(benchmark::State& state) {
    for (auto _ : state) {
        PackFile pack;
        benchmark::DoNotOptimize(pack.Open(Files().PackOf(static_cast<int>(state.range(0)))));
    }
}
BENCHMARK(BM_PackOpen)->Arg(10)->Arg(500)->Arg(5000)->UseRealTime();

void BM_FloorCopy4KB(benchmark::State& state) {
    for (auto _ : state)
        PlainCopy(Files().dir + "small.plain", Files().cache + "small.copy", kSmall);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSmall));
}
BENCHMARK(BM_FloorCopy4KB)->UseRealTime();

// The same copy written as extraction writes it: to a new file, renamed into place.
void BM_FloorCopyRenamed4KB(benchmark::State& state) {
    for (auto _ : state) {
        PlainCopy(Files().dir + "small.plain", Files().cache + ".small.part", kSmall);
        std::rename((Files().cache + ".small.part").c_str(),
                    (Files().cache + "small.copy").c_str());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSmall));
}
BENCHMARK(BM_FloorCopyRenamed4KB)->UseRealTime();

void BM_PackExtract1MB(benchmark::State& state) {
    PackFile pack;
    if (!pack.Open(Files().dir + "large.pk"))
        state.SkipWithError("open failed");
    for (auto _ : state)
        benchmark::DoNotOptimize(pack.ExtractFile("large.bmp", Files().cache));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLarge));
}
BENCHMARK(BM_PackExtract1MB)->UseRealTime();

void BM_FloorCopy1MB(benchmark::State& state) {
    for (auto _ : state)
        PlainCopy(Files().dir + "large.plain", Files().cache + "large.copy", kLarge);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kLarge));
}
BENCHMARK(BM_FloorCopy1MB)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
