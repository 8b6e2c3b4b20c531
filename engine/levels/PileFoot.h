#pragma once

#include "platform/Rect.h"

namespace tavrel {

// The foot of the gravel pile in the levels that have one: once the hero's
// bottom edge reaches its top, the foot stops him and holds him up.
struct PileFoot {
    int level;
    Rect foot;
};

inline constexpr PileFoot kPileFeet[] = {
    {7, {68, 361, 119, 378}},
    {16, {119, 225, 170, 242}},
};

// The foot in `level`, null where there is none.
constexpr const PileFoot* PileFootOf(int level) {
    for (const PileFoot& pile : kPileFeet) {
        if (pile.level == level)
            return &pile;
    }
    return nullptr;
}

}  // namespace tavrel
