#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures and sounds of the repaired car and truck, the magnet chain, the
// vases, the bell, the cross, the level-7 magnet and the weapon rack; a name
// another sample already holds is left out.
void AddMachineHolderPictures(std::vector<SampleFile>& files);
void AddMachineHolderSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
