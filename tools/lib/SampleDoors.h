#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the doors, barriers, ladders, ropes and the bridge: every
// file those objects load, and the ones the sample levels give them. A file
// already in `files` (a sheet another family shares) is not added twice.
void AddDoorPictures(std::vector<SampleFile>& files);
// Their moving, stopping and blast sounds.
void AddDoorSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
