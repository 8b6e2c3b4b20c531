#pragma once

#include <cstdint>

namespace tavrel {

// The contrast ratio of two colours 0xRRGGBB as readers of a screen see it:
// (lighter + 0.05) / (darker + 0.05) of their relative luminances, from 1
// (the same) to 21 (black and white). Text wants 4.5 at least.
double RelativeLuminance(uint32_t rgb);
double ContrastRatio(uint32_t a, uint32_t b);

// The colour 0xRRGGBB an RGB565 pixel shows.
inline uint32_t Rgb565ToRgb(uint16_t p) {
    const uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

}  // namespace tavrel
