#pragma once

#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// What a player needs on his way to the objects a level's set-up builds: a
// ladder up to each one that stands above the floor, drawn into its room's
// picture, and the items they take, lying on the floor before them. Appended
// last to their rooms, so no numbered actor moves.
void AddClosing12To15(int level, LevelData& data);

// The rooms with those ladders drawn in, and the items' pictures.
void AddClosing12To15Pictures(std::vector<SampleFile>& files);

}  // namespace tavrel
