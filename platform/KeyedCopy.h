#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace tavrel {

// Copies `rows` rows of `n` pixels from `s` to `d` (`sPitch` and `dPitch`
// pixels from one row to the next), leaving out those equal to `key`. Source
// and target must not overlap.
using KeyedCopy = void (*)(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s,
                           std::ptrdiff_t sPitch, int n, int rows, uint16_t key);

// The fastest way this processor has.
void CopyKeyed(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s, std::ptrdiff_t sPitch, int n,
               int rows, uint16_t key);

// Every way this build and processor can run, the plain one first: the tests
// hold them all to the same pixels.
struct KeyedCopyWay {
    const char* name;
    KeyedCopy copy;
};
std::span<const KeyedCopyWay> KeyedCopyWays();

}  // namespace tavrel
