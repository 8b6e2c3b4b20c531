#pragma once

#include "tools/lib/LevelWriter.h"

namespace tavrel {

// Appends the moving dangers to the sample levels: the rolling balls on the
// tracks of levels 10, 12, 18 and 25 with the floor switches that move them,
// and the other dangers spread over the rooms. Those on the hero's floor cost
// him a little as he walks by; the rest move over his head, on the ledge or
// above it, so every room is still crossed on foot. Appended last, so no other
// actor's number moves.
void AddDangerObjects(int level, LevelData& data);

}  // namespace tavrel
