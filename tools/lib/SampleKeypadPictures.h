#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the code, number and password windows and of their locks in
// the level, and the notes that give their answers away to the player:
// "l5_safecode_max.jpg" (the level-5 safe, the close-up of its code picture),
// "l3_codenote.jpg" (the level-3 door), "l25_codenote.jpg" (the level-25 door
// and both safes) and "l25_passwords.jpg" (the two terminals). The math
// window's background shows the start of its sequence.
void AddKeypadPictures(std::vector<SampleFile>& files);

// The coded door's sounds: "door_move.wav" while it rises, "door_stop.wav" at the top.
void AddKeypadSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
