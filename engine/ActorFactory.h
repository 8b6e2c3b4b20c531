#pragma once

#include <memory>

namespace tavrel {

class Actor;

// The loaders read a 16-bit type id in front of every actor record and make
// the object with these; the caller then sets its sound flag, level and part
// and reads the record. Null means the id has no class here: the caller fails
// its load, as it does when memory runs out.

// The level file maps each id it knows to exactly one class.
std::unique_ptr<Actor> CreateLevelFileActor(int type);

// A saved game picks some classes by level, part and position, and the puzzle
// windows by how many it has made: `puzzleCount` starts at 0 for each load
// and is raised where the window rules say so. `part` and `position` are
// 0-based.
std::unique_ptr<Actor> CreateSaveFileActor(int type, int level, int part, int position,
                                           int& puzzleCount);

// Whether the level file names a class for the id, whether or not that class
// has been built yet.
bool IsLevelFileType(int type);

}  // namespace tavrel
