#pragma once

#include <optional>

#include "actors/Actor.h"
#include "platform/Rect.h"

namespace tavrel {

// In levels 4 and 21 the motor mover carries the hero on a surface of its own
// at a fixed height, whatever its picture's height: its rectangle with the top
// moved there. None in other levels, where the mover is plainly solid.
constexpr std::optional<Rect> MoverSurface(int level, const Rect& mover) {
    if (level != 4 && level != 21)
        return std::nullopt;
    return Rect{mover.left, level == 4 ? 266 : 138, mover.right, mover.bottom};
}

// He touches that surface with his bottom edge or one of its corners.
inline bool StandsOnMoverSurface(const Actor& hero, const Rect& surface) {
    if (!hero.Intersects(surface.left, surface.top, surface.right, surface.bottom))
        return false;
    const RectSide s = hero.GetTouchSide(surface.left, surface.top, surface.right, surface.bottom);
    return s == RectSide::BottomRight || s == RectSide::Bottom || s == RectSide::BottomLeft;
}

}  // namespace tavrel
