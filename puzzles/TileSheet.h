#pragma once

#include "platform/Rect.h"

namespace tavrel {

// The sheet a puzzle cuts its pieces from: piece i is the width x height cell
// in column i mod perRow and row i / perRow.
struct PieceSheet {
    const char* file = nullptr;
    int width = 0;
    int height = 0;
    int perRow = 1;

    constexpr Rect Cell(int piece) const {
        const int x = width * (piece % perRow), y = height * (piece / perRow);
        return {x, y, x + width, y + height};
    }
};

}  // namespace tavrel
