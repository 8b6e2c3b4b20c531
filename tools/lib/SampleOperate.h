#pragma once

#include <string_view>
#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the inventory window, the puzzle windows and the pieces and
// items the sample levels lay out for them.
void AddOperatePictures(std::vector<SampleFile>& files);

// Appends to a sample level's first part what the inventory and the puzzle
// windows work with: in level 2 two items that combine into a third, a well
// that takes it and a shelf holding fruits; in level 6 a cupboard holding
// two items it gives at once; in the puzzle levels 5, 10, 15,
// 20 and 22 the pieces their windows need, lying on the floor under their
// exact names. Appended last, so no other actor's number moves; each goes
// where the floor is free.
void AddOperateObjects(int level, LevelData& data);

// The close-up picture of a sample item the inventory lets the player view,
// or nullptr.
const char* SampleCloseUp(std::string_view item);

// The leftmost place on the sample floor for something `width` wide that
// keeps `gap` pixels from every actor of the part; past the right wall when
// the floor is full.
int FreeFloorSpot(const LevelPartData& part, int width, int gap);

}  // namespace tavrel
