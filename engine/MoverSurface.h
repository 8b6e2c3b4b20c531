#pragma once

#include "actors/Actor.h"
#include "engine/levels/LevelRules.h"
#include "platform/Rect.h"

namespace tavrel {

using level_rules::MoverSurface;

// He touches that surface with his bottom edge or one of its corners.
inline bool StandsOnMoverSurface(const Actor& hero, const Rect& surface) {
    if (!hero.Intersects(surface.left, surface.top, surface.right, surface.bottom))
        return false;
    const RectSide s = hero.GetTouchSide(surface.left, surface.top, surface.right, surface.bottom);
    return s == RectSide::BottomRight || s == RectSide::Bottom || s == RectSide::BottomLeft;
}

}  // namespace tavrel
