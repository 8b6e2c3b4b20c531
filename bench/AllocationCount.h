// Counts every heap allocation of the program by replacing the global
// operator new (the array forms come through it). Include it in exactly one
// file of a benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace tavrel::bench {

inline std::atomic<long long> allocations{0};

// Allocations per iteration of the measured loop, reported as a counter.
class AllocationsPerFrame {
  public:
    AllocationsPerFrame() : start_(allocations.load()) {}
    void Report(benchmark::State& state) const {
        const long long made = allocations.load() - start_;
        state.counters["allocs/frame"] =
            state.iterations() > 0 ? static_cast<double>(made) / state.iterations() : 0.0;
    }

  private:
    long long start_;
};

}  // namespace tavrel::bench

// GCC takes the free of memory from the replaced new for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    ++tavrel::bench::allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
