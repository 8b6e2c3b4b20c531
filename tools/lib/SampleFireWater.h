#pragma once

#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures and sounds of the fires, explosions, water and gas, holes and
// gravel, each sheet laid out the way its class cuts it. A name another
// family already adds is left to it.
void AddFireWaterPictures(std::vector<SampleFile>& files);
void AddFireWaterSounds(std::vector<SampleFile>& files);

// Appends the holes of the sample levels: in some levels a hole in the floor
// of the last room before the pad, closed by a touch switch he steps on just
// before it, and in others an open hole in the first room's ledge over his
// head, which he never reaches. Appended last, so no other actor's number moves.
void AddHoleObjects(int level, LevelData& data);

}  // namespace tavrel
