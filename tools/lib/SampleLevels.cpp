#include "tools/lib/SampleLevels.h"

#include <memory>
#include <span>
#include <string>

#include "actors/ActionActor.h"
#include "actors/Item.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "engine/LevelFile.h"
#include "objects/switches/SavePoint.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleDangerLevels.h"
#include "tools/lib/SampleDoorLevels.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleFireWater.h"
#include "tools/lib/SampleOperate.h"
#include "tools/lib/SamplePlatformLevels.h"
#include "tools/lib/SampleRoomPicture.h"
#include "tools/lib/SampleSetUpLevels.h"

namespace tavrel {
namespace {

constexpr int kLevels = 25;
constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kKey = 0xFF00FF;  // the top-left colour of the keyed sheets
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kLight = 0xF0F0E0;

// The room every part shares: the floor the hero walks on, the side walls at
// the edges of the play area and a ledge over his head.
constexpr int kFloorTop = 440;
constexpr Rect kWalls[] = {
    {0, kFloorTop, 640, 480},  // floor
    {0, 38, 17, 480},          // left wall
    {629, 38, 640, 480},       // right wall
    {250, 330, 390, 345},      // ledge
};
constexpr int kHeroStartX = 40;
constexpr int kHeroStartY = kFloorTop - 31;

constexpr const char* kRoomPictures[] = {"room1.jpg", "room2.jpg", "room3.jpg"};
// Dark enough that the hero, the objects and light text stand out on every one.
constexpr uint32_t kRoomColours[] = {0x24405C, 0x3A5424, 0x583448};

// The pad's rectangle is larger than the hero, who must stand wholly on it.
constexpr Rect kPadRect{570, kFloorTop - 44, 610, kFloorTop + 4};
constexpr Rect kArrivalRect{30, kFloorTop - 40, 64, kFloorTop - 6};

void SetBase(Actor& actor, const Rect& r, const char* picture) {
    actor.SetRect(r.left, r.top, r.right, r.bottom);
    actor.SetBitmapName(picture);
}

std::unique_ptr<Item> MakeItem(int left, const char* name, const char* caption,
                               const char* picture) {
    auto item = std::make_unique<Item>();
    SetBase(*item, {left, kFloorTop - 20, left + 20, kFloorTop}, picture);
    item->SetName(name);
    item->SetCaption(caption);
    if (const char* view = SampleCloseUp(name))
        item->SetExtraBitmapName(view);
    return item;
}

// The chest takes the key; its menu is the level's first.
std::unique_ptr<ActionActor> MakeChest() {
    auto chest = std::make_unique<ActionActor>();
    SetBase(*chest, {300, kFloorTop - 40, 340, kFloorTop}, "chest.png");
    chest->SetSound1Name("click.wav");
    chest->AddItemCon("Key");
    chest->SetMenuID(1);
    chest->SetHasMessage(1);
    chest->SetMessage("A chest with a lock.");
    return chest;
}

// The save point is drawn on the first room's picture; its menu is the level's second.
constexpr Rect kSavePointRect{400, kFloorTop - 40, 430, kFloorTop};

std::unique_ptr<SavePoint> MakeSavePoint() {
    auto save = std::make_unique<SavePoint>();
    SetBase(*save, kSavePointRect, "");
    save->SetMenuID(2);
    save->SetOneShot(0);
    return save;
}

std::unique_ptr<Teleport> MakePad() {
    auto pad = std::make_unique<Teleport>();
    SetBase(*pad, kPadRect, "tele_pad.png");
    pad->SetSound1Name("teleport.wav");
    return pad;
}

SampleCanvas Room(int index) {
    SampleCanvas c = SampleRoomPicture(kWalls, {}, kRoomColours[index],
                                       std::string("ROOM ") + std::to_string(index + 1));
    if (index == 0)
        DrawSaveStone(c);
    return c;
}

// A sheet of square frames on the key colour, each with a glow that grows with its number.
SampleCanvas Sheet(int columns, int rows, int frames, uint32_t glow) {
    constexpr int kFrame = 34;
    SampleCanvas c(columns * kFrame, rows * kFrame, kKey);
    for (int f = 0; f < frames; ++f) {
        const int x = kFrame * (f % columns), y = kFrame * (f / columns);
        const int r = 2 + (f % 15);
        c.Fill(x + 17 - r, y + 17 - r, x + 17 + r, y + 17 + r, glow);
    }
    return c;
}

}  // namespace

uint32_t SampleRoomColour(int index) {
    return kRoomColours[index % 3];
}

void DrawSaveStone(SampleCanvas& room) {
    // A dark stone with a gold rim: the hero in front of it still shows. It
    // stands a little inside the save point, so where he can save he stands
    // beside it, not over its sign.
    constexpr int top = kRoomPictureTop;
    constexpr int kMargin = 4;
    const Rect r{kSavePointRect.left + kMargin, kSavePointRect.top - top,
                 kSavePointRect.right - kMargin, kSavePointRect.bottom - top};
    room.Fill(r.left, r.top, r.right, r.bottom, 0x402050);
    room.Outline(r.left, r.top, r.right, r.bottom, 0xFFC020, 2);
    room.Label(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2, "SAVE", kLight, 1);
}

LevelData SampleLevel(int level) {
    LevelData data;
    data.startX = kHeroStartX;
    data.startY = kHeroStartY;
    auto menu = std::make_unique<ActionMenu>();
    menu->AddItem("Use an item", 1);
    menu->AddItem("Look at it", 1);
    data.menus.push_back(std::move(menu));
    auto saveMenu = std::make_unique<ActionMenu>();
    saveMenu->AddItem("Save the game", 1);
    data.menus.push_back(std::move(saveMenu));

    const int parts = (level - 1) % 3 + 1;
    for (int p = 0; p < parts; ++p) {
        LevelPartData part;
        part.background = kRoomPictures[p];
        part.walls.assign(std::begin(kWalls), std::end(kWalls));
        // A later part begins with the spot the previous part's pad leads to.
        if (p > 0) {
            auto arrival = std::make_unique<TeleportDest>();
            SetBase(*arrival, kArrivalRect, "tele_dest.png");
            part.actors.push_back(std::move(arrival));
        }
        if (p == 0) {
            part.actors.push_back(MakeItem(150, "Key", "A small iron key", "item_key.png"));
            part.actors.push_back(MakeChest());
        }
        if (p == parts - 1)
            part.actors.push_back(MakeItem(460, "Milk", "A bottle of milk", "item_milk.png"));
        if (p == 1)
            part.actors.push_back(MakeItem(220, "Coin", "An old coin", "item_coin.png"));
        auto pad = MakePad();
        // The pad leads to the next part's first actor; the last part's pad ends the level.
        if (p + 1 < parts)
            pad->AddTarget(p + 2, 1);
        part.actors.push_back(std::move(pad));
        // Last in the first part, so no other actor's number moves.
        if (p == 0)
            part.actors.push_back(MakeSavePoint());
        data.parts.push_back(std::move(part));
    }
    AddSetUpRooms(level, data);
    AddOperateObjects(level, data);
    AddPlatformObjects(level, data);
    AddDoorObjects(level, data);
    AddDangerObjects(level, data);
    AddHoleObjects(level, data);
    AddSetUpPlaces(level, data);
    return data;
}

LevelPartData SampleRoomPart(int index) {
    LevelPartData part;
    part.background = kRoomPictures[index % 3];
    part.walls.assign(std::begin(kWalls), std::end(kWalls));
    auto arrival = std::make_unique<TeleportDest>();
    SetBase(*arrival, kArrivalRect, "tele_dest.png");
    part.actors.push_back(std::move(arrival));
    part.actors.push_back(MakePad());
    return part;
}

std::vector<SampleFile> SampleLevelPictures() {
    std::vector<SampleFile> files;
    for (int i = 0; i < 3; ++i)
        AddPicture(files, kRoomPictures[i], Room(i));
    AddPicture(files, "tele_pad.png", Sheet(5, 3, 15, 0x80E0FF));
    AddPicture(files, "tele_dest.png", Sheet(6, 5, 30, 0xFFF080));
    AddPicture(files, "item_key.png", SampleCanvas::KeyedBox(20, 20, 0xE0C040, "K"));
    AddPicture(files, "item_milk.png", SampleCanvas::KeyedBox(20, 20, 0xF8F8F8, "M"));
    AddPicture(files, "item_coin.png", SampleCanvas::KeyedBox(20, 20, 0xC08040, "C"));
    // Closed on the left, open on the right; white is the chest's colour key.
    // A clear margin each side: he uses it once he steps into its rectangle,
    // and stands there beside it, not in it.
    SampleCanvas chest(80, 40, kPaper);
    chest.Fill(8, 8, 32, 40, 0x805020);
    chest.Fill(48, 16, 72, 40, 0x805020);
    chest.Fill(50, 2, 70, 14, 0x604010);
    AddPicture(files, "chest.png", chest);
    return files;
}

bool WriteSampleLevels(const std::string& dir) {
    for (int level = 1; level <= kLevels; ++level) {
        if (!WriteLevelFile(dir + LevelFileName(level), SampleLevel(level)))
            return false;
    }
    return true;
}

}  // namespace tavrel
