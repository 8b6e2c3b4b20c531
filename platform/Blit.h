#pragma once

#include <cstdint>

#include "platform/Rect.h"

namespace tavrel {

class StretchMaps;

// A block of RGB565 pixels: `pitch` pixels from one row to the next.
struct PixelView {
    uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

struct ConstPixelView {
    const uint16_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
    ConstPixelView() = default;
    ConstPixelView(const uint16_t* p, int w, int h, int pitch_)
        : pixels(p), width(w), height(h), pitch(pitch_) {}
    ConstPixelView(const PixelView& v)
        : pixels(v.pixels), width(v.width), height(v.height), pitch(v.pitch) {}
};

// Copies `source` of `src` onto `destination` of `dst`, stretching by nearest
// pixel when the sizes differ. Both rectangles are clipped to their pictures
// (what falls outside is not drawn); an empty or inverted one draws nothing.
// With `keyed`, source pixels equal to `key` are left out. A stretch takes its
// maps from `maps` when given, so drawing the same sizes again builds none.
void BlitPixels(ConstPixelView src, const Rect& source, PixelView dst, const Rect& destination,
                bool keyed, uint16_t key, StretchMaps* maps = nullptr);

// Fills `area` of `dst`, clipped, with `pixel`.
void FillPixels(PixelView dst, const Rect& area, uint16_t pixel);

}  // namespace tavrel
