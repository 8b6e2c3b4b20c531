#pragma once

#include <algorithm>
#include <string_view>

#include "platform/Rect.h"

namespace tavrel {

// The explosion every blast shares: "bigexp1s.bmp", sixteen 51 x 51 frames in
// a 4 x 4 grid, frame f at column f mod 4 and row f / 4, ten a second.
struct ExplosionSheet {
    static constexpr std::string_view kPicture = "bigexp1s.bmp";
    static constexpr int kCell = 51;
    static constexpr int kColumns = 4;
    static constexpr int kLastFrame = 15;
    static constexpr float kFramesPerSecond = 10.0f;

    // The source rectangle of frame `f`, kept on the sheet however a clock ran.
    static constexpr Rect Frame(int f) {
        f = std::clamp(f, 0, kLastFrame);
        const int x = (f % kColumns) * kCell;
        const int y = (f / kColumns) * kCell;
        return {x, y, x + kCell, y + kCell};
    }
};

}  // namespace tavrel
