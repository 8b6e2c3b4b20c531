#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "actors/Item.h"
#include "objects/doors/Door.h"
#include "objects/switches/Trigger.h"
#include "tools/lib/LevelWriter.h"
#include "tools/lib/SampleCanvas.h"

namespace tavrel {

// The pieces the sample levels lay on the hero's way to the objects their
// set-ups build: ladders, plates, doors and items, and the picture of a room
// that shows its own walls and ladders.

inline constexpr int kWayFloorTop = 440;  // the sample rooms' floor

// An item's place on a floor whose top is `floorTop`.
constexpr Rect OnFloor(int left, int floorTop = kWayFloorTop) {
    return {left, floorTop - 20, left + 20, floorTop};
}

void PlaceActor(Actor& actor, const Rect& r, std::string_view picture = "");
std::unique_ptr<Item> WayItem(const Rect& r, std::string_view name, std::string_view caption,
                              std::string_view picture);
void AddLadder(LevelPartData& room, const Rect& r);
// A plate without a menu: stepping on it activates the 1-based actor `target`
// of the 1-based `part`.
std::unique_ptr<Trigger> WayPlate(const Rect& r, int part, int target);
// A door that something else opens.
std::unique_ptr<Door> WayGate(const Rect& r);

// A rectangle a room of a sample level gains: a ladder or a wall.
struct RoomRect {
    int level;
    int part;  // 1-based
    Rect rect;
};
// The rows of `table` for `level`, added to their rooms as ladders or walls.
void AddLadders(int level, LevelData& data, std::span<const RoomRect> table);
void AddWalls(int level, LevelData& data, std::span<const RoomRect> table);

// The picture of the 1-based `part`: its walls and its ladders as it stands,
// its label where none of its objects, nor `setUpObjects` (which the game
// places itself), stand over it, and in the first room the save stone.
SampleCanvas WaysRoomPicture(const LevelPartData& room, int part,
                             std::span<const Rect> setUpObjects = {});

}  // namespace tavrel
