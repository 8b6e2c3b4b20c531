#pragma once

#include "tools/lib/LevelWriter.h"

namespace tavrel {

// Appends the lifts, transporters, motor movers and terrain pieces to a
// sample level, after every other actor of its parts, so no actor's number
// moves. Everything stays clear of the floor a hero walks along, or lies flat
// in it, so walking right still crosses every level.
//  - Level 1: a lift from the floor up to a plank (a drawbridge lying flat),
//    a transporter from the plank across the gap to the ledge, a push box
//    and a spring on the ledge, an invisible wall under the plank.
//  - Level 3, second part: a strip, a crumbling tile and a sinking platform
//    lying in the floor.
//  - The motor movers of levels 10, 20, 21 (the boat) and 25, and the
//    level-15 spring, high in the first part.
void AddPlatformObjects(int level, LevelData& data);

// Where the level-1 ride goes, for the test that plays it.
namespace sample_ride {
inline constexpr Rect kLift{58, 330, 108, 340};  // at the top of its range
inline constexpr int kLiftBottomTop = 440;       // its top at the bottom: the floor
inline constexpr Rect kPlank{110, 330, 170, 340};
inline constexpr Rect kCarrier{110, 270, 150, 290};
inline constexpr int kCarrierFarLeft = 290;  // where it stops over the ledge
inline constexpr int kLedgeTop = 330;
}  // namespace sample_ride

}  // namespace tavrel
