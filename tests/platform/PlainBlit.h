// The nearest-pixel blit written plainly, one target pixel at a time: what the
// fast routines must draw.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "platform/Blit.h"

namespace tavrel::testing {

inline void PlainBlit(ConstPixelView src, const Rect& source, PixelView dst,
                      const Rect& destination, bool keyed, uint16_t key) {
    if (source.IsEmpty() || destination.IsEmpty())
        return;
    for (int y = std::max(destination.top, 0); y < std::min(destination.bottom, dst.height); ++y)
        for (int x = std::max(destination.left, 0); x < std::min(destination.right, dst.width);
             ++x) {
            const long long sx = source.left + static_cast<long long>(x - destination.left) *
                                                   source.Width() / destination.Width();
            const long long sy = source.top + static_cast<long long>(y - destination.top) *
                                                  source.Height() / destination.Height();
            if (sx < 0 || sy < 0 || sx >= src.width || sy >= src.height)
                continue;
            const uint16_t p = src.pixels[sy * src.pitch + sx];
            if (!keyed || p != key)
                dst.pixels[static_cast<long long>(y) * dst.pitch + x] = p;
        }
}

// A picture whose rows are, in turn, all `key`, without `key`, and mixed:
// keyed runs of every length from 1 between opaque runs.
inline std::vector<uint16_t> RowsOfEveryKind(int w, int h, uint16_t key, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint16_t> p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        int run = 0;
        bool hole = false;
        for (int x = 0; x < w; ++x) {
            if (run == 0) {
                hole = !hole;
                run = 1 + static_cast<int>(random() % 19);
            }
            --run;
            uint16_t v = static_cast<uint16_t>(random());
            if (v == key)
                v ^= 1;
            const bool transparent = y % 3 == 0 || (y % 3 == 2 && hole);
            p[static_cast<size_t>(y) * w + x] = transparent ? key : v;
        }
    }
    return p;
}

}  // namespace tavrel::testing
