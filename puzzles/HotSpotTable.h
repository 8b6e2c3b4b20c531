#pragma once

#include <span>

#include "actors/AssembleWindow.h"

namespace tavrel {

// Appends the rectangles of `spots` in order as the window's next hot spots,
// through the window's own AddHotSpot.
inline int AddHotSpots(AssembleWindow& window, NodeList<Rect>& list, std::span<const Rect> spots) {
    for (const Rect& r : spots) {
        if (!window.AddHotSpot(list, r.left, r.right, r.top, r.bottom))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
