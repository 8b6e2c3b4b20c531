#pragma once

#include <vector>

#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// Lays out what the player needs to close a level with its set-up objects:
// the ladders and walks up to the windows and places above the floor, the
// pads that lie behind them, and the pieces and things they ask for, on his way.
void AddSetUpWays(int level, LevelData& data);

// The room pictures of the rooms with climbs that no other family draws.
void AddSetUpWayPictures(std::vector<SampleFile>& files);

// Where a room stands its ladders, which are never drawn themselves.
std::vector<Rect> LaddersOf(const LevelPartData& room);
// Draws the marks of the set-up spots of that room onto its picture, which
// fills the play area below the status bar.
void DrawSetUpMarks(int level, int part, SampleCanvas& picture);

}  // namespace tavrel
