#pragma once

#include <vector>

#include "tools/lib/SampleData.h"

namespace tavrel {

// The pictures of the moving dangers (rolling and bouncing movers, creatures,
// traps and mines, projectiles and shooters), each sheet laid out the way its
// class cuts it, and the sounds they make.
void AddDangerPictures(std::vector<SampleFile>& files);
void AddDangerSounds(std::vector<SampleFile>& files);

}  // namespace tavrel
