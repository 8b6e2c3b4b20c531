#pragma once

#include <array>
#include <cstddef>

#include "platform/Rect.h"

namespace tavrel {

// A block of places laid out row by row: place first + columns * row + column
// of `places` is the w x h rectangle at (left + stepX * column, top + stepY * row).
template <size_t N>
constexpr void FillGrid(std::array<Rect, N>& places, size_t first, int rows, int columns, int left,
                        int top, int w, int h, int stepX, int stepY) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = left + stepX * column, y = top + stepY * row;
            places[first + static_cast<size_t>(columns * row + column)] = {x, y, x + w, y + h};
        }
    }
}

// 0, 1, 2, ...: the homes of puzzles whose piece i belongs on place i.
template <size_t N>
constexpr std::array<int, N> InOrder(int first = 0) {
    std::array<int, N> a{};
    for (size_t i = 0; i < N; ++i)
        a[i] = first + static_cast<int>(i);
    return a;
}

}  // namespace tavrel
