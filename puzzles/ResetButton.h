#pragma once

#include "platform/GraphicsEngine.h"
#include "puzzles/HotSpotTable.h"

namespace tavrel {

// The reset button of the slide puzzles: hot spot 2, a button strip left of
// the board and its highlight while the mouse is over it.
struct ResetButton {
    static constexpr int kHotSpot = 2;
    static constexpr Rect kSpot{34, 230, 92, 285};

    SurfID strip = -1;
    SurfID highlight = -1;

    int Load(GraphicsEngine& gfx) {
        strip = gfx.LoadSurface(nullptr, "aReset.jpg");
        highlight = gfx.LoadSurface(nullptr, "hot_reset.png");
        if (strip == -1 || highlight == -1)
            return 0;
        gfx.UseColorKey(highlight, kTopLeftColor);
        return 1;
    }
    int AddHotSpot(AssembleWindow& window, NodeList<Rect>& list) const {
        return AddHotSpots(window, list, {&kSpot, 1});
    }
    void Free(GraphicsEngine& gfx) {
        gfx.FreeSurface(strip);
        gfx.FreeSurface(highlight);
    }
    int DrawStrip(GraphicsEngine& gfx) const {
        const Rect r{24, 210, 107, 300};
        return gfx.BlitToBack(strip, nullptr, &r, 0);
    }
    // Draws the highlight when the hovered hot spot is the button's.
    int DrawHighlight(GraphicsEngine& gfx, int hovered) const {
        const Rect r{43, 250, 86, 268};
        return hovered != kHotSpot || gfx.BlitToBack(highlight, nullptr, &r, 1);
    }
};

}  // namespace tavrel
