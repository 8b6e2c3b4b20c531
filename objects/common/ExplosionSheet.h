#pragma once

#include <string_view>

#include "platform/Rect.h"
#include "platform/Surface.h"

namespace tavrel {

class GraphicsEngine;

// The explosion every blowing-up object shares: "bigexp1s.bmp", 16 cells of
// 51 x 51 in 4 rows of 4, run at 10 cells a second for 1.5 s.
struct ExplosionSheet {
    static constexpr std::string_view kPicture = "bigexp1s.bmp";
    static constexpr int kCell = 51;
    static constexpr int kCells = 16;

    float clock = 0.0f;

    void Start() { clock = 0.0f; }
    // Advances the clock; false once it has passed the last cell.
    bool Advance(float frameTime);
    int Cell() const;
    Rect Source() const;
    // Draws the current cell into `destination`.
    int Draw(GraphicsEngine& gfx, SurfID sheet, const Rect& destination) const;
};

}  // namespace tavrel
