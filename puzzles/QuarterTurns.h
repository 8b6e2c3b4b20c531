#pragma once

#include <array>
#include <string_view>

#include "platform/GraphicsEngine.h"

namespace tavrel {

// A piece that turns by quarter turns: turn t shows its picture loaded turned
// by t x 90 degrees. Turn 0 is given or loaded by its owner; the three turned
// pictures are always the piece's own.
struct QuarterTurns {
    std::array<SurfID, 4> pictures = {-1, -1, -1, -1};
    int turn = 0;

    // Loads turns 1 to 3 of `file`; with `colourKey` set, each keyed by its top-left pixel.
    int LoadTurned(GraphicsEngine& gfx, std::string_view file, bool colourKey) {
        for (int t = 1; t < 4; ++t) {
            SurfID& id = pictures[static_cast<size_t>(t)];
            id = gfx.LoadSurfaceRotated(nullptr, file, 90 * t);
            if (id == -1)
                return 0;
            if (colourKey)
                gfx.UseColorKey(id, kTopLeftColor);
        }
        return 1;
    }
    void FreeTurned(GraphicsEngine& gfx) {
        for (int t = 1; t < 4; ++t)
            gfx.FreeSurface(pictures[static_cast<size_t>(t)]);
    }
    SurfID Current() const { return pictures[static_cast<size_t>(turn)]; }
    void Turn() { turn = (turn + 1) % 4; }
};

}  // namespace tavrel
