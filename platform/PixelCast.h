#pragma once

#include <cmath>

namespace tavrel {

// A float position as a whole pixel, truncated toward zero as a cast would.
// Far beyond any screen it saturates instead of overflowing the int (and a
// NaN counts as 0), so a mover whose speed a file got wrong runs off and
// stays off.
inline int ToPixel(float v) {
    constexpr int kFar = 1 << 30;
    if (std::isnan(v))
        return 0;
    if (v <= -static_cast<float>(kFar))
        return -kFar;
    if (v >= static_cast<float>(kFar))
        return kFar;
    return static_cast<int>(v);
}

}  // namespace tavrel
