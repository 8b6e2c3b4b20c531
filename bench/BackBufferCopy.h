// The floor of a play frame: one copy of a whole back buffer.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace tavrel::bench {

inline void BM_CopyBackBuffer(benchmark::State& state) {
    std::vector<uint16_t> from(640 * 480, 0x1234), to(640 * 480);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

}  // namespace tavrel::bench
