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
// source's size in the picture, in the grid the source lies on, each stretched
// to the target's size: a sheet's frames drawn at one size share one copy.
class ScaledPictures {
  public:
    // The ready-stretched `source` of `picture` for a target of `width` x
    // `height`: the copy's pixels and the block in it. Nothing when it is best
    // drawn stretched: the first time at that size, a source that leaves the
    // picture, or a copy too large to keep.
    struct Block {
        ConstPixelView pixels;
        Rect source;
    };
    std::optional<Block> Find(const Surface& picture, const Rect& source, int width, int height,
                              StretchMaps& maps);

  private:
    struct Copy {
        int srcWidth = 0, srcHeight = 0, width = 0, height = 0, phaseX = 0, phaseY = 0;
        int columns = 0, rows = 0;  // blocks across and down
        uint64_t version = 0;       // of the picture's pixels it was made from
        bool made = false;
        uint32_t used = 0;
        std::vector<uint16_t> pixels;
    };
    void Make(Copy& copy, const Surface& picture, StretchMaps& maps);

    std::array<Copy, 4> copies_;
    uint32_t clock_ = 0;
};

}  // namespace tavrel
