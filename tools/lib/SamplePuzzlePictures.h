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

}  // namespace tavrel
