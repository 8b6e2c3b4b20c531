#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrel {

// The nearest-pixel maps of stretched blits, kept for the sizes drawn lately
// so a steady frame builds none and allocates nothing.
class StretchMaps {
  public:
    // For the target pixels `first` .. `first + count - 1` of an axis stretched
    // from `srcLen` to `dstLen` pixels, the offset of each one's source pixel:
    // (first + i) * srcLen / dstLen, sampled at the target's top left. Valid
    // until the next call but one.
    std::span<const int> Get(int srcLen, int dstLen, int first, int count);

  private:
    struct Map {
        int srcLen = 0, dstLen = 0, first = 0;
        std::vector<int> offsets;
        uint32_t used = 0;
    };
    std::array<Map, 8> maps_;
    uint32_t clock_ = 0;
};

}  // namespace tavrel
