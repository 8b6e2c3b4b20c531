#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the inventory window, the puzzle windows and the pieces and
// items the sample levels lay out for them.
void AddOperatePictures(std::vector<SampleFile>& files);

}  // namespace tavrel
