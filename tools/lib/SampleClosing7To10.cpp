#include "tools/lib/SampleClosing7To10.h"

#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>

#include "actors/Item.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/switches/Trigger.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleDoorLevels.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SampleRoomPicture.h"
#include "tools/lib/SampleWayParts.h"

namespace tavrel {
namespace {

constexpr int kFloorTop = kWayFloorTop;

// Level 7's first room: the magnet hangs high over the pad's left, a
// ladder stands below it. The room's key lies hidden below the magnet, which
// fishes it up; it opens the low door of the second room.
constexpr Rect kMagnetLadder{528, 107, 562, kFloorTop};
constexpr Rect kFishedKey{568, 188, 588, 208};
constexpr int kMagnetLeft = 100;
constexpr int kPickaxeLeft = 190;
// Level 7's second room: the gravel pile stands on a shelf over the arrival,
// where it bars the way to a plate that opens the door before the pad. The
// hero unlocks a low door under the shelf with the key, climbs the ladder
// past it, walks back along the shelf and digs the pile away.
constexpr Rect kShelf{17, 378, 230, 390};
constexpr Rect kShelfLadder{232, 330, 262, kFloorTop};
constexpr Rect kLockedDoor{190, 391, 210, kFloorTop};
constexpr Rect kShelfPlate{24, 372, 44, 378};
constexpr Rect kExitDoor{520, 350, 540, kFloorTop};
// A plate under the rolled rope ladder unrolls it as he walks by.
constexpr Rect kRopeLadderPlate{214, kFloorTop - 6, 234, kFloorTop};

// Level 8's first room: the ninth flag lies on the shelf past the pool, whose
// water drowns him until a plate at the shelf's end drains it into the basin
// below. A ladder round his start reaches the shelf, clear of the basin.
constexpr Rect kPoolShelf{59, 89, 260, 100};
constexpr Rect kPoolLadder{38, 50, 58, kFloorTop};
constexpr Rect kDrainPlate{62, 83, 82, 89};
constexpr Rect kPoolFlag{226, 69, 246, 89};
// Level 8's second room: the flags puzzle hangs high over the arrival, a
// long ladder stands below it.
constexpr Rect kFlagsLadder{104, 107, 136, kFloorTop};
constexpr Rect kFlagsSpot{110, 72, 130, 106};  // where the set-up puts the puzzle

// Level 10's first room: the word puzzle hangs over the chest's usual place,
// too high to reach from the floor. A ladder stands below it; from its top
// the hero reaches the puzzle. The chest moves on, clear of the ladder.
constexpr Rect kWordLadder{304, 396, 340, kFloorTop};
constexpr Rect kWordSpot{310, 378, 334, 395};
constexpr Rect kWordRoomChest{350, kFloorTop - 40, 390, kFloorTop};
// Level 10's third room: the light switches count the plates in their three
// zones over the floor, two of them above the ledge. Short ladders on the
// ledge reach those two, a long one the other; a ladder right of the ledge
// leads up to it. The room's picture numbers the zones in the order the lamps
// must be lit.
constexpr Rect kLightZones[] = {{102, 260, 136, 280}, {238, 260, 272, 280}, {340, 260, 374, 280}};
constexpr Rect kLightLadders[] = {
    {392, 290, 420, kFloorTop},  // up to the ledge
    {100, 300, 138, kFloorTop},  // zone 1, from the floor
    {244, 296, 276, 330},        // zone 2, from the ledge
    {338, 296, 376, 330},        // zone 3, from the ledge
};
constexpr int kLightOrder[] = {3, 1, 2};  // the place of each zone in the order

// Level 10's fourth room: the gun's ammunition lies on a high shelf behind
// the block of ice. Up a ladder from the floor the hero stands on a step by
// the ice's fireplace and lights the fire with the matches from the second
// room; the ice's rectangle drops below the shelf at once. Up a second ladder
// from the step he walks the shelf past it and down a third ladder.
constexpr Rect kFireStep{98, 328, 153, 340};
constexpr Rect kIceShelf{136, 259, 214, 272};
constexpr Rect kIceLadders[] = {
    {64, 298, 98, kFloorTop},    // the floor to the step
    {100, 229, 134, 328},        // the step to the shelf
    {215, 229, 249, kFloorTop},  // the shelf down to the floor, left of the ledge
};
constexpr Rect kAmmunition{190, 239, 210, 259};
constexpr int kMatchesLeft = 200;

void AddItem(LevelPartData& part, const Rect& r, const char* name, const char* caption,
             const char* picture) {
    part.actors.push_back(WayItem(r, name, caption, picture));
}

// A plate that activates the actor `target` of `part`.
void AddFloorPlate(LevelPartData& room, const Rect& r, int part, int target) {
    room.actors.push_back(WayPlate(r, part, target));
}

void MoveChest(LevelPartData& part, const Rect& r) {
    for (auto& actor : part.actors)
        if (actor->GetBitmapName() == "chest.png")
            PlaceActor(*actor, r, "chest.png");
}

void CloseLevel7(LevelData& data) {
    if (data.parts.size() < 2)
        return;
    LevelPartData& hook = data.parts[0];
    hook.background = "room_magnet.jpg";
    for (auto& actor : hook.actors)
        if (auto* key = As<Item>(actor.get()); key && key->GetName() == "Key") {
            PlaceActor(*key, kFishedKey, key->GetBitmapName());
            key->SetHidden(1);
        }
    AddItem(hook, OnFloor(kMagnetLeft), "Magnet", "A strong magnet", "item_magnet.png");
    AddLadder(hook, kMagnetLadder);
    AddItem(hook, OnFloor(kPickaxeLeft), "Pickaxe", "A pickaxe", "item_pickaxe.png");
    // Last of the room: the rope ladder, the first object the set-up appends, follows it.
    AddFloorPlate(hook, kRopeLadderPlate, 1, static_cast<int>(hook.actors.size()) + 2);

    LevelPartData& gravel = data.parts[1];
    gravel.background = "room_gravel.jpg";
    gravel.walls.push_back(kShelf);
    AddLadder(gravel, kShelfLadder);
    // The key opens the lock of the door itself; the door shares the chest's menu.
    auto locked = WayGate(kLockedDoor);
    locked->SetMenuID(1);
    locked->AddItemCon("Key");
    locked->SetOneShot(1);
    locked->SetHasMessage(1);
    locked->SetMessage("A locked door.");
    gravel.actors.push_back(std::move(locked));
    AddFloorPlate(gravel, kShelfPlate, 2, static_cast<int>(gravel.actors.size()) + 2);
    gravel.actors.push_back(WayGate(kExitDoor));
}

void CloseLevel8(LevelData& data) {
    if (data.parts.size() < 2)
        return;
    LevelPartData& pool = data.parts[0];
    pool.background = "room_pool.jpg";
    pool.walls.push_back(kPoolShelf);
    for (auto& actor : pool.actors)
        if (auto* flag = As<Item>(actor.get()); flag && flag->GetName() == "Flag 9")
            PlaceActor(*flag, kPoolFlag, flag->GetBitmapName());
    AddLadder(pool, kPoolLadder);
    // Last of the room: the water, the set-up's one object here, follows it.
    AddFloorPlate(pool, kDrainPlate, 1, static_cast<int>(pool.actors.size()) + 2);
    LevelPartData& flags = data.parts[1];
    flags.background = "room_flags.jpg";
    AddLadder(flags, kFlagsLadder);
}

// A plate in the middle of each zone, at its bottom: the hero touches it from
// the top of the ladder below. Each names the light switches, which the
// set-up appends right after the room's last actor.
void AddLightSwitchPlates(LevelPartData& room, int partNumber) {
    for (const Rect& ladder : kLightLadders)
        AddLadder(room, ladder);
    const int lights = static_cast<int>(room.actors.size() + std::size(kLightZones)) + 1;
    for (const Rect& zone : kLightZones) {
        const int left = (zone.left + zone.right) / 2 - 10;
        AddFloorPlate(room, {left, zone.bottom - 6, left + 20, zone.bottom}, partNumber, lights);
    }
}

void CloseLevel10(LevelData& data) {
    if (data.parts.size() < 4)
        return;
    data.parts[2].background = "room_lights.jpg";
    AddLightSwitchPlates(data.parts[2], 3);
    LevelPartData& words = data.parts[0];
    words.background = "room_words.jpg";
    MoveChest(words, kWordRoomChest);
    AddLadder(words, kWordLadder);
    AddItem(data.parts[1], OnFloor(kMatchesLeft), "Matches", "A box of matches",
            "item_matches.png");
    LevelPartData& ice = data.parts[3];
    ice.background = "room_ice.jpg";
    ice.walls.push_back(kFireStep);
    ice.walls.push_back(kIceShelf);
    for (const Rect& ladder : kIceLadders)
        AddLadder(ice, ladder);
    AddItem(ice, kAmmunition, "Ammunition", "A box of ammunition", "item_ammunition.png");
}

}  // namespace

void AddClosing7To10(int level, LevelData& data) {
    if (level == 7)
        CloseLevel7(data);
    if (level == 8)
        CloseLevel8(data);
    if (level == 10)
        CloseLevel10(data);
}

void AddClosing7To10Pictures(std::vector<SampleFile>& files) {
    constexpr int kTop = kRoomPictureTop;
    // Where a puzzle hangs the room's picture shows it: the object itself has no picture.
    auto mark = [&](SampleCanvas& room, const Rect& r) {
        room.Fill(r.left, r.top - kTop, r.right, r.bottom - kTop, 0x302010);
        room.Outline(r.left, r.top - kTop, r.right, r.bottom - kTop, 0xFFC020, 2);
    };
    const LevelData level7 = SampleLevel(7);
    AddPicture(files, "room_magnet.jpg", WaysRoomPicture(level7.parts[0], 1));
    AddPicture(files, "item_magnet.png", SampleCanvas::KeyedBox(20, 20, 0xE04040, "MG"));
    AddPicture(files, "item_pickaxe.png", SampleCanvas::KeyedBox(20, 20, 0xA0A0B0, "P"));
    AddPicture(files, "room_gravel.jpg", WaysRoomPicture(level7.parts[1], 2));
    const LevelData level8 = SampleLevel(8);
    AddPicture(files, "room_pool.jpg", WaysRoomPicture(level8.parts[0], 1));
    SampleCanvas flags = WaysRoomPicture(level8.parts[1], 2);
    mark(flags, kFlagsSpot);
    AddPicture(files, "room_flags.jpg", flags);
    const LevelData level10 = SampleLevel(10);
    SampleCanvas words = WaysRoomPicture(level10.parts[0], 1);
    mark(words, kWordSpot);
    AddPicture(files, "room_words.jpg", words);
    SampleCanvas lights = WaysRoomPicture(level10.parts[2], 3);
    for (size_t z = 0; z < std::size(kLightZones); ++z) {
        const Rect& r = kLightZones[z];
        lights.Label(r.left, r.top - 24 - kTop, r.right, r.top - 4 - kTop,
                     std::to_string(kLightOrder[z]), 0xFFC020, 2);
    }
    AddPicture(files, "room_lights.jpg", lights);
    AddPicture(files, "room_ice.jpg", WaysRoomPicture(level10.parts[3], 4));
    AddPicture(files, "item_ammunition.png", SampleCanvas::KeyedBox(20, 20, 0x808040, "A"));
}

}  // namespace tavrel
