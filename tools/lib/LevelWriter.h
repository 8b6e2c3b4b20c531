#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "platform/Rect.h"

namespace tavrel {

class ByteStream;

// One room of a level file: its background picture, its wall rectangles and
// its actors in list order (target lists count them by that order).
struct LevelPartData {
    std::string background;
    std::vector<Rect> walls;
    std::vector<std::unique_ptr<Actor>> actors;
};

// What a level file holds: the hero's start (top-left), the level's action
// menus (numbered from 1) and its rooms. Nothing is checked here, so tests
// can write files the game must refuse.
struct LevelData {
    int header = 0;
    int startX = 0;
    int startY = 0;
    std::vector<std::unique_ptr<ActionMenu>> menus;
    std::vector<LevelPartData> parts;
};

// Writes the level file's bytes; every menu and actor writes its own record
// through its Serialize. False when one of them fails.
bool WriteLevel(ByteStream& out, const LevelData& level);
// The whole file in memory; empty when a record could not be written.
std::vector<uint8_t> LevelFileBytes(const LevelData& level);
bool WriteLevelFile(const std::string& path, const LevelData& level);

}  // namespace tavrel
