#pragma once

#include <cstdint>
#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// Appends the doors, barriers, ladders and ropes to the sample levels, after
// every other actor of their parts so that no other actor's number moves:
// level 2's second room gets a ladder up to the ledge, a rope down from its
// other end and a door that a floor switch opens; level 14 a barrier that
// lets the hero by 0.8 s after its switch; level 19 a door that comes down on
// a hero's head while closed, opened by its switch; level 23 a door that
// waits 2 s after its switch, and a rope. Each room stays crossable by
// walking right along the floor.
void AddDoorObjects(int level, LevelData& data);

// The pictures those rooms add: the switch plate and level 2's second room,
// which shows its ladder (a ladder itself is never drawn).
void AddDoorLevelPictures(std::vector<SampleFile>& files);

}  // namespace tavrel
