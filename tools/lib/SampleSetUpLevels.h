#pragma once

#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// Lays a sample level out for the objects its set-up builds in code: as many
// rooms as the set-up appends to, every menu the objects take by their own
// ids or by number (with entries that suit the objects), and, at the fixed
// positions the objects' targets name, the doors they open and the switches
// they hit. Called last: an actor the sample already placed moves on only
// where a fixed position falls on it.
void AddSetUpPlaces(int level, LevelData& data);
// Only the rooms: called before the other families lay out a level, so that
// what goes into its last room goes into the last of these.
void AddSetUpRooms(int level, LevelData& data);

// The pictures the set-up objects load that no other sample family draws (the
// lamps), those of the places laid out for them, and the levels' ambient sounds.
void AddSetUpPictures(std::vector<SampleFile>& files);
void AddSetUpSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
