// The ways a player takes to close a sample level with its set-up objects:
// ladders up to the windows and places above the floor, and the pieces and
// things they ask for, lying on his way before he reaches them.
#include "tools/lib/SampleSetUpWays.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actors/Item.h"
#include "actors/Teleport.h"
#include "objects/climbing/Ladder.h"
#include "objects/climbing/RopeLadder.h"
#include "tools/lib/SampleDoorLevels.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SamplePuzzlePictures.h"
#include "tools/lib/SampleWayParts.h"

namespace tavrel {
namespace {

constexpr int kFloorTop = kWayFloorTop;
constexpr int kPlayTop = 38;  // where the play area starts, below the status bar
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
    // Level 4's mystic stones hang over the door that is blown away: a second
    // ladder from the walk leads to a higher walk under them.
    {4, 2, {355, 76, 374, 106}, "S", {296, 66, 324, 260}, {326, 106, 392, 112}},
    {5, 2, {275, 351, 290, 378}, "C"},  // the cubes' board, under the ledge
    // Level 5's safe, right of where he arrives: he climbs beside it.
    {5, 2, {51, 296, 75, 327}, "", {64, 292, 94, kFloorTop}},
    // Level 5's switch cube: up to the plates in its two zones, the second
    // from right of the pig.
    {5, 2, {476, 287, 496, 293}, "", {472, 310, 500, kFloorTop}},
    {5, 2, {541, 287, 580, 293}, "", {562, 310, 590, kFloorTop}},
    // Level 13: the cross high in the first room. In the second the ladder by
    // the left wall passes the bell and leads to a walk up to the barrel, which
    // is lit from its left only.
    {13, 1, {514, 55, 536, 77}, "", {511, 51, 539, kFloorTop}},
    {13, 2, {83, 89, 272, 140}, "", {18, 100, 46, kFloorTop}, {48, 140, 82, 146}},
    // Level 21's ventilator, high right of the numbers.
    {21, 2, {323, 108, 341, 140}, "", {318, 104, 346, kFloorTop}},
    // Level 22's toy and, on the way up to it, the golf ball; the ladder
    // also leads onto the ledge.
    {22, 2, {230, 142, 247, 157}, "", {230, 138, 250, kFloorTop}},
    // Level 24's balloons.
    {24, 3, {187, 55, 204, 89}, "", {182, 51, 210, kFloorTop}},
    // Level 25's first room: the heavy ball's place high over his start, the
    // second castle picture under the ledge.
    {25, 1, {49, 140, 52, 157}, "", {44, 136, 72, kFloorTop}},
    {25, 1, {260, 344, 270, 361}, "", {251, 350, 279, kFloorTop}},
    // Level 25's fourth room: the two computers, and a walk up to the coded door.
    {25, 4, {80, 89, 90, 106}, "", {71, 85, 99, kFloorTop}},
    {25, 4, {199, 89, 209, 106}, "", {190, 85, 218, kFloorTop}},
    {25, 4, {460, 310, 473, 361}, "", {392, 321, 420, kFloorTop}, {422, 361, 459, 367}},
    // Level 25's truck: a ladder up to its shelf, left of it.
    {25, 3, {404, 365, 510, 395}, "", {332, 355, 360, kFloorTop}},
    // Level 25's upper safe: a walk over the lower one leads to it from a
    // ladder right of where he arrives.
    {25, 2, {18, 347, 42, 378}, "", {96, 338, 124, kFloorTop}, {18, 378, 94, 384}},
};
// clang-format on

// Walls a room gains: shelves he reaches by a set-up object.
constexpr RoomRect kShelves[] = {
    // Level 22's car stands on a shelf on from the ledge, which leads on to the pad.
    {22, 2, {390, 344, 629, 350}},
    // Level 25's truck stands on a shelf over the floor; it drives along it.
    {25, 3, {360, 395, 600, 401}},
};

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
    {4, 1, "Mystic Stones ", 1, 4, "item_mystic", ".png", 60},  // before the key
};

// Set-up objects the game places itself over where a room's name would be:
// level 13's barrel.
constexpr RoomRect kSetUpStands[] = {{13, 2, {83, 89, 272, 140}}};

// Level 3's loose pieces lie on its first room's floor at half their
// pictures' size, their shape kept, so each reads as the piece it is on the
// board: on the way to the key, past it and past the ladder.
constexpr int kLevel3PieceLefts[6] = {62, 100, 174, 258, 480, 522};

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
    // Between the chest and the save point; its view gives the code away.
    {3, 1, "Code note", "A note with the door's code", "item_codenote.png", "l3_codenote.jpg", 350},
    {4, 1, "GasMask", "A gas mask", "item_gasmask.png", "", 200},  // between the key and the chest
    {4, 2, "Dinamite", "A stick of dynamite", "item_dinamite.png", "", 100},
    {5, 1, "Safe code", "A note with the safe's code", "item_codenote.png", "l5_safecode_max.jpg",
     350},  // past the chest
    {25, 1, "Code note", "A note with the codes of this level", "item_codenote.png",
     "l25_codenote.jpg", 200},
    {25, 1, "Passwords", "A note with the computers' passwords", "item_codenote.png",
     "l25_passwords.jpg", 80},
    {25, 1, "Heavy ball", "A heavy iron ball", "item_heavyball.png", "", 228},
    // Between the ladders and where he arrives.
    {13, 2, "Scissors", "A pair of scissors", "item_scissors.png", "", 100},
    {13, 2, "Lighter", "A lighter", "item_lighter.png", "", 122},
    {21, 2, "Ventilator", "A small ventilator", "item_ventilator.png", "", 260},
    {25, 3, "Tire", "A tire", "item_tire.png", "", 240},
    {25, 3, "Fuel and funnel", "A can of fuel and a funnel", "item_fuel.png", "", 270},
    // The golf ball and the toy are put down first, then set going.
    {22, 2, "Golf ball", "A golf ball", "item_golfball.png", "", 70},
    {22, 2, "Golf wand", "A golf club", "item_golfwand.png", "", 100},
    {22, 2, "Toy", "A toy car", "item_toy.png", "", 130},
    {22, 2, "Remote control", "A remote control", "item_remote.png", "", 160},
    {22, 2, "Automobile tire", "A tire", "item_tire.png", "", 270},
    {22, 2, "Steering wheel", "A steering wheel", "item_wheel.png", "", 300},
};

// What a solved window or an emptied holder hands over: it waits unseen,
// with no room of its own, at the object's corner, and the object gives every
// item of its name.
struct Reward {
    int level;
    int part;  // 1-based
    const char* name;
    const char* picture;
    int x, y;
};

constexpr Reward kRewards[] = {
    // What level 13's holders hand over when they are emptied.
    {13, 1, "Cross", "item_cross.png", 514, 55},
    {13, 2, "Bell", "item_bell.png", 17, 293},
    {4, 2, "MysticStone", "item_mysticstone.png", 355, 76},
    {5, 2, "Bearing", "item_bearing.png", 51, 296},
    {25, 2, "Golden coins", "item_goldcoins.png", 18, 347},
    {25, 2, "Silver coins", "item_silvercoins.png", 18, 415},
};

// Rooms whose floor lies lower than the sample's: the set-up draws the lower
// switch of level 5's cube and the lower safe of level 25 that far down.
struct LowFloor {
    int level;
    int part;  // 1-based
    int top;
};
constexpr LowFloor kLowFloors[] = {{5, 2, 446}, {25, 2, 446}};

// Where the ledge would reach into what a set-up draws: level 5's cube draws
// its upper switch from x 383.
struct ShortLedge {
    int level;
    int part;  // 1-based
    int right;
};
constexpr ShortLedge kShortLedges[] = {{5, 2, 376}};
constexpr Rect kLedge{250, 330, 390, 345};

// Level 4's gas hangs down to 463 against the right wall: the floor under it
// lies that low, and the pad he drops onto stands on a shelf in it at the
// height of the rest of the floor.
struct Pit {
    int level;
    int part;  // 1-based
    int left, top;
    Rect shelf;
};
constexpr Pit kPits[] = {{4, 1, 510, 463, {586, kFloorTop, 629, kFloorTop + 6}}};

void DigPit(LevelPartData& room, const Pit& pit) {
    for (Rect& w : room.walls)
        if (w.top == kFloorTop && w.left == 0 && w.right > pit.left) {
            const Rect low{pit.left, pit.top, w.right, w.bottom};
            w.right = pit.left;
            room.walls.push_back(low);
            room.walls.push_back(pit.shelf);
            return;
        }
}

int FloorTopOf(int level, int part) {
    for (const LowFloor& f : kLowFloors)
        if (f.level == level && f.part == part)
            return f.top;
    return kFloorTop;
}

std::unique_ptr<Item> FloorItem(int left, const std::string& name, const std::string& caption,
                                const std::string& picture) {
    return WayItem(OnFloor(left), name, caption, picture);
}

void AddPieces(const FloorPieces& pieces, LevelPartData& room) {
    for (int n = pieces.first; n <= pieces.last; ++n) {
        const std::string number = std::to_string(n);
        const int left = pieces.left + 22 * (n - pieces.first);
        room.actors.push_back(FloorItem(left, pieces.stem + number, pieces.stem + number,
                                        pieces.picture + number + pieces.extension));
    }
}

// An item's rectangle of a piece's shape at half size whose picture the game
// draws standing on the floor. The game draws an item's picture across its
// rectangle's width, its aspect kept, and a wide one as far down as it would
// centre it in a square; the rectangle of a wide piece stands that much higher.
Rect HalfPieceOnFloor(const LoosePiece& p, int left) {
    const int w = (p.w + 1) / 2, h = (p.h + 1) / 2;
    if (p.w <= p.h)
        return {left, kFloorTop - h, left + w, kFloorTop};
    const int drawn =
        static_cast<int>(static_cast<float>(p.h) / static_cast<float>(p.w) * static_cast<float>(w));
    const int top = kFloorTop - drawn - (w - drawn) / 2;
    return {left, top, left + w, top + drawn};
}

void AddLevel3Pieces(LevelPartData& room) {
    for (int n = 1; n <= 6; ++n) {
        const std::string name = "Puzzle Part " + std::to_string(n);
        room.actors.push_back(
            WayItem(HalfPieceOnFloor(kLoosePieces[n - 1], kLevel3PieceLefts[n - 1]), name, name,
                    "l3_puzzle" + std::to_string(n) + ".bmp"));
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
    const int floor = FloorTopOf(climb.level, climb.part);
    Rect ladder = climb.ladder;
    if (ladder.Width() <= 0) {
        const int middle = (climb.spot.left + climb.spot.right) / 2;
        ladder = {middle - kLadderWidth / 2, climb.spot.top - 4, middle + kLadderWidth / 2, floor};
    }
    if (ladder.bottom == kFloorTop)
        ladder.bottom = floor;
    return ladder;
}

// The floor and what stands on it go down to `top`.
void LowerFloor(LevelPartData& room, int top) {
    const int dy = top - kFloorTop;
    for (Rect& w : room.walls)
        if (w.top == kFloorTop)
            w.top = top;
    for (auto& actor : room.actors) {
        const Rect a = actor->GetRect();
        if (a.bottom < kFloorTop - 10 || a.bottom > kFloorTop + 4)
            continue;
        if (As<Ladder>(actor.get())) {
            actor->SetRect(a.left, a.top, a.right, a.bottom + dy);
            continue;
        }
        actor->SetRect(a.left, a.top + dy, a.right, a.bottom + dy);
        actor->SetPosition(static_cast<float>(a.left), static_cast<float>(a.top + dy));
    }
}

}  // namespace

void AddSetUpWays(int level, LevelData& data) {
    const int parts = static_cast<int>(data.parts.size());
    for (const LowFloor& f : kLowFloors)
        if (f.level == level && f.part <= parts)
            LowerFloor(data.parts[f.part - 1], f.top);
    AddWalls(level, data, kShelves);
    for (const ShortLedge& l : kShortLedges)
        if (l.level == level && l.part <= parts)
            for (Rect& w : data.parts[l.part - 1].walls)
                if (w == kLedge)
                    w.right = l.right;
    for (const Pit& pit : kPits)
        if (pit.level == level && pit.part <= parts)
            DigPit(data.parts[pit.part - 1], pit);
    for (const FloorPieces& p : kPieces)
        if (p.level == level && p.part <= parts)
            AddPieces(p, data.parts[p.part - 1]);
    if (level == 3)
        AddLevel3Pieces(data.parts[0]);
    for (const FloorThing& t : kThings) {
        if (t.level != level || t.part > parts)
            continue;
        auto item = FloorItem(t.left, t.name, t.caption, t.picture);
        item->SetExtraBitmapName(t.closeUp);
        data.parts[t.part - 1].actors.push_back(std::move(item));
    }
    for (const Reward& r : kRewards) {
        if (r.level != level || r.part > parts)
            continue;
        auto item = std::make_unique<Item>();
        PlaceActor(*item, {r.x, r.y, r.x, r.y}, r.picture);
        item->SetName(r.name);
        item->SetCaption(r.name);
        item->SetHidden(1);
        data.parts[r.part - 1].actors.push_back(std::move(item));
    }
    for (const SetUpClimb& c : kClimbs) {
        if (c.level != level || c.part > parts)
            continue;
        LevelPartData& room = data.parts[c.part - 1];
        AddLadder(room, ClimbLadder(c));
        if (c.walk.Width() > 0)
            room.walls.push_back(c.walk);
        if (c.pad.Width() > 0)
            for (auto& actor : room.actors)
                if (As<Teleport>(actor.get()))
                    PlaceActor(*actor, c.pad, actor->GetBitmapName());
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
    constexpr struct {
        const char* picture;
        uint32_t colour;
        const char* label;
    } kBoxes[] = {
        {"item_bearing.png", 0xB0B8C0, "BE"},     {"item_goldcoins.png", 0xF0C030, "GC"},
        {"item_silvercoins.png", 0xD0D0D8, "SC"}, {"item_ventilator.png", 0x80A0C0, "V"},
        {"item_golfball.png", 0xF8F8F8, "G"},     {"item_golfwand.png", 0xA0A0B0, "W"},
        {"item_toy.png", 0xE06040, "T"},          {"item_remote.png", 0x60C060, "R"},
        {"item_tire.png", 0x909090, "TI"},        {"item_wheel.png", 0xC0A060, "SW"},
        {"item_heavyball.png", 0x606070, "HB"},   {"item_fuel.png", 0xD0A030, "FU"},
        {"item_scissors.png", 0xC0C0D0, "SC"},    {"item_lighter.png", 0xE08030, "LI"},
        {"item_cross.png", 0xE0C060, "CR"},       {"item_bell.png", 0xD0A040, "BL"},
    };
    for (const auto& b : kBoxes)
        AddPicture(files, b.picture, SampleCanvas::KeyedBox(20, 20, b.colour, b.label));
    for (const SetUpClimb& c : kClimbs) {
        const LevelData level = SampleLevel(c.level);
        const LevelPartData& room = level.parts[c.part - 1];
        const auto drawn = [&](const SampleFile& f) { return f.name == room.background; };
        if (room.background != WaysPicture(c.level, c.part) ||
            std::any_of(files.begin(), files.end(), drawn))
            continue;  // drawn with its own family's room, or for another climb
        std::vector<Rect> standing;
        for (const RoomRect& r : kSetUpStands)
            if (r.level == c.level && r.part == c.part)
                standing.push_back(r.rect);
        SampleCanvas picture = WaysRoomPicture(room, c.part, standing);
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
