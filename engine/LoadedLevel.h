#pragma once

#include <array>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "engine/LevelFile.h"
#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

// The level in play: its number, its parts' pictures, walls and actors, its
// action menus, the play area and the ambient sounds. The engine owns one and
// empties it when the level is unloaded.
struct LoadedLevel {
    int number = 0;  // 1..25
    int partCount = 0;
    int part = 0;  // 0-based
    std::array<int, kMaxLevelParts> partSurfID = {-1, -1, -1, -1, -1, -1};
    std::array<NodeList<Rect>, kMaxLevelParts> walls;
    std::array<NodeList<Actor>, kMaxLevelParts> actors;
    NodeList<ActionMenu> menus;
    Rect bounds = {17, 55, 629, 463};
    // The ambient sounds (-1: none), whether sound 0 loops, and the clock of
    // the next one.
    std::array<int, 3> ambientSoundID = {-1, -1, -1};
    float ambientTimer = 0.0f;
    int ambientLoop = 0;

    // Both 0-based; null past the end or for a part that is not loaded.
    Actor* ActorAt(int part, int index);
};

}  // namespace tavrel
