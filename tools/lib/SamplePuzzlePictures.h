#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the picture-swap, stock, slide, rotate-pieces, clock and
// mystic-stones windows and of the items that unlock or fill them. Every
// piece carries its number and every board shows where each number belongs;
// turning pieces mark their top; the clock photographs show the hand each
// clock wants.
void AddPuzzlePictures(std::vector<SampleFile>& files);

// The six loose pieces of the rotate-pieces window: upright sizes, and where
// their top-left corners belong.
struct LoosePiece {
    int w, h;
    int homeX, homeY;
};
inline constexpr LoosePiece kLoosePieces[6] = {{67, 39, 299, 171},  {92, 40, 246, 282},
                                               {160, 61, 246, 210}, {29, 39, 270, 171},
                                               {68, 51, 338, 271},  {40, 39, 366, 171}};

}  // namespace tavrel
