#pragma once

#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// What closes sample levels 7 to 10 as their set-ups close the real ones, laid
// on the hero's way. Level 7: a magnet to pick up and a ladder up to the
// magnet on its chain, which fishes up the room's key, a pickaxe, and a plate
// that unrolls the rope ladder; in the second room the key opens a low door
// before a ladder up to a shelf, where the gravel pile bars the way to the
// plate that opens the door before the pad. Level 8: the nine flags in the
// first room, the ninth past the pool up on a shelf, reached by a ladder,
// with a plate that drains it; a ladder up to the flags puzzle, which opens the
// door before the second room's pad.
// Level 10: the six paper scraps before a ladder up to the word puzzle, which
// opens the door before the milk; plates in the light switches' zones, reached
// from ladders, which open the third room's door; matches in the second room
// for the fire that melts the fourth room's ice, which bars a shelf to the
// ammunition for the gun, whose shot opens the door before the pad. Called after
// the set-up places are laid out; it appends after every actor of a part, so
// no number a target names moves.
void AddClosing7To10(int level, LevelData& data);

// The pictures those rooms add: the rooms that show their ladders, the ammunition.
void AddClosing7To10Pictures(std::vector<SampleFile>& files);

}  // namespace tavrel
