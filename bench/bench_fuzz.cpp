// The cost of one input to each fuzz target, over its seeds: the level and
// save targets must stay well under a millisecond an input to reach their
// millions of runs. Reads the seeds from TAVREL_FUZZ_SEEDS (the directory
// make-fuzz-seeds wrote).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Seeds(const std::string& target) {
    const char* dir = std::getenv("TAVREL_FUZZ_SEEDS");
    std::vector<std::string> seeds;
    if (!dir)
        return seeds;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(fs::path(dir) / target, error)) {
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return seeds;
}

void BM_Target(benchmark::State& state, const char* name) {
    const std::vector<std::string> seeds = Seeds(name);
    if (seeds.empty()) {
        state.SkipWithError("no seeds: set TAVREL_FUZZ_SEEDS to make-fuzz-seeds' directory");
        return;
    }
    const fuzz::Target target = fuzz::FindTarget(name);
    size_t i = 0;
    for (auto _ : state) {
        const std::string& bytes = seeds[i++ % seeds.size()];
        target({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_Target, pack, "pack");
BENCHMARK_CAPTURE(BM_Target, level, "level");
BENCHMARK_CAPTURE(BM_Target, save, "save");
BENCHMARK_CAPTURE(BM_Target, settings, "settings");
BENCHMARK_CAPTURE(BM_Target, wave, "wave");
BENCHMARK_CAPTURE(BM_Target, bmp, "bmp");
BENCHMARK_CAPTURE(BM_Target, png, "png");
BENCHMARK_CAPTURE(BM_Target, jpeg, "jpeg");

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
