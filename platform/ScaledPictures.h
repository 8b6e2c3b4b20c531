#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Blit.h"
#include "platform/Rect.h"

namespace tavrel {

class Surface;
class StretchMaps;

// One picture's copies stretched to the sizes it is drawn at, so that drawing
// it at such a size again is a plain copy. A copy holds every block of the
// source's size on the grid the source lies on that touches the picture, each
// stretched to the target's size when it is first drawn from: a sheet's frames
// drawn at one size share one copy. What falls outside the picture is never
// drawn from it.
class ScaledPictures {
  public:
    // The part of `source` of `picture` stretched to `target` that is drawn,
    // as a plain copy from the ready-stretched pixels: `source` in `pixels`
    // goes to `destination`. Nothing when it is best drawn stretched: the first
    // time at that size, a source far off the picture, or a copy too large to keep.
    struct Block {
        ConstPixelView pixels;
        Rect source;
        Rect destination;
    };
    std::optional<Block> Find(const Surface& picture, const Rect& source, const Rect& target,
                              StretchMaps& maps);

  private:
    // One axis of a copy: blocks of `from` source pixels on a grid starting at
    // `phase`, each stretched to `to` pixels; blocks `first` .. `first + count - 1`.
    struct Axis {
        int from = 0, to = 0, phase = 0, first = 0, count = 0;
        bool operator==(const Axis&) const = default;
    };
    struct Copy {
        Axis x, y;
        uint64_t version = 0;  // of the picture's pixels it was made from
        bool seen = false;     // drawn at this size once, the pixels not yet made
        uint32_t used = 0;
        std::vector<uint16_t> pixels;
        std::vector<uint8_t> made;  // by block, row by row
    };
    void Start(Copy& copy, const Surface& picture);
    void MakeBlock(Copy& copy, const Surface& picture, int bx, int by, StretchMaps& maps);

    std::array<Copy, 8> copies_;
    uint32_t clock_ = 0;
    size_t last_ = 0;  // the copy drawn from last, looked at first
};

}  // namespace tavrel
