#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// The sample game's levels 1 to 25: rooms of one to three parts, each with a
// floor, side walls and a ledge, a few items, a chest opened with the key,
// a save point in the first part, and pads that carry the hero on to the next
// part and, in the last one, out of the level. Everything lies on the floor,
// apart from everything else, so it is all seen and reached on foot.
LevelData SampleLevel(int level);

// A further room of a sample level, the `index`th (from 0): the floor, walls
// and ledge, the spot the previous room's pad leads to and a pad of its own
// that ends the level until another room follows.
LevelPartData SampleRoomPart(int index);

// The colour of the `index`th room's picture, and the save point's stone as
// the first room's picture shows it.
uint32_t SampleRoomColour(int index);
void DrawSaveStone(SampleCanvas& room);

// The pictures those levels load, for the graphics pack.
std::vector<SampleFile> SampleLevelPictures();

// Writes "level1.lvl" to "level25.lvl" into `dir` (ending in '/'); false when
// a file cannot be written.
bool WriteSampleLevels(const std::string& dir);

}  // namespace tavrel
