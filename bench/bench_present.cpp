// What the window pays each frame before it draws: telling the rows that
// changed from those already on the screen.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/ChangedRows.h"

namespace tavrel {
namespace {

constexpr int kW = 640, kH = 480;

// An idle screen: nothing changed, nothing to draw.
void BM_ChangedRows_Unchanged(benchmark::State& state) {
    std::vector<uint16_t> frame(static_cast<size_t>(kW) * kH, 0x1234);
    ChangedRows rows;
    rows.Update(frame.data(), kW, kH, kW);
    for (auto _ : state)
        benchmark::DoNotOptimize(rows.Update(frame.data(), kW, kH, kW));
}

// A small animation near the floor: a band of 40 rows changes every frame.
void BM_ChangedRows_Band(benchmark::State& state) {
    std::vector<uint16_t> frame(static_cast<size_t>(kW) * kH, 0x1234);
    ChangedRows rows;
    rows.Update(frame.data(), kW, kH, kW);
    uint16_t v = 0;
    for (auto _ : state) {
        ++v;
        for (int y = 400; y < 440; ++y)
            frame[static_cast<size_t>(y) * kW + 600] = v;
        benchmark::DoNotOptimize(rows.Update(frame.data(), kW, kH, kW));
    }
}

BENCHMARK(BM_ChangedRows_Unchanged);
BENCHMARK(BM_ChangedRows_Band);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
