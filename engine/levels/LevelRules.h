#pragma once

#include <optional>

#include "platform/Rect.h"

// What a level does differently in the engine: every test of a level number
// the play frame, the collisions, the touch and actor rules and the screens
// make is named here, so that one folder tells what level N changes. (The
// set-up rows, the ambient sounds and the save classes by level are this
// folder's tables; the objects keep their own per-level tables.)
namespace tavrel::level_rules {

inline constexpr int kLastLevel = 25;

// --- The play frame -------------------------------------------------------

// Level 16's second room: a chute that sends him sliding.
inline constexpr Rect kChute = {225, 293, 238, 295};
constexpr bool HasChute(int level, int part) {
    return level == 16 && part == 1;
}

// The last level's pads may have freed the entering effect's sheet it shares
// with the level before: the start loads it again.
constexpr bool ReloadsEnteringSheet(int level) {
    return level == kLastLevel;
}

// --- Collisions and support -------------------------------------------------

// In levels 4 and 21 the motor mover carries the hero on a surface of its own
// at a fixed height, whatever its picture's height: its rectangle with the top
// moved there. None in other levels, where the mover is plainly solid.
constexpr std::optional<Rect> MoverSurface(int level, const Rect& mover) {
    if (level != 4 && level != 21)
        return std::nullopt;
    return Rect{mover.left, level == 4 ? 266 : 138, mover.right, mover.bottom};
}

// Level 24's switch cube rolls a ball that meets other actors.
constexpr bool HasRollingBallCube(int level) {
    return level == 24;
}
// In level 5 an active ladder place does not hold him up.
constexpr bool ActivePlaceGivesNoSupport(int level) {
    return level == 5;
}
// In level 20 a push box landing on the motor mover sets it going.
constexpr bool PushBoxStartsMover(int level) {
    return level == 20;
}
// Levels 23 and 24: the types marked so hold actors up, and push boxes are pushed by them.
constexpr bool InLevels23And24(int level) {
    return level == 23 || level == 24;
}
// Level 19's first room: the types marked so press the switches they fall on.
constexpr bool PressesSwitchesInLevel19(int level, int part) {
    return level == 19 && part == 0;
}

// --- The touch rules -----------------------------------------------------------

// Level 19's door comes down on the head of a hero standing or walking under it.
constexpr bool DoorFallsOnHead(int level) {
    return level == 19;
}
// Level 9's carrier switches itself on when he hangs under it.
constexpr bool CarrierStartsWhenHung(int level) {
    return level == 9;
}
// These levels' toggles can be worked from one side only.
constexpr bool TogglesFromLeftOnly(int level) {
    return level == 13;
}
constexpr bool TogglesFromRightOnly(int level, int part) {
    return level == 19 && part == 0;
}
// The puzzle windows that lock doors stop him, solved or not: all of level 3's,
// and level 25's keypad door (its window is told by its picture).
constexpr bool PuzzlesLockDoors(int level) {
    return level == 3;
}
constexpr bool KeypadLocksDoor(int level) {
    return level == kLastLevel;
}
inline constexpr const char* kLockingKeypadPicture = "door_keyL.png";

// --- The actor pass -----------------------------------------------------------

// The castle room of the last level runs its marked types even while hidden.
constexpr bool RunsHiddenInCastle(int level, int part) {
    return level == kLastLevel && part == 2;
}
// The explosive of levels 18 and 25's first room is lit by a mouse (18) or
// the rolling ball (25).
constexpr bool HasLitExplosive(int level, int part) {
    return part == 0 && (level == 18 || level == kLastLevel);
}
constexpr bool ExplosiveLitByMouse(int level) {
    return level == 18;
}
// The last level's mouse touches an idle usable object it runs into.
constexpr bool MouseTouchesObjects(int level) {
    return level == kLastLevel;
}

// What an armed order lock opens: the (part, index) pairs, both 0-based,
// after a delay in levels 20 and 25, at once elsewhere.
struct GuardedObject {
    int part;
    int index;
};
struct OrderLockOpening {
    bool delayed;
    GuardedObject first;
    std::optional<GuardedObject> second;
};
constexpr OrderLockOpening OrderLockOpens(int level) {
    if (level == 20)
        return {true, {0, 43}, GuardedObject{0, 42}};
    if (level == kLastLevel)
        return {true, {5, 50}, std::nullopt};
    return {false, {1, 53}, std::nullopt};
}

// Which objects' pending activations the pass serves.
enum class PendingActivation { None, GolfBall, SwitchCube18, SwitchCube24 };
constexpr PendingActivation PendingActivationOf(int level) {
    switch (level) {
        case 22:
            return PendingActivation::GolfBall;
        case 18:
            return PendingActivation::SwitchCube18;
        case 24:
            return PendingActivation::SwitchCube24;
        default:
            return PendingActivation::None;
    }
}

// Where the car's ride leaves him: his bottom-left corner beside the parked
// car of level 22, or by the truck back at its place.
struct RideEnd {
    int x;
    int bottom;
};
constexpr RideEnd CarRideEnd(int level) {
    return level == 22 ? RideEnd{590, 343} : RideEnd{386, 394};
}

// --- The action menu, the inventory and the banners ---------------------------

// In the last level the car's ride also activates its targets.
constexpr bool RideActivatesTargets(int level) {
    return level == kLastLevel;
}
// Level 18's third room holds the vase places: one item completes a use, the
// place keeps its name and gives it back through its menu, and an emptied
// place passes its activation on.
constexpr bool HasVasePlaces(int level, int part) {
    return level == 18 && part == 2;
}
// Level 7's first room: the magnet gives its items through its menu.
constexpr bool HasMagnetHolder(int level, int part) {
    return level == 7 && part == 0;
}
// The banners of activated lamps and motor movers.
constexpr bool LampsHaveBanner(int level) {
    return level == 1 || level == 18 || level == 24;
}
constexpr const char* MoverBanner(int level) {
    return level == 8 ? "Drawbridge opened" : "Transporter activated";
}
constexpr bool MoverBannerShown(int level, int part) {
    return !(level == kLastLevel && part == 4);
}

}  // namespace tavrel::level_rules
