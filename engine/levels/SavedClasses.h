#pragma once

#include <memory>

#include "engine/TypeTable.h"

// The class a saved record makes for the ids whose class depends on the level
// (and part, and place) it stands in; the type table's rows name them.
namespace tavrel {

class Actor;

std::unique_ptr<Actor> SavedHole(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedLamps(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedPuzzle(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedSwitchCube(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedLadderPlace(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedHolder(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedToggle(const SavePlace& at, int& puzzleCount);
std::unique_ptr<Actor> SavedWaterfall(const SavePlace& at, int& puzzleCount);

}  // namespace tavrel
