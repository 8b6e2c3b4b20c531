// The walls the frame benchmarks play in: a floor, two sides and ledges over
// the room, with the hero standing on the floor.
#pragma once

#include "tools/lib/PlayRoom.h"

namespace tavrel::bench {

inline constexpr int kBusyWalls = 40;

// The floor and the two sides only.
inline RoomSpec FloorAndSides() {
    RoomSpec room;
    room.walls.push_back({0, 400, 640, 470});
    room.walls.push_back({0, 38, 30, 480});
    room.walls.push_back({600, 38, 640, 480});
    room.heroLeft = 300;
    room.heroTop = 369;
    return room;
}

// The floor, the sides and ledges in rows: kBusyWalls walls in all.
inline RoomSpec BusyWalls() {
    RoomSpec room = FloorAndSides();
    for (int i = 3; i < kBusyWalls; ++i) {
        const int x = 40 + (i % 10) * 55, y = 120 + (i / 10) * 70;
        room.walls.push_back({x, y, x + 40, y + 8});
    }
    return room;
}

}  // namespace tavrel::bench
