#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the order locks, the switch cubes and the item-operated
// machines, and their sounds; a name another sample already holds is left out.
void AddSwitchMachinePictures(std::vector<SampleFile>& files);
void AddSwitchMachineSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
