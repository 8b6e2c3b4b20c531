#pragma once

#include <cstdint>

namespace tavrel {

// A colour as the game gives it: 0x00BBGGRR.
using ColorRef = uint32_t;

// As a colour key: the colour of the picture's top-left pixel.
inline constexpr ColorRef kTopLeftColor = 0xFFFFFFFF;
inline constexpr ColorRef kWhite = 0x00FFFFFF;

inline constexpr ColorRef Rgb(uint8_t r, uint8_t g, uint8_t b) {
    return ColorRef{r} | ColorRef{g} << 8 | ColorRef{b} << 16;
}

// The screen's RGB565 value of a colour: each channel truncated.
inline constexpr uint16_t ColorToPixel(ColorRef c) {
    const uint32_t r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
    return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

// The same truncation from decoded 8-bit channels.
inline constexpr uint16_t RgbToPixel(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

}  // namespace tavrel
