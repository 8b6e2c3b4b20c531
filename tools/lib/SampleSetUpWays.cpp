// The ways a player takes to close a sample level with its set-up objects:
// ladders up to the windows and places above the floor, and the pieces and
// things they ask for, lying on his way before he reaches them.
#include "tools/lib/SampleSetUpWays.h"

#include <memory>
#include <string>

#include "actors/Item.h"
#include "actors/Teleport.h"
#include "objects/climbing/Ladder.h"
#include "objects/climbing/RopeLadder.h"
#include "tools/lib/SampleDoorLevels.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleLevels.h"

namespace tavrel {
namespace {

constexpr int kFloorTop = 440;  // the sample rooms' floor
constexpr int kPlayTop = 38;    // where the play area starts, below the status bar
constexpr int kLadderWidth = 28;
constexpr uint32_t kMarkColour = 0xFFC020;

// A spot of a set-up object above the floor, where its level's set-up puts
// it, and the ladder the sample stands below it: he climbs until he touches
// the spot. Where a walk is given, the ladder leads up to it beside the spot,
// and he walks on along it to the spot; where a pad is given, the room's pad
// stands there, up on the walk past the spot. The mark is drawn on the room.
struct SetUpClimb {
    int level;
    int part;  // 1-based
    Rect spot;
    const char* mark;
    Rect ladder{};  // empty: below the spot
    Rect walk{};    // empty: none
    Rect pad{};     // empty: where the room has it
};

// clang-format off
constexpr SetUpClimb kClimbs[] = {
    {2, 2, {153, 292, 170, 327}, "T"},  // the trophies' pedestals
    // Level 3's door with the keypad, high in the first room's right wall: a
    // walk leads to it, and the way on, the pad, lies behind it.
    {3, 1, {582, 55, 595, 106}, "", {440, 90, 468, kFloorTop}, {470, 130, 629, 136},
     {596, 86, 628, 134}},
    // Level 3's windows stop him like doors: he walks up to the pieces' board
    // along a walk, and back to the ladder.
    {3, 2, {510, 280, 530, 310}, "P", {440, 271, 468, kFloorTop}, {470, 311, 520, 317}},
    // Level 4's way down into the gas: up past the milk, along a walk over the
    // pad to where he goes down and the mask is put on; off its end he drops
    // onto the pad, too low to hurt himself.
    {4, 1, {578, 327, 595, 361}, "", {482, 332, 510, kFloorTop}, {512, 372, 585, 378}},
    // Level 4's second room: the door blown away with the dynamite stands on a
    // walk over the ledge, and the pad lies behind it.
    {4, 2, {360, 191, 370, 259}, "", {220, 220, 248, kFloorTop}, {250, 260, 440, 266},
     {392, 216, 432, 264}},
    {5, 2, {275, 351, 290, 378}, "C"},  // the cubes' board, under the ledge
};
// clang-format on

// Pieces a window asks for, lying on the floor of a room from `left` on.
struct FloorPieces {
    int level;
    int part;  // 1-based
    const char* stem;
    int first, last;      // the numbers after the stem
    const char* picture;  // before the piece's number
    const char* extension;
    int left;
};

constexpr FloorPieces kPieces[] = {
    {2, 2, "Trophy ", 1, 3, "item_trophy", ".png", 72},  // between the arrival and the ladder
    // On the way to the key and past it; each looks as it lies on the board unturned.
    {3, 1, "Puzzle Part ", 1, 4, "l3_puzzle", ".bmp", 60},
    {3, 1, "Puzzle Part ", 5, 6, "l3_puzzle", ".bmp", 176},
};

// Single things an object asks for, lying on the floor of a room.
struct FloorThing {
    int level;
    int part;  // 1-based
    const char* name;
    const char* caption;
    const char* picture;
    const char* closeUp;  // what the inventory's view shows, or ""
    int left;
};

constexpr FloorThing kThings[] = {
    // Between the pieces and the chest; its view gives the code away.
    {3, 1, "Code note", "A note with the door's code", "item_codenote.png", "l3_codenote.jpg", 230},
    {4, 1, "GasMask", "A gas mask", "item_gasmask.png", "", 200},  // between the key and the chest
    {4, 2, "Dinamite", "A stick of dynamite", "item_dinamite.png", "", 100},
};

void Place(Actor& actor, const Rect& r, const std::string& picture) {
    actor.SetRect(r.left, r.top, r.right, r.bottom);
    actor.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    actor.SetBitmapName(picture);
}

std::unique_ptr<Item> FloorItem(int left, const std::string& name, const std::string& caption,
                                const std::string& picture) {
    auto item = std::make_unique<Item>();
    Place(*item, {left, kFloorTop - 20, left + 20, kFloorTop}, picture);
    item->SetName(name);
    item->SetCaption(caption);
    return item;
}

void AddPieces(const FloorPieces& pieces, LevelPartData& room) {
    for (int n = pieces.first; n <= pieces.last; ++n) {
        const std::string number = std::to_string(n);
        const int left = pieces.left + 22 * (n - pieces.first);
        room.actors.push_back(FloorItem(left, pieces.stem + number, pieces.stem + number,
                                        pieces.picture + number + pieces.extension));
    }
}

// A room with a climb of its own shows its ladder on a picture of its own.
std::string WaysPicture(int level, int part) {
    return "room_ways" + std::to_string(level) + "_" + std::to_string(part) + ".jpg";
}

bool SharedPicture(const LevelPartData& room, int part) {
    return room.background == "room" + std::to_string((part - 1) % 3 + 1) + ".jpg";
}

// The ladder of a climb: unless given, from the floor to a little above its spot.
Rect ClimbLadder(const SetUpClimb& climb) {
    if (climb.ladder.Width() > 0)
        return climb.ladder;
    const int middle = (climb.spot.left + climb.spot.right) / 2;
    return {middle - kLadderWidth / 2, climb.spot.top - 4, middle + kLadderWidth / 2, kFloorTop};
}

}  // namespace

void AddSetUpWays(int level, LevelData& data) {
    const int parts = static_cast<int>(data.parts.size());
    for (const FloorPieces& p : kPieces)
        if (p.level == level && p.part <= parts)
            AddPieces(p, data.parts[p.part - 1]);
    for (const FloorThing& t : kThings) {
        if (t.level != level || t.part > parts)
            continue;
        auto item = FloorItem(t.left, t.name, t.caption, t.picture);
        item->SetExtraBitmapName(t.closeUp);
        data.parts[t.part - 1].actors.push_back(std::move(item));
    }
    for (const SetUpClimb& c : kClimbs) {
        if (c.level != level || c.part > parts)
            continue;
        LevelPartData& room = data.parts[c.part - 1];
        auto ladder = std::make_unique<Ladder>();
        Place(*ladder, ClimbLadder(c), "");
        room.actors.push_back(std::move(ladder));
        if (c.walk.Width() > 0)
            room.walls.push_back(c.walk);
        if (c.pad.Width() > 0)
            for (auto& actor : room.actors)
                if (As<Teleport>(actor.get()))
                    Place(*actor, c.pad, actor->GetBitmapName());
        if (SharedPicture(room, c.part))
            room.background = WaysPicture(level, c.part);
    }
}

void AddSetUpWayPictures(std::vector<SampleFile>& files) {
    SampleCanvas mask(20, 20, 0xFF00FF);  // keyed by its corner
    mask.Fill(2, 3, 18, 15, 0x507050);
    mask.Fill(5, 6, 9, 10, 0xD0F0FF);
    mask.Fill(11, 6, 15, 10, 0xD0F0FF);
    mask.Fill(7, 15, 13, 19, 0x303030);
    AddPicture(files, "item_gasmask.png", mask);
    SampleCanvas stick(20, 20, 0xFF00FF);
    stick.Fill(6, 6, 14, 19, 0xC02020);
    stick.Fill(9, 1, 11, 6, 0x303030);
    AddPicture(files, "item_dinamite.png", stick);
    SampleCanvas note(20, 20, 0xFF00FF);
    note.Fill(3, 2, 17, 18, 0xF0F0E0);
    for (int y = 5; y < 16; y += 3)
        note.Fill(5, y, 15, y + 1, 0x404040);
    AddPicture(files, "item_codenote.png", note);
    for (const SetUpClimb& c : kClimbs) {
        const LevelData level = SampleLevel(c.level);
        const LevelPartData& room = level.parts[c.part - 1];
        if (room.background != WaysPicture(c.level, c.part))
            continue;  // drawn with its own family's room
        SampleCanvas picture =
            ClimbRoomPicture(room.walls, LaddersOf(room), SampleRoomColour(c.part - 1),
                             "ROOM " + std::to_string(c.part));
        if (c.part == 1)
            DrawSaveStone(picture, kPlayTop);
        DrawSetUpMarks(c.level, c.part, picture);
        AddPicture(files, room.background, picture);
    }
}

std::vector<Rect> LaddersOf(const LevelPartData& room) {
    std::vector<Rect> ladders;
    for (const auto& actor : room.actors)
        // A rope ladder is a ladder here too.
        if (As<Ladder>(actor.get()) || As<RopeLadder>(actor.get()))
            ladders.push_back(actor->GetRect());
    return ladders;
}

void DrawSetUpMarks(int level, int part, SampleCanvas& picture) {
    for (const SetUpClimb& c : kClimbs) {
        if (c.level != level || c.part != part || !*c.mark)
            continue;
        const Rect& s = c.spot;
        const int top = s.top - kPlayTop, bottom = s.bottom - kPlayTop;
        picture.Outline(s.left - 2, top - 2, s.right + 2, bottom + 2, kMarkColour, 2);
        picture.Label(s.left, top, s.right, bottom, c.mark, kMarkColour, 1);
    }
}

}  // namespace tavrel
