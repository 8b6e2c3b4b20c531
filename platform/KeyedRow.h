#pragma once

#include <cstdint>
#include <span>

namespace tavrel {

// Copies `n` pixels from `s` to `d`, leaving out those equal to `key`. The
// rows must not overlap.
using KeyedRowCopy = void (*)(uint16_t* d, const uint16_t* s, int n, uint16_t key);

// The fastest way this processor has.
void CopyRowKeyed(uint16_t* d, const uint16_t* s, int n, uint16_t key);

// Every way this build and processor can run, the plain one first: the tests
// hold them all to the same pixels.
struct KeyedRowWay {
    const char* name;
    KeyedRowCopy copy;
};
std::span<const KeyedRowWay> KeyedRowWays();

}  // namespace tavrel
