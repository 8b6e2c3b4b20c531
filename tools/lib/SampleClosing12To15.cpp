#include "tools/lib/SampleClosing12To15.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/Item.h"
#include "objects/climbing/Ladder.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SampleWayParts.h"

namespace tavrel {
namespace {

constexpr int kFloorTop = kWayFloorTop;

// A ladder from the floor up to an object: its rails are as far apart as the
// hero is wide and more, so he stands wholly on it while he climbs.
constexpr RoomRect kClimbs[] = {
    {12, 1, {146, 290, 176, kFloorTop}},  // up to the horoscope
    {12, 2, {18, 150, 50, kFloorTop}},    // up to the weapon rack, left of where he arrives
    {14, 1, {575, 100, 602, kFloorTop}},  // up through the boxes of TNT to the pad
    {14, 2, {222, 200, 249, kFloorTop}},  // up to the bow, left of the ledge
    {14, 3, {100, 209, 130, kFloorTop}},  // up to the shelf where the fire burns
    {14, 3, {392, 209, 422, kFloorTop}},  // and down from it, past the wall below
    {15, 4, {72, 290, 106, kFloorTop}},   // up to the sign cover puzzle
};

// Walls a room gains: a shelf he crosses high up and the wall under it that
// keeps him from walking round below.
constexpr RoomRect kWalls[] = {
    {14, 1, {600, 100, 629, 108}},  // the pad's, over the boxes
    {14, 3, {130, 209, 392, 217}},
    {14, 3, {240, 217, 250, kFloorTop}},
};

// An item a set-up object takes, lying on the floor of a room before it.
struct FloorThing {
    int level;
    int part;  // 1-based
    int left;
    const char* name;
    const char* picture;
    const char* label;
    uint32_t colour;
};
constexpr FloorThing kItems[] = {
    {12, 1, 220, "Rifle", "item_rifle.png", "RI", 0x8A6A40},  // for the weapon rack
    {14, 1, 200, "Dinamite", "item_dinamite.png", "DI", 0xC02828},
    {14, 2, 100, "Bow", "item_bow.png", "BO", 0xC09060},
    {14, 3, 70, "Extinguisher", "item_extinguisher.png", "EX", 0xE02020},
    // The oil barrel takes them in this order.
    {15, 4, 240, "Cable", "item_cable.png", "CA", 0x606060},
    {15, 4, 280, "Flask of nitroglycerin", "item_nitro.png", "NI", 0x80E0A0},
    {15, 4, 320, "Oily Rag", "item_rag.png", "RA", 0xA08050},
    {15, 4, 360, "Matches", "item_matches.png", "MA", 0xE04030},
};

// A room with ladders or walls of its own gets a picture that shows them.
std::string RoomPicture(int level, int part) {
    return "setup_room_l" + std::to_string(level) + "_" + std::to_string(part) + ".jpg";
}

bool HasOwnPicture(int level, int part) {
    const auto in = [&](const RoomRect& r) { return r.level == level && r.part == part; };
    return std::any_of(std::begin(kClimbs), std::end(kClimbs), in) ||
           std::any_of(std::begin(kWalls), std::end(kWalls), in);
}

}  // namespace

void AddClosing12To15(int level, LevelData& data) {
    const int parts = static_cast<int>(data.parts.size());
    AddWalls(level, data, kWalls);
    AddLadders(level, data, kClimbs);
    for (int p = 1; p <= parts; ++p)
        if (HasOwnPicture(level, p))
            data.parts[p - 1].background = RoomPicture(level, p);
    for (const FloorThing& w : kItems)
        if (w.level == level && w.part <= parts)
            data.parts[w.part - 1].actors.push_back(
                WayItem(OnFloor(w.left), w.name, w.name, w.picture));
}

void AddClosing12To15Pictures(std::vector<SampleFile>& files) {
    for (int level = 1; level <= 25; ++level) {
        bool any = false;
        for (int p = 1; p <= 6; ++p)
            any = any || HasOwnPicture(level, p);
        if (!any)
            continue;
        const LevelData data = SampleLevel(level);
        for (int p = 1; p <= static_cast<int>(data.parts.size()); ++p) {
            if (!HasOwnPicture(level, p))
                continue;
            AddPicture(files, RoomPicture(level, p), WaysRoomPicture(data.parts[p - 1], p));
        }
    }
    for (const FloorThing& w : kItems)
        AddPicture(files, w.picture, SampleCanvas::KeyedBox(20, 20, w.colour, w.label));
}

}  // namespace tavrel
