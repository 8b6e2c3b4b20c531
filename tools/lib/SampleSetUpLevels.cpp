// The sample levels made ready for their set-ups: the rooms, menus and fixed
// places the objects built in code rely on, and the pictures and sounds they
// load that no other family draws.
#include "tools/lib/SampleSetUpLevels.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MenuItem.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "objects/switches/OrderLock.h"
#include "objects/switches/SavePoint.h"
#include "objects/switches/Trigger.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleClosing12To15.h"
#include "tools/lib/SampleClosing7To10.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SampleOperate.h"
#include "tools/lib/SampleRoomPicture.h"
#include "tools/lib/SampleSetUpWays.h"
#include "tools/lib/SampleWayParts.h"

namespace tavrel {
namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kGold = 0xFFC020;

// The rooms each level's set-up appends to (0: the sample's own count will do).
constexpr int kRoomsNeeded[26] = {0, 1, 2, 2, 2, 2, 0, 2, 2, 2, 4, 0, 2,
                                  2, 3, 4, 2, 2, 3, 0, 3, 2, 2, 3, 4, 6};

// What a menu offers the objects that take it: entry 0 is what they do first.
enum class MenuKind {
    Look,    // a menu no object takes
    Use,     // a machine or place that takes an item
    Puzzle,  // a puzzle window
    Hold,    // a holder: an item goes in, or what it holds is taken
    Car,     // repaired with items, then driven
    Clock,   // a photograph first, then the hands
    Shop,    // an item to pay with, two deals, a look
    Take,    // a holder whose thing is only taken
    Work,    // a machine worked at once: a gun, a bow
    Fan,     // an item to fit, then switched on
    Fetch,   // an item sent down for what it holds, which is taken once it is back
    Pieces,  // a puzzle window that opens once its pieces are carried
    Place,   // a place a thing is put on, then taken from again
};

struct MenuNeed {
    int level;
    int id;  // 1-based position in the level's menu list
    MenuKind kind;
};

constexpr MenuNeed kMenus[] = {
    {1, 3, MenuKind::Use},      {2, 4, MenuKind::Puzzle},   {3, 6, MenuKind::Puzzle},
    {3, 7, MenuKind::Puzzle},   {4, 2, MenuKind::Use},      {4, 3, MenuKind::Pieces},
    {4, 5, MenuKind::Use},      {5, 3, MenuKind::Puzzle},   {5, 5, MenuKind::Work},
    {5, 6, MenuKind::Puzzle},   {7, 7, MenuKind::Use},      {7, 8, MenuKind::Fetch},
    {8, 3, MenuKind::Puzzle},   {10, 3, MenuKind::Puzzle},  {10, 5, MenuKind::Use},
    {10, 8, MenuKind::Use},     {12, 2, MenuKind::Puzzle},  {12, 5, MenuKind::Hold},
    {13, 5, MenuKind::Take},    {13, 6, MenuKind::Hold},    {13, 7, MenuKind::Use},
    {14, 4, MenuKind::Use},     {15, 4, MenuKind::Use},     {15, 6, MenuKind::Puzzle},
    {16, 4, MenuKind::Use},     {17, 7, MenuKind::Use},     {18, 8, MenuKind::Place},
    {18, 9, MenuKind::Place},   {18, 10, MenuKind::Place},  {20, 7, MenuKind::Work},
    {20, 8, MenuKind::Puzzle},  {20, 9, MenuKind::Clock},   {20, 10, MenuKind::Clock},
    {20, 11, MenuKind::Clock},  {21, 6, MenuKind::Fan},     {21, 7, MenuKind::Puzzle},
    {22, 4, MenuKind::Use},     {22, 6, MenuKind::Puzzle},  {22, 7, MenuKind::Car},
    {23, 4, MenuKind::Use},     {23, 6, MenuKind::Pieces},  {24, 7, MenuKind::Use},
    {24, 8, MenuKind::Work},    {25, 6, MenuKind::Use},     {25, 9, MenuKind::Puzzle},
    {25, 10, MenuKind::Shop},   {25, 12, MenuKind::Puzzle}, {25, 13, MenuKind::Car},
    {25, 15, MenuKind::Puzzle}, {25, 18, MenuKind::Work},   {25, 19, MenuKind::Puzzle},
    {25, 20, MenuKind::Puzzle}, {25, 21, MenuKind::Pieces},
};

// What stands at a position a set-up object's target names.
enum class PlaceKind {
    Door,    // opened by a solved puzzle, a counter or a machine
    Switch,  // a plate hit by a shot or a ball
    Lever,   // a switch worked from its menu (level 24's order lock counts used ones)
    Item,    // a light thing a machine blows away
};

struct FixedPlace {
    int level;
    int part;   // 1-based
    int actor;  // 1-based position in the part
    PlaceKind kind;
    Rect rect{};  // empty: the next free place of the part's top row
    // An item's name and picture; null: a feather.
    const char* item = nullptr;
    const char* picture = nullptr;
};

// The order locks' zones hold their switches.
constexpr FixedPlace kPlaces[] = {
    {1, 1, 12, PlaceKind::Door, {436, 350, 456, 440}},  // before the milk: the lamps open it
    {2, 2, 37, PlaceKind::Door, {544, 350, 564, 440}},  // before the pad: the trophies open it
    {3, 2, 32, PlaceKind::Door, {544, 350, 564, 440}},  // before the pad: the pieces open it
    // Under the ledge, clear of the switch cube's machine: the cubes open it.
    {5, 2, 12, PlaceKind::Door, {330, 350, 350, 440}},
    {8, 2, 15, PlaceKind::Door, {520, 350, 540, 440}},  // before the pad: the flags open it
    // Before the milk: the word puzzle opens it.
    {10, 1, 31, PlaceKind::Door, {436, 350, 456, 440}},
    // Before the pad: the light switches open it.
    {10, 3, 24, PlaceKind::Door, {520, 350, 540, 440}},
    {10, 4, 48, PlaceKind::Door, {460, 350, 480, 440}},  // past the gun, whose shot opens it
    {12, 1, 13, PlaceKind::Door, {440, 350, 460, 440}},  // the horoscope opens both
    {12, 1, 14, PlaceKind::Door, {466, 350, 486, 440}},
    {12, 2, 39, PlaceKind::Door, {440, 350, 460, 440}},  // a weapon on the rack opens it
    // The arrow opens it: a switch it hit would pass nothing on in this level.
    {14, 2, 51, PlaceKind::Door, {485, 350, 505, 440}},
    {15, 4, 24, PlaceKind::Door, {180, 350, 200, 440}},  // past the sign cover puzzle
    {18, 1, 7, PlaceKind::Door, {540, 350, 560, 440}},   // the cube's ball opens it
    {18, 2, 62, PlaceKind::Door, {480, 350, 500, 440}},  // each opened by a lamp row
    {18, 2, 63, PlaceKind::Door, {530, 350, 550, 440}},
    {18, 3, 52, PlaceKind::Door, {436, 350, 456, 440}},  // the vases open it; 49 to 51 hold them
    {20, 1, 10, PlaceKind::Switch, {177, 92, 197, 98}},
    {20, 1, 11, PlaceKind::Switch, {228, 92, 248, 98}},
    {20, 1, 12, PlaceKind::Switch, {279, 92, 299, 98}},
    // High over the bows: the order lock drops them once the bows hit in order.
    {20, 1, 43, PlaceKind::Item, {180, 60, 200, 80}, "Photograph A", "item_photoA.png"},
    {20, 1, 44, PlaceKind::Item, {276, 60, 296, 80}, "Photograph B", "item_photoB.png"},
    // Before the pad: the clocks' lamps and the stones' puzzle open them.
    {20, 3, 10, PlaceKind::Door, {545, 350, 565, 440}},
    {20, 3, 45, PlaceKind::Door, {520, 350, 540, 440}},
    {21, 2, 56, PlaceKind::Item},
    {21, 2, 58, PlaceKind::Item},
    {21, 2, 59, PlaceKind::Door, {520, 350, 540, 440}},  // before the pad: the numbers open it
    {22, 1, 11, PlaceKind::Door, {520, 350, 540, 440}},  // before the pad: the welded chain
    {22, 2, 49, PlaceKind::Door, {478, 350, 498, 440}},  // right of the sports puzzle it guards
    {22, 2, 50, PlaceKind::Switch},
    {22, 2, 51, PlaceKind::Switch},
    {23, 3, 51, PlaceKind::Door, {500, 350, 520, 440}},  // past the portrait, before the pad
    {24, 1, 54, PlaceKind::Door, {436, 350, 456, 440}},  // before the pad: the lamps open it
    {24, 2, 31, PlaceKind::Door},
    {24, 2, 32, PlaceKind::Door},
    {24, 2, 33, PlaceKind::Door},
    {24, 2, 34, PlaceKind::Door},
    {24, 2, 54, PlaceKind::Door, {500, 289, 520, 379}},  // before the pad: the lock opens it
    {24, 2, 55, PlaceKind::Lever, {170, 340, 187, 378}},
    {24, 2, 56, PlaceKind::Lever, {204, 340, 221, 378}},
    {24, 2, 57, PlaceKind::Lever, {238, 340, 255, 378}},
    {24, 3, 25, PlaceKind::Door, {512, 360, 532, 440}},  // the cube's ball opens it
    {24, 3, 48, PlaceKind::Switch},
    {25, 1, 9, PlaceKind::Switch},
    {25, 1, 41, PlaceKind::Door, {520, 350, 540, 440}},  // before the pad: the castle opens it
    {25, 1, 42, PlaceKind::Door},
    {25, 3, 61, PlaceKind::Door, {552, 85, 566, 175}},   // on the shelf: the balls open it
    {25, 3, 64, PlaceKind::Door, {606, 350, 626, 440}},  // below: the truck's drive opens it
    {25, 4, 52, PlaceKind::Door, {500, 350, 520, 440}},  // before the pad: the picture opens it
    {25, 4, 55, PlaceKind::Door},
    {25, 4, 56, PlaceKind::Door},
    {25, 5, 53, PlaceKind::Door, {554, 254, 566, 344}},  // before the pad: the cards open it
    {25, 5, 58, PlaceKind::Door},
    {25, 6, 51, PlaceKind::Door, {540, 85, 560, 175}},  // before the pad: the lock opens it
    {25, 6, 52, PlaceKind::Switch, {92, 91, 112, 97}},
    {25, 6, 53, PlaceKind::Switch, {126, 91, 146, 97}},
    {25, 6, 54, PlaceKind::Switch, {160, 91, 180, 97}},
    {25, 6, 55, PlaceKind::Switch, {194, 91, 214, 97}},
};

// Parts whose file holds this many actors, so that an object of the set-up
// lands where another one's target, or a saved game's rule, expects it: level
// 20's lamps, which count the three clocks' activations, become actor 52 of
// the third room; level 15's oil barrel stands past actor 38 of the fourth,
// where a saved game finds an oil barrel again.
struct ExactCount {
    int level, part, count;
};
constexpr ExactCount kExactCounts[] = {{15, 4, 38}, {20, 3, 47}};

std::unique_ptr<ActionMenu> Menu(MenuKind kind) {
    using MenuItemState::Disabled;
    using MenuItemState::Enabled;
    auto menu = std::make_unique<ActionMenu>();
    switch (kind) {
        case MenuKind::Look:
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Use:
            menu->AddItem("Use an item", Enabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Puzzle:
            menu->AddItem("Look closer", Enabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Hold:
            menu->AddItem("Use an item", Enabled);
            menu->AddItem("Take it", Enabled);
            break;
        case MenuKind::Car:
            menu->AddItem("Use an item", Enabled);
            menu->AddItem("Drive it", Disabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Clock:
            // Offered once he carries the clock's own photograph.
            menu->AddItem("Put a photograph", Disabled);
            menu->AddItem("Set the hands", Disabled);
            break;
        case MenuKind::Shop:
            menu->AddItem("Use an item", Enabled);
            menu->AddItem("Buy the first", Enabled);
            menu->AddItem("Buy the second", Enabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Take:
            menu->AddItem("Take it", Enabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Work:
            menu->AddItem("Work it", Enabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Fetch:
            menu->AddItem("Use an item", Enabled);
            menu->AddItem("Take it", Disabled);
            break;
        case MenuKind::Fan:
            menu->AddItem("Use an item", Enabled);
            menu->AddItem("Switch it on", Enabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Pieces:
            // The touch rules enable the first entry once every piece is carried.
            menu->AddItem("Look closer", Disabled);
            menu->AddItem("Look at it", Enabled);
            break;
        case MenuKind::Place:
            menu->AddItem("Put an item", Enabled);
            menu->AddItem("Take it", Disabled);
            break;
    }
    return menu;
}

SavePoint* FindSavePoint(LevelData& data) {
    for (LevelPartData& part : data.parts)
        for (auto& actor : part.actors)
            if (auto* save = As<SavePoint>(actor.get()))
                return save;
    return nullptr;
}

void AddMenus(int level, LevelData& data) {
    std::vector<const MenuNeed*> needs;
    for (const MenuNeed& m : kMenus)
        if (m.level == level)
            needs.push_back(&m);
    if (needs.empty())
        return;
    int highest = 0;
    for (const MenuNeed* m : needs)
        highest = std::max(highest, m->id);
    SavePoint* save = FindSavePoint(data);
    const int saveId = save ? save->GetMenuID() : 0;
    bool saveMoved = false;
    while (static_cast<int>(data.menus.size()) < highest)
        data.menus.push_back(Menu(MenuKind::Look));
    for (const MenuNeed* m : needs) {
        const int index = m->id - 1;
        if (m->id == 1)
            continue;  // the chest's menu: "Use an item" and "Look at it" suit
        if (m->id == saveId) {
            saveMoved = true;
            data.menus.push_back(std::move(data.menus[index]));
        }
        data.menus[index] = Menu(m->kind);
    }
    if (saveMoved)
        save->SetMenuID(static_cast<int16_t>(data.menus.size()));
}

// A spot that only keeps the numbers of the part's actors: nothing is drawn
// and play passes over it.
std::unique_ptr<Actor> Filler() {
    auto spot = std::make_unique<TeleportDest>();
    PlaceActor(*spot, {17, 38, 17, 38}, "");  // empty, in the play area's corner
    return spot;
}

// The top row of a room, from the right wall leftwards, above the ledge and
// out of the hero's way: the doors the set-up objects open and the switches
// they hit stand there, below the banners of the status bar.
Rect TopRowPlace(int slot, PlaceKind kind) {
    const int left = 608 - 24 * (slot % 8);
    const int top = 70 + 96 * (slot / 8);
    switch (kind) {
        case PlaceKind::Door:
            return {left, top, left + 20, top + 90};
        case PlaceKind::Item:
            return {left, top + 70, left + 20, top + 90};
        default:
            return {left, top + 84, left + 20, top + 90};
    }
}

// Level 24's levers are worked from the room's "Work it" menu.
constexpr int kLeverMenu = 8;

// The lever's place in the order its lock expects: 1 first.
int LeverTurn(const FixedPlace& at) {
    const std::span<const int> order = OrderLock::ExpectedOrder(at.level);
    for (size_t turn = 0; turn < order.size(); ++turn)
        if (OrderLock::Zone(at.level, order[turn]) == at.rect)
            return static_cast<int>(turn) + 1;
    return 0;
}

std::string LeverPicture(int turn) {
    return "setup_lever" + std::to_string(turn) + ".png";
}

std::unique_ptr<Actor> MakePlace(const FixedPlace& at, int& slot) {
    const Rect r = at.rect.Width() > 0 ? at.rect : TopRowPlace(slot++, at.kind);
    switch (at.kind) {
        case PlaceKind::Door:
            return WayGate(r);
        case PlaceKind::Switch: {
            auto plate = std::make_unique<Trigger>();
            PlaceActor(*plate, r, "switch_plate.png");
            plate->SetSound1Name("click.wav");
            return plate;
        }
        case PlaceKind::Lever: {
            // Worked once from the level's "Work it" menu; its picture shows
            // its turn in the lock's order.
            auto lever = std::make_unique<Trigger>();
            PlaceActor(*lever, r, LeverPicture(LeverTurn(at)).c_str());
            lever->SetSound1Name("click.wav");
            lever->SetMenuID(kLeverMenu);
            lever->SetOneShot(1);
            return lever;
        }
        case PlaceKind::Item: {
            auto item = std::make_unique<Item>();
            PlaceActor(*item, r, at.item ? at.picture : "item_feather.png");
            item->SetName(at.item ? at.item : "Feather");
            item->SetCaption(at.item ? at.item : "A feather");
            return item;
        }
    }
    return Filler();
}

// Pads, arrival spots and items moved from their usual places, clear of a
// set-up object that stands there or of what it does: the pad short of it, the
// arrival past it.
enum class Spot { Pad, Arrival, Item };
struct SpotPlace {
    int level, part;
    Spot spot;
    int left, right;
    const char* item = "";  // the name of the item moved
    int top = 0;            // 0: as high as it stands
};
constexpr SpotPlace kSpotPlaces[] = {
    {4, 1, Spot::Pad, 588, 628},   // against the wall in the gas, where he drops off the walk
    {16, 2, Spot::Pad, 604, 629},  // between the pig and the wall
    {12, 1, Spot::Item, 100, 120, "Key"},   // off the foot of the horoscope's ladder
    {12, 2, Spot::Arrival, 60, 94},         // right of the weapon rack's ladder
    {14, 1, Spot::Pad, 603, 628, "", 56},   // on the shelf past the boxes of TNT
    {14, 2, Spot::Item, 160, 180, "Coin"},  // off the foot of the bow's ladder
    {24, 2, Spot::Item, 120, 140, "Coin"},  // clear of the levers
    {24, 3, Spot::Item, 538, 558, "Milk"},  // out of the cube's ball's way, past the door
    {25, 2, Spot::Arrival, 60, 94},         // right of the lower safe
    // Level 5's second room: the milk off the foot of the cube's first ladder,
    // the pad right of its second.
    {5, 2, Spot::Item, 420, 440, "Milk"},
    {13, 2, Spot::Arrival, 150, 184},  // right of the things the bell and the barrel take
    {5, 2, Spot::Pad, 594, 628},
    // Level 22's pad on the car's shelf, past where the car's drive leaves him.
    {22, 2, Spot::Pad, 594, 628, "", 300},
};

void MoveSpots(int level, int part, LevelPartData& room) {
    for (const SpotPlace& s : kSpotPlaces) {
        if (s.level != level || s.part != part)
            continue;
        for (auto& actor : room.actors) {
            const bool pad = As<Teleport>(actor.get()) != nullptr;
            const bool arrival =
                As<TeleportDest>(actor.get()) != nullptr && !actor->GetBitmapName().empty();
            const auto* item = As<Item>(actor.get());
            const bool named = item && item->GetName() == s.item;
            if ((s.spot == Spot::Pad && pad) || (s.spot == Spot::Arrival && arrival) ||
                (s.spot == Spot::Item && named)) {
                const Rect r = actor->GetRect();
                const int top = s.top ? s.top : r.top;
                actor->SetRect(s.left, top, s.right, top + r.Height());
                actor->SetPosition(static_cast<float>(s.left), static_cast<float>(top));
            }
        }
    }
}

}  // namespace

// Rooms after the sample's own last one: the pad of the room before leads in.
void AddSetUpRooms(int level, LevelData& data) {
    if (level < 1 || level > 25 || data.parts.empty())
        return;
    const int wanted = kRoomsNeeded[level];
    while (static_cast<int>(data.parts.size()) < wanted) {
        const int index = static_cast<int>(data.parts.size());
        for (auto& actor : data.parts.back().actors)
            if (auto* pad = As<Teleport>(actor.get());
                pad && pad->GetTargetPartList().GetCount() == 0)
                pad->AddTarget(index + 1, 1);
        data.parts.push_back(SampleRoomPart(index));
    }
}

namespace {

// What a set-up object that draws nothing of its own looks like on the wall.
struct WallMark {
    Rect rect;
    const char* label = "";
};

// Rooms whose floor stands higher, where a set-up object's fixed rectangle
// lies within his reach only from there: level 23's soaked floor lies on it,
// level 24's levers and level 25's cards and bows stand over it; in level
// 24's last room the ladder, once set up, leads from it to the shelf of the
// pad. Level 25's third room keeps its floor for the truck; a ladder leads up
// to the shelf of the balls and the pad. Level 16's gravel pile closes the
// high floor he arrives on, and the pig a step lower the way to the pad;
// level 17's fire burns on it beside his arrival. In levels 20 to 22 the
// floor stays and a ladder leads up to objects high on the wall, which he
// works from it.
struct RaisedRoom {
    int level, part;  // part 1-based
    int floorTop;
    Rect shelf{};   // empty: none, and the pad stands on the floor
    Rect ladder{};  // a ladder drawn on the room's picture, up to the shelf
    // From stepLeft rightwards (0: nowhere) the floor's top is stepTop, and
    // what stands there moves onto it.
    int stepLeft = 0, stepTop = 0;
    std::array<WallMark, 3> marks{};
};
constexpr WallMark kClocks[3] = {
    {{289, 72, 306, 106}, "A"}, {{374, 72, 391, 106}, "B"}, {{459, 72, 476, 106}, "C"}};
constexpr WallMark kNumbers = {{119, 89, 135, 123}, "?"};
constexpr RaisedRoom kRaisedRooms[] = {
    {.level = 16, .part = 2, .floorTop = 242, .stepLeft = 300, .stepTop = 310},
    {17, 2, 293},
    // The bows and the photographs the lock drops; the clocks; the numbers.
    // Level 20's chain lift hangs its chain down to 463: the floor lies there.
    {.level = 20, .part = 1, .floorTop = 463, .ladder = {172, 140, 300, 463}},
    {.level = 20,
     .part = 3,
     .floorTop = 440,
     .ladder = {280, 64, 484, 440},
     .marks = {kClocks[0], kClocks[1], kClocks[2]}},
    {.level = 21, .part = 2, .floorTop = 440, .ladder = {112, 80, 142, 440}, .marks = {kNumbers}},
    // On the chain's right: it is worked from there.
    {.level = 22, .part = 1, .floorTop = 440, .ladder = {214, 345, 250, 440}},
    {23, 2, 253},
    {24, 2, 379},
    {24, 4, 344, {204, 276, 629, 290}},
    {25, 3, 440, {228, 175, 629, 188}, {200, 175, 228, 440}},  // the balls, over the truck
    {25, 5, 344},                                              // the cards
    {25, 6, 175},                                              // the bows under the lock's switches
};
constexpr int kSampleFloorTop = 440;
constexpr Rect kSampleLedge{250, 330, 390, 345};
constexpr uint32_t kRoomColours[] = {0x24405C, 0x3A5424, 0x583448};

std::string RaisedRoomPicture(const RaisedRoom& r) {
    return "room_l" + std::to_string(r.level) + "_" + std::to_string(r.part) + ".jpg";
}

std::vector<Rect> RaisedRoomWalls(const RaisedRoom& r, const std::vector<Rect>& walls) {
    std::vector<Rect> raised;
    for (Rect w : walls) {
        if (w == kSampleLedge)
            continue;  // it would stand in the raised floor or just over his head
        if (w.top == kSampleFloorTop) {
            w.top = r.floorTop;
            if (r.stepLeft > 0) {
                raised.push_back({r.stepLeft, r.stepTop, w.right, w.bottom});
                w.right = r.stepLeft;
            }
        }
        raised.push_back(w);
    }
    if (r.shelf.Width() > 0)
        raised.push_back(r.shelf);
    return raised;
}

// What stood on the floor (the arrival point, the pad, items) moves up with
// it; the pad onto the shelf where there is one.
void RaiseRooms(int level, LevelData& data) {
    for (const RaisedRoom& r : kRaisedRooms) {
        if (r.level != level || r.part > static_cast<int>(data.parts.size()))
            continue;
        LevelPartData& room = data.parts[r.part - 1];
        room.walls = RaisedRoomWalls(r, room.walls);
        room.background = RaisedRoomPicture(r);
        if (r.ladder.Width() > 0) {
            auto ladder = std::make_unique<Ladder>();
            PlaceActor(*ladder, r.ladder, "");
            room.actors.push_back(std::move(ladder));
        }
        for (auto& actor : room.actors) {
            const Rect a = actor->GetRect();
            if (a.bottom < kSampleFloorTop - 10 || As<Ladder>(actor.get()))
                continue;
            const bool pad = As<Teleport>(actor.get()) != nullptr;
            const bool stepped = r.stepLeft > 0 && a.left >= r.stepLeft;
            const int top = pad && r.shelf.Width() > 0 ? r.shelf.top
                            : stepped                  ? r.stepTop
                                                       : r.floorTop;
            const int dy = top - kSampleFloorTop;
            actor->SetRect(a.left, a.top + dy, a.right, a.bottom + dy);
            actor->SetPosition(static_cast<float>(a.left), static_cast<float>(a.top + dy));
        }
    }
}

void AddFixedPlaces(int level, LevelData& data) {
    std::vector<int> slots(data.parts.size(), 0);
    for (const FixedPlace& at : kPlaces) {
        if (at.level != level || at.part > static_cast<int>(data.parts.size()))
            continue;
        auto& actors = data.parts[at.part - 1].actors;
        while (static_cast<int>(actors.size()) < at.actor - 1)
            actors.push_back(Filler());
        // A sample object already standing there moves on by one.
        actors.insert(actors.begin() + (at.actor - 1), MakePlace(at, slots[at.part - 1]));
    }
    for (const ExactCount& n : kExactCounts) {
        if (n.level != level || n.part > static_cast<int>(data.parts.size()))
            continue;
        auto& actors = data.parts[n.part - 1].actors;
        while (static_cast<int>(actors.size()) < n.count)
            actors.push_back(Filler());
    }
}

// Plates on the floor that each activate, when he steps on them, the
// set-up's `nth` object appended to room `part` after them.
void AddPlates(LevelPartData& room, int part, std::span<const int> lefts, int nth,
               int floorTop = kSampleFloorTop) {
    const int target = static_cast<int>(room.actors.size() + lefts.size()) + nth;
    for (int left : lefts)
        room.actors.push_back(WayPlate({left, floorTop - 6, left + 20, floorTop}, part, target));
}

// The door of levels 1 and 24 opens at the sixth lamp: six plates on his way
// each light one. They name the lamps, the first object the set-up appends to
// the first room.
constexpr int kLampPlates[] = {178, 204, 230, 256, 348, 374};
// Level 24's switch cube sets all its corners at its fourth turn of the dial:
// four plates before it turn it, and its ball, fired from its menu, reaches
// the floor trigger and opens the door before the pad. The cube is the
// second object the set-up appends to the third room.
constexpr int kDialPlates[] = {230, 256, 282, 308};  // past the balloons' ladder

constexpr int kCannonBowPlate[] = {76};

// Level 23's portrait opens only to the four boxes its tiles are kept in:
// they lie on the floor of its room, on his way to it.
void AddPortraitBoxes(LevelPartData& room) {
    constexpr int kBoxes[] = {130, 190, 250, 310};
    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        const std::string n = std::to_string(i + 1);
        auto box = std::make_unique<Item>();
        PlaceActor(*box, {kBoxes[i], 420, kBoxes[i] + 20, 440}, ("item_box" + n + ".png").c_str());
        box->SetName("Box " + n);
        box->SetCaption("A box of tiles, number " + n);
        room.actors.push_back(std::move(box));
    }
}

// Level 24's levers tell the order lock, the second object the set-up appends
// to their room, when they are worked.
void AimLevers(int part, LevelPartData& room) {
    const int lock = static_cast<int>(room.actors.size()) + 2;
    for (auto& actor : room.actors)
        if (auto* lever = As<Trigger>(actor.get()); lever && lever->GetMenuID() == kLeverMenu)
            lever->AddTarget(part, lock);
}

// The switches in an order lock's zones tell the lock, the set-up's `nth`
// object appended to their room, when a bow's shot sets them: level 25's after
// its four bows, level 20's after its three.
void AimLockSwitches(int part, LevelPartData& room, int nth) {
    const int lock = static_cast<int>(room.actors.size()) + nth;
    for (auto& actor : room.actors)
        if (auto* plate = As<Trigger>(actor.get()))
            plate->AddTarget(part, lock);
}

// An item lying on a floor whose top is `floorTop`.
void AddItem(LevelPartData& room, int left, int floorTop, const char* name, const char* caption,
             const char* picture) {
    room.actors.push_back(WayItem(OnFloor(left, floorTop), name, caption, picture));
}

// Level 5's switch cube turns a switch for an actor whose rectangle meets its
// zone, high over the machine: a plate in each, which he touches from the top
// of a ladder. The second reaches right of the pig's place, where he stands
// while the pig lives. The cube is the second object the set-up appends.
constexpr Rect kCubePlates[] = {{476, 287, 496, 293}, {541, 287, 580, 293}};

void AddCubePlates(LevelPartData& room) {
    const int cube = static_cast<int>(room.actors.size() + std::size(kCubePlates)) + 2;
    for (const Rect& r : kCubePlates) {
        auto plate = WayPlate(r, 2, cube);
        plate->SetOneShot(1);
        room.actors.push_back(std::move(plate));
    }
}

// Level 16's pig bars the lower floor until this plate before it drops the
// box of TNT on it; the pig is the second object the set-up appends.
constexpr int kPigPlates[] = {440};
constexpr int kPigFloor = 310;

// Level 18's switch cube turns the switch whose zone, at y 266 to 276, a
// trigger reaches: the first at x 17 to 37, the second at x 68 to 88; the
// third is set already. Poles stand from there down to the floor; the first
// is left of where he starts, so he steps back to it. The cube is the only
// object the set-up appends to the first room.
constexpr Rect kCubePoles[] = {{21, 268, 37, kSampleFloorTop}, {70, 268, 86, kSampleFloorTop}};
static_assert(kCubePoles[0].Width() == kCubePoles[1].Width() &&
              kCubePoles[0].Height() == kCubePoles[1].Height());  // one picture

void AddCubePoles(LevelPartData& room) {
    const int cube = static_cast<int>(room.actors.size() + std::size(kCubePoles)) + 1;
    for (const Rect& r : kCubePoles) {
        auto pole = std::make_unique<Trigger>();
        PlaceActor(*pole, r, "l18_pole.png");
        pole->SetSound1Name("click.wav");
        pole->AddTarget(1, cube);
        room.actors.push_back(std::move(pole));
    }
}

// Level 18's lamp rows, the set-up's first and second objects of the second
// room, each light at their second plate and open a door.
constexpr int kLeftLampPlates[] = {100, 130};
constexpr int kRightLampPlates[] = {270, 300};

// The vases in the order level 18's places want them, from the left, and
// where they lie; each place is marked in the colour of its vase.
struct Vase {
    const char* name;
    const char* caption;
    const char* picture;
    uint32_t colour;
    const char* letter;
    int left;
    const char* place;
};
constexpr Vase kVases[] = {
    {"Gray vase", "A gray vase", "item_vase_gray.png", 0x909090, "G", 90, "l18_place_gray.png"},
    {"Bright blue vase", "A bright blue vase", "item_vase_bright.png", 0x60C0FF, "B", 130,
     "l18_place_bright.png"},
    {"Dark blue vase", "A dark blue vase", "item_vase_dark.png", 0x203080, "D", 170,
     "l18_place_dark.png"},
};
// The vase controller's targets: the three places, then the door. The places
// report to it by their menu ids, 8 to 10.
constexpr int kFirstVasePlace = 49;
constexpr int kFirstVasePlaceMenu = 8;
constexpr int kVasePlaceWidth = 30, kVasePlaceHeight = 30;

// The controller is the only object the set-up appends to the third room.
void AddVasePlaces(int part, LevelPartData& room) {
    if (room.actors.size() < kFirstVasePlace + std::size(kVases) - 1)
        return;
    for (const Vase& v : kVases)
        AddItem(room, v.left, kSampleFloorTop, v.name, v.caption, v.picture);
    const int controller = static_cast<int>(room.actors.size()) + 1;
    for (size_t i = 0; i < std::size(kVases); ++i) {
        auto place = std::make_unique<ItemHolder>();
        const int x = 240 + 60 * static_cast<int>(i);
        PlaceActor(*place,
                   {x, kSampleFloorTop - kVasePlaceHeight, x + kVasePlaceWidth, kSampleFloorTop},
                   kVases[i].place);
        place->SetMenuID(static_cast<int16_t>(kFirstVasePlaceMenu + i));
        for (const Vase& v : kVases)
            place->AddItemCon(v.name);
        place->SetSound1Name("click.wav");
        place->AddTarget(part, controller);
        // They take the numbers the controller's targets name, kept free so far.
        room.actors[kFirstVasePlace - 1 + i] = std::move(place);
    }
}

// A plaque on the wall whose "Look at it" gives a clue away; its menu, one
// that only looks, is the level's third.
constexpr int kLookMenu = 3;

void AddSign(LevelPartData& room, const Rect& r, int menu, const char* clue) {
    auto sign = std::make_unique<ActionActor>();
    PlaceActor(*sign, r, "setup_sign.png");
    sign->SetMenuID(static_cast<int16_t>(menu));
    sign->SetHasMessage(1);
    sign->SetMessage(clue);
    room.actors.push_back(std::move(sign));
}

// What opens the levels their set-ups close, on the hero's way: the plates,
// the items the objects take and the switches' links to their locks.
void AddOpeners(int level, LevelData& data) {
    std::vector<LevelPartData>& rooms = data.parts;
    if (level == 1) {
        AddPlates(rooms[0], 1, kLampPlates, 1);
    } else if (level == 5 && rooms.size() >= 2) {
        AddCubePlates(rooms[1]);
    } else if (level == 16 && rooms.size() >= 2) {
        AddItem(rooms[0], 200, kSampleFloorTop, "Spade", "A spade", "item_spade.png");
        AddPlates(rooms[1], 2, kPigPlates, 2, kPigFloor);
    } else if (level == 17 && rooms.size() >= 2) {
        AddItem(rooms[0], 200, kSampleFloorTop, "Bucket full of water", "A bucket full of water",
                "item_bucket.png");
    } else if (level == 18 && rooms.size() >= 3) {
        AddCubePoles(rooms[0]);
        // The right row's plates follow the left row's.
        AddPlates(rooms[1], 2, kLeftLampPlates, 1 + static_cast<int>(std::size(kRightLampPlates)));
        AddPlates(rooms[1], 2, kRightLampPlates, 2);
        AddVasePlaces(3, rooms[2]);
    } else if (level == 20 && rooms.size() >= 3) {
        AddSign(rooms[0], {22, 396, 38, 420}, kLookMenu,
                "The bows: first the right one, then the left, then the middle.");
        // The third clock's; the lock drops the other two.
        AddItem(rooms[1], 330, kSampleFloorTop, "Photograph C", "Photograph C", "item_photoC.png");
        AimLockSwitches(1, rooms[0], 4);
    } else if (level == 22 && rooms.size() >= 2) {
        AddItem(rooms[0], 100, kSampleFloorTop, "Welding torch", "A welding torch",
                "item_torch.png");
        // The chest holds the chain's end: unlocked, it blocks the chain, the
        // first object the set-up appends to the room.
        if (auto* chest = As<ActionActor>(rooms[0].actors[1].get()))
            chest->AddTarget(1, static_cast<int>(rooms[0].actors.size()) + 1);
    } else if (level == 23 && rooms.size() >= 3) {
        // The floor takes the fluid first, then the match.
        AddItem(rooms[1], 76, 253, "Can", "A can of explosive fluid", "item_can.png");
        AddItem(rooms[1], 104, 253, "Matches", "A box of matches", "item_matches.png");
        AddPortraitBoxes(rooms[2]);
    } else if (level == 24 && rooms.size() >= 4) {
        AddPlates(rooms[0], 1, kLampPlates, 1);
        // A plate where he arrives drops the cannon bow's shots, which open
        // the doors high on the wall; the bow is the room's first object.
        AddPlates(rooms[1], 2, kCannonBowPlate, 1, 379);
        AimLevers(2, rooms[1]);
        AddPlates(rooms[2], 3, kDialPlates, 2);
        AddItem(rooms[3], 100, 344, "Ladder", "A short ladder", "item_ladder.png");
    } else if (level == 25 && rooms.size() >= 6) {
        // The cards open only to the three packs he carries.
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            AddItem(rooms[4], 70 + 50 * i, 344, ("Cards " + n).c_str(),
                    ("A pack of cards, number " + n).c_str(), ("item_cards" + n + ".png").c_str());
        }
        AimLockSwitches(6, rooms[5], 5);
    }
}

// An item lying at the foot of a ladder that now stands over it moves on to
// the floor of the next room, before the hero needs it; a spot keeps its
// number.
void ClearLadderFeet(LevelData& data) {
    for (size_t p = 0; p + 1 < data.parts.size(); ++p) {
        std::vector<Rect> feet;
        for (const auto& actor : data.parts[p].actors)
            if (As<Ladder>(actor.get()))
                feet.push_back(actor->GetRect());
        for (auto& actor : data.parts[p].actors) {
            const auto* item = As<Item>(actor.get());
            const Rect r = actor->GetRect();
            const auto onFoot = [&](const Rect& l) {
                return r.left < l.right && l.left < r.right && r.bottom == l.bottom;
            };
            if (!item || item->IsHidden() || std::none_of(feet.begin(), feet.end(), onFoot))
                continue;
            LevelPartData& next = data.parts[p + 1];
            const int left = FreeFloorSpot(next, r.Width(), 2);
            std::unique_ptr<Actor> moved = std::exchange(actor, Filler());
            PlaceActor(*moved,
                       {left, kSampleFloorTop - r.Height(), left + r.Width(), kSampleFloorTop},
                       moved->GetBitmapName().c_str());
            next.actors.push_back(std::move(moved));
        }
    }
}

}  // namespace

void AddSetUpPlaces(int level, LevelData& data) {
    if (level < 1 || level > 25 || data.parts.empty())
        return;
    AddSetUpRooms(level, data);
    AddMenus(level, data);
    RaiseRooms(level, data);
    AddFixedPlaces(level, data);
    AddSetUpWays(level, data);
    AddOpeners(level, data);
    AddClosing7To10(level, data);
    for (size_t p = 0; p < data.parts.size(); ++p)
        MoveSpots(level, static_cast<int>(p) + 1, data.parts[p]);
    AddClosing12To15(level, data);
    ClearLadderFeet(data);
}

namespace {

// Each raised room's picture: its walls and ladders as the level holds them,
// its name, its wall marks and, in the last level's lock room, the lock's order.
void AddRaisedRoomPictures(std::vector<SampleFile>& files) {
    for (const RaisedRoom& r : kRaisedRooms) {
        constexpr int kTop = kRoomPictureTop;
        // The name on the wall under a raised floor, clear of what stands on it.
        const int lowest = std::max(r.floorTop, r.stepTop);
        const int at = lowest < kSampleFloorTop ? lowest + 40 : 230;
        // The room's walls and ladders as the level holds them, the set-up ways' included.
        const LevelData level = SampleLevel(r.level);
        const LevelPartData& part = level.parts[r.part - 1];
        SampleCanvas room =
            SampleRoomPicture(part.walls, LaddersOf(part), kRoomColours[(r.part - 1) % 3],
                              "ROOM " + std::to_string(r.part), at);
        auto label = [&](int left, int top, int right, int bottom, const std::string& text,
                         int scale) {
            room.Label(left, top - kTop, right, bottom - kTop, text, 0xF0F0E0, scale);
        };
        for (const WallMark& m : r.marks) {
            if (m.rect.Width() <= 0)
                continue;
            const Rect k{m.rect.left, m.rect.top - kTop, m.rect.right, m.rect.bottom - kTop};
            room.Fill(k.left, k.top, k.right, k.bottom, 0xE0D8B0);
            room.Outline(k.left, k.top, k.right, k.bottom, kGold, 1);
            room.Label(k.left + 1, k.top + 1, k.right - 1, k.bottom - 1, m.label, 0x202020, 1);
        }
        if (r.level == 25 && r.part == 6) {
            // The order the lock expects, painted under its switches.
            const std::span<const int> order = OrderLock::ExpectedOrder(25);
            for (size_t turn = 0; turn < order.size(); ++turn) {
                const Rect z = OrderLock::Zone(25, order[turn]);
                label(z.left, 110, z.right, 140, std::to_string(turn + 1), 2);
            }
        }
        AddPicture(files, RaisedRoomPicture(r), room);
    }
}

}  // namespace

void AddSetUpPictures(std::vector<SampleFile>& files) {
    // A lamp, stretched into each 17 x 18 cell it lights.
    SampleCanvas lamp(17, 18, kKey);
    lamp.Disc(8, 9, 7, kGold);
    lamp.Disc(8, 9, 3, 0xFFF0A0);
    AddPicture(files, "l1_slight.png", lamp);
    SampleCanvas lamp18(17, 17, kKey);
    lamp18.Disc(8, 8, 7, 0x60E0FF);
    AddPicture(files, "l18_slight.png", lamp18);
    // A lever's two halves, before and after it is worked, show its turn.
    for (int turn = 1; turn <= 3; ++turn) {
        SampleCanvas lever(34, 38, kKey);
        lever.Fill(1, 1, 16, 37, 0xA08060);
        lever.Fill(18, 1, 33, 37, 0xFFD080);
        lever.Label(1, 1, 16, 37, std::to_string(turn), SampleCanvas::TextOn(0xA08060), 1);
        lever.Label(18, 1, 33, 37, std::to_string(turn), SampleCanvas::TextOn(0xFFD080), 1);
        AddPicture(files, LeverPicture(turn), lever);
    }
    AddPicture(files, "item_can.png", SampleCanvas::KeyedBox(20, 20, 0xD04040, "C"));
    AddPicture(files, "item_matches.png", SampleCanvas::KeyedBox(20, 20, 0xF0D060, "M"));
    AddPicture(files, "item_ladder.png", SampleCanvas::KeyedBox(20, 20, 0x9A5A22, "L"));
    AddPicture(files, "item_spade.png", SampleCanvas::KeyedBox(20, 20, 0xA0A0B0, "S"));
    AddPicture(files, "item_bucket.png", SampleCanvas::KeyedBox(20, 20, 0x4080F0, "B"));
    // A pole's two halves, off and on, each as wide as the pole; white is a
    // trigger's key, and a holder's.
    const int pw = kCubePoles[0].Width(), ph = kCubePoles[0].Height();
    SampleCanvas pole(2 * pw, ph, 0xFFFFFF);
    pole.Fill(4, 0, pw - 4, ph, 0x806040);
    pole.Fill(0, 0, pw, 10, 0xC0A000);
    pole.Fill(pw + 4, 0, 2 * pw - 4, ph, 0x806040);
    pole.Fill(pw, 0, 2 * pw, 10, 0xFFE040);
    AddPicture(files, "l18_pole.png", pole);
    for (const Vase& v : kVases) {
        SampleCanvas stand(kVasePlaceWidth, kVasePlaceHeight, 0xFFFFFF);
        stand.Fill(2, 20, kVasePlaceWidth - 2, kVasePlaceHeight, 0x807060);
        stand.Fill(8, 8, kVasePlaceWidth - 8, 20, 0x605040);
        stand.Fill(4, 23, kVasePlaceWidth - 4, kVasePlaceHeight - 2, v.colour);
        AddPicture(files, v.place, stand);
        AddPicture(files, v.picture, SampleCanvas::KeyedBox(20, 20, v.colour, v.letter));
    }
    AddPicture(files, "item_torch.png", SampleCanvas::KeyedBox(20, 20, 0x3060E0, "W"));
    AddPicture(files, "setup_sign.png", SampleCanvas::KeyedBox(16, 24, 0xC8B070, "?"));
    AddRaisedRoomPictures(files);
    AddPicture(files, "item_feather.png", SampleCanvas::KeyedBox(20, 20, 0xF0F0F0, "F"));
    AddClosing7To10Pictures(files);
    for (int i = 1; i <= 4; ++i)
        AddPicture(files, "item_box" + std::to_string(i) + ".png",
                   SampleCanvas::KeyedBox(20, 20, 0xC09060, std::to_string(i)));
    for (int i = 1; i <= 3; ++i)
        AddPicture(files, "item_cards" + std::to_string(i) + ".png",
                   SampleCanvas::KeyedBox(20, 20, 0xF0F0F0, std::to_string(i)));
    AddSetUpWayPictures(files);
    AddClosing12To15Pictures(files);
}

void AddSetUpSounds(std::vector<SampleFile>& files) {
    // The levels' background sounds: quiet and low, each its own pitch.
    constexpr const char* kAmbient[] = {
        "l1_snd.wav",   "l2_snd.wav",  "l3_snd.wav",  "l4_snd.wav",   "l5_snd.wav",
        "l8_snd1.wav",  "l8_snd2.wav", "l8_snd3.wav", "l13_snd1.wav", "l13_snd2.wav",
        "l13_snd3.wav", "l14_snd.wav", "l15_snd.wav", "l18_snd.wav",  "l22_snd.wav",
    };
    double hz = 110;
    for (const char* name : kAmbient) {
        AddSound(files, name, Tone(2.0, hz, 0.08));
        hz += 11;
    }
}

}  // namespace tavrel
