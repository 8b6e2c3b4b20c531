#include "tools/lib/SampleDoorLevels.h"

#include <memory>
#include <string>

#include "objects/climbing/Ladder.h"
#include "objects/climbing/Rope.h"
#include "objects/doors/Barrier.h"
#include "objects/doors/Door.h"
#include "objects/doors/DoorEx.h"
#include "objects/switches/Trigger.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SampleRoomPicture.h"
#include "tools/lib/SampleSetUpWays.h"

namespace tavrel {
namespace {

constexpr int kFloorTop = 440;
// Level 2's second room: the ladder stands right of the ledge and reaches
// above it; the rope hangs from above its left end down to the floor.
constexpr int kClimbLevel = 2;
constexpr int kClimbPart = 1;
constexpr Rect kLadder{392, 290, 420, kFloorTop};
// It ends above the coin lying at its foot; a hero sliding down reaches the
// floor while he still holds it.
constexpr Rect kRope{234, 290, 240, kFloorTop - 22};
// A floor switch well ahead of its door, so a walking hero finds it open.
constexpr Rect kSwitch{430, kFloorTop - 6, 450, kFloorTop};
constexpr Rect kDoor{520, kFloorTop - 90, 540, kFloorTop};
// Level 19's door and switch sit between the milk and the pad.
constexpr Rect kLevel19Switch{485, kFloorTop - 6, 505, kFloorTop};
constexpr Rect kLevel19Door{530, kFloorTop - 90, 550, kFloorTop};
// Level 23's switch stands where its door waits 2 s before it opens.
constexpr Rect kLevel23Switch{204, kFloorTop - 6, 224, kFloorTop + 6};
constexpr Rect kLevel23Rope{480, 327, 486, 424};
constexpr Rect kBarrier{520, kFloorTop - 60, 532, kFloorTop};

constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kRoomColour = 0x507030;  // the second room's
constexpr uint32_t kLight = 0xF0F0E0;

void Place(Actor& actor, const Rect& r, const char* picture = "") {
    actor.SetRect(r.left, r.top, r.right, r.bottom);
    actor.SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    actor.SetBitmapName(picture);
}

// 1-based position the next actor appended to `part` will have.
int NextPosition(const LevelPartData& part) {
    return static_cast<int>(part.actors.size()) + 1;
}

// Every switch is as wide as the plate's halves.
static_assert(kLevel19Switch.Width() == kSwitch.Width() &&
              kLevel23Switch.Width() == kSwitch.Width());

// A switch without a menu: stepping on it activates the actor appended after it.
std::unique_ptr<Trigger> FloorSwitch(const Rect& r, int partNumber, const LevelPartData& part) {
    auto plate = std::make_unique<Trigger>();
    Place(*plate, r, "switch_plate.png");
    plate->SetSound1Name("click.wav");
    plate->AddTarget(partNumber, NextPosition(part) + 1);
    return plate;
}

template <class D>
std::unique_ptr<D> SlidingDoorOf(const Rect& r, const char* picture) {
    auto door = std::make_unique<D>();
    Place(*door, r, picture);
    door->SetSound1Name("door_move.wav");
    door->SetSound2Name("door_stop.wav");
    return door;
}

// A switch and, right after it, the door or barrier it opens.
void AddSwitched(LevelPartData& part, int partIndex, const Rect& plate,
                 std::unique_ptr<Actor> opened) {
    part.actors.push_back(FloorSwitch(plate, partIndex + 1, part));
    part.actors.push_back(std::move(opened));
}

}  // namespace

void AddDoorObjects(int level, LevelData& data) {
    switch (level) {
        case kClimbLevel: {
            if (data.parts.size() <= kClimbPart)
                return;
            LevelPartData& part = data.parts[kClimbPart];
            part.background = "room_climb.jpg";
            auto ladder = std::make_unique<Ladder>();
            Place(*ladder, kLadder);
            part.actors.push_back(std::move(ladder));
            auto rope = std::make_unique<Rope>();
            Place(*rope, kRope, "rope.png");
            part.actors.push_back(std::move(rope));
            AddSwitched(part, kClimbPart, kSwitch, SlidingDoorOf<Door>(kDoor, "door_gate.png"));
            break;
        }
        case 14: {
            if (data.parts.size() < 2)
                return;
            auto barrier = std::make_unique<Barrier>();
            Place(*barrier, kBarrier, "barrier.png");
            barrier->SetSound1Name("click.wav");
            AddSwitched(data.parts[1], 1, kSwitch, std::move(barrier));
            break;
        }
        case 19: {
            auto door = SlidingDoorOf<DoorEx>(kLevel19Door, "door_ex.png");
            // Closed, its bottom edge stands on the floor.
            door->SetRange(kLevel19Door.top, kLevel19Door.bottom);
            AddSwitched(data.parts[0], 0, kLevel19Switch, std::move(door));
            break;
        }
        case 23: {
            LevelPartData& part = data.parts[0];
            AddSwitched(part, 0, kLevel23Switch, SlidingDoorOf<Door>(kDoor, "door_gate.png"));
            auto rope = std::make_unique<Rope>();
            Place(*rope, kLevel23Rope, "rope.png");
            part.actors.push_back(std::move(rope));
            break;
        }
        default:
            break;
    }
}

void AddDoorLevelPictures(std::vector<SampleFile>& files) {
    // Off on the left, pressed and lit on the right; white is a trigger's key.
    SampleCanvas plate(2 * kSwitch.Width(), kSwitch.Height(), kPaper);
    plate.Fill(0, 0, kSwitch.Width(), kSwitch.Height(), 0xC0A000);
    plate.Fill(kSwitch.Width(), 3, 2 * kSwitch.Width(), kSwitch.Height(), 0xFFE040);
    AddPicture(files, "switch_plate.png", plate);

    // With the ladder up to the set-up's pedestals beside its own, and their mark.
    const LevelData level = SampleLevel(kClimbLevel);
    const LevelPartData& part = level.parts[kClimbPart];
    SampleCanvas room = SampleRoomPicture(part.walls, LaddersOf(part), kRoomColour, "ROOM 2");
    DrawSetUpMarks(kClimbLevel, kClimbPart + 1, room);
    AddPicture(files, "room_climb.jpg", room);
}

}  // namespace tavrel
