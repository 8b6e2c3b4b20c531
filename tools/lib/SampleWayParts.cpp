/*
 * Builds placed actors for the sample levels, adds ladders and walls to their rooms from tables,
 * and draws a room's picture. The item, ladder, plate and gate builders all set their rectangle
 * through PlaceActor, and the caller owns what they return, except that a ladder goes straight
 * into its room. WaysRoomPicture reads the room's walls and actors as they stand at the call, so
 * whatever should show must be added first.
 */
#include "tools/lib/SampleWayParts.h"

#include <string>
#include <vector>

#include "objects/climbing/Ladder.h"
#include "objects/climbing/RopeLadder.h"
#include "tools/lib/SampleDoorLevels.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SampleRoomPicture.h"
#include "tools/lib/SampleSetUpWays.h"

namespace tavrel {

// The position repeats the rectangle's top-left corner, so the two agree from the start.
void PlaceActor(Actor& actor, const Rect& r, std::string_view picture) {
    actor.SetRect(r.left, r.top, r.right, r.bottom);
    actor.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    actor.SetBitmapName(picture);
}

std::unique_ptr<Item> WayItem(const Rect& r, std::string_view name, std::string_view caption,
                              std::string_view picture) {
    auto item = std::make_unique<Item>();
    PlaceActor(*item, r, picture);
    item->SetName(name);
    item->SetCaption(caption);
    return item;
}

void AddLadder(LevelPartData& room, const Rect& r) {
    auto ladder = std::make_unique<Ladder>();
    PlaceActor(*ladder, r);
    room.actors.push_back(std::move(ladder));
}

std::unique_ptr<Trigger> WayPlate(const Rect& r, int part, int target) {
    auto plate = std::make_unique<Trigger>();
    PlaceActor(*plate, r, "switch_plate.png");
    plate->SetSound1Name("click.wav");
    plate->AddTarget(part, target);
    return plate;
}

std::unique_ptr<Door> WayGate(const Rect& r) {
    auto door = std::make_unique<Door>();
    PlaceActor(*door, r, "door_gate.png");
    door->SetSound1Name("door_move.wav");
    door->SetSound2Name("door_stop.wav");
    return door;
}

void AddLadders(int level, LevelData& data, std::span<const RoomRect> table) {
    // Rows for another level, or for a part beyond the level's rooms, are passed over silently.
    // Parts count from 1, so part 1 lands in parts[0].
    for (const RoomRect& r : table)
        if (r.level == level && r.part <= static_cast<int>(data.parts.size()))
            AddLadder(data.parts[r.part - 1], r.rect);
}

void AddWalls(int level, LevelData& data, std::span<const RoomRect> table) {
    for (const RoomRect& r : table)
        if (r.level == level && r.part <= static_cast<int>(data.parts.size()))
            data.parts[r.part - 1].walls.push_back(r.rect);
}

SampleCanvas WaysRoomPicture(const LevelPartData& room, int part,
                             std::span<const Rect> setUpObjects) {
    std::vector<Rect> objects(setUpObjects.begin(), setUpObjects.end());
    // Hidden actors, actors without an area and both kinds of ladder do not count as obstacles
    // when the label's place is chosen.
    for (const auto& actor : room.actors) {
        const Rect r = actor->GetRect();
        if (!actor->IsHidden() && r.Width() > 0 && r.Height() > 0 && !As<Ladder>(actor.get()) &&
            !As<RopeLadder>(actor.get()))
            objects.push_back(r);
    }
    const std::string label = "ROOM " + std::to_string(part);
    SampleCanvas picture =
        SampleRoomPicture(room.walls, LaddersOf(room), SampleRoomColour(part - 1), label,
                          ClearLabelTop(objects, label));
    if (part == 1)
        DrawSaveStone(picture);
    return picture;
}

}  // namespace tavrel
