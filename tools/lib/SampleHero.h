#pragma once

#include <cstdint>

#include "tools/lib/SampleCanvas.h"

namespace tavrel {

// The hero's colours: a dark outline round bright clothes, so he stands out
// from every sample room and from the objects he walks past.
inline constexpr uint32_t kHeroOutline = 0x101010;
inline constexpr uint32_t kHeroTunic = 0xFF8C1A;
inline constexpr uint32_t kHeroTrousers = 0xF0E040;
inline constexpr uint32_t kHeroSkin = 0xFFD8B0;

// The hero's sheet, "tavrel.png": two rows of twenty 29 x 53 frames on white
// (the key), each a figure in the pose the game shows it for: standing,
// walking, pushing, climbing a ladder or a rope, riding, jumping, taking off
// and landing, and falling, facing right or left.
SampleCanvas HeroSheet();

}  // namespace tavrel
