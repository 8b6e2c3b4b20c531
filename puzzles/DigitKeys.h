#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "puzzles/TileSheet.h"

namespace tavrel {

// A slot no digit was typed into.
inline constexpr int kNoDigit = -1;

// Writes the digits typed into `slots`, slot i at (x + step * i, y), up to the first empty one.
inline int DrawDigits(GraphicsEngine& gfx, std::span<const int> slots, int x, int y, int step) {
    constexpr std::string_view kDigits = "0123456789";
    for (size_t i = 0; i < slots.size() && slots[i] != kNoDigit; ++i) {
        const std::string_view text = kDigits.substr(static_cast<size_t>(slots[i]), 1);
        if (!gfx.DrawText(text, x + step * static_cast<int>(i), y, -1))
            return 0;
    }
    return 1;
}

// The pictures of ten digit keys side by side on one keyed sheet, key d in cell d.
struct DigitKeySheet {
    PieceSheet cells;  // perRow 10
    SurfID sheet = -1;

    int Load(GraphicsEngine& gfx, ColorRef key) {
        sheet = gfx.LoadSurface(nullptr, cells.file);
        return sheet != -1 && gfx.UseColorKey(sheet, key);
    }
    void Free(GraphicsEngine& gfx) {
        gfx.FreeSurface(sheet);
        sheet = -1;
    }
    // The hovered key's picture at its place in `at`; nothing when `digit` is no key.
    int DrawHovered(GraphicsEngine& gfx, int digit, std::span<const Rect, 10> at) const {
        if (digit < 0 || digit > 9)
            return 1;
        const Rect cell = cells.Cell(digit);
        return gfx.BlitToBack(sheet, &cell, &at[static_cast<size_t>(digit)], 1);
    }
};

}  // namespace tavrel
