#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>

#include <gtest/gtest.h>

#include "actors/Actor.h"
#include "engine/GameEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"

namespace tavrel {
class Car;
class Ladder;
class SwapPuzzle;
}  // namespace tavrel

namespace tavrel::test {

// What the whole-game play does in one room of the sample game before it walks
// on to the room's pad: where the level is closed by a puzzle, a machine, a
// holder or a fire, this is where the play opens it, as a player would, with
// the keys and the mouse. It starts as the hero stands in the room.
struct RoomPlay {
    int level;
    int part;  // 0-based, as GameEngine::GetLevelPart
    void (*play)(GameDriver& game);
};

// The row of a room, or null where the play only walks through.
const RoomPlay* FindRoomPlay(int level, int part);

// Holds Right until `done` holds or play gives way to another state; false
// when neither came within `frames`.
bool WalkRightUntil(GameDriver& game, const std::function<bool()>& done, int frames = 30 * 40);
// Walks right until the touch rules offer `actor` and he stands still by it.
bool WalkRightTo(GameDriver& game, const Actor& actor, int frames = 30 * 40);
// With an object offered: the action key, then entry `entry` (0-based) of its
// menu chosen with the arrow keys and Return.
void ChooseMenuEntry(GameDriver& game, int entry);
// A click in the middle of the mouse hot spot `spot` of the open window.
void ClickHotSpot(GameDriver& game, int spot);
// With a swap puzzle's window open: each piece picked and put on its home
// place, then OK; the window closes solved.
void SolveSwapPuzzle(GameDriver& game, const SwapPuzzle& puzzle);
// Walks left until the touch rules offer `actor` and he stands still by it.
bool WalkLeftTo(GameDriver& game, const Actor& actor, int frames = 30 * 20);
// With an object offered: its menu's first entry ("Use an item"), then the
// carried item named `name` picked in the inventory and used on it.
void UseCarriedItem(GameDriver& game, std::string_view name);
// Holds `key` until `done` holds or play gives way to another state; false
// when `done` did not come within `frames`.
bool HoldKeyUntil(GameDriver& game, int key, const std::function<bool()>& done, int frames);
// Climbs the ladder he stands in up to its top, where he stands (a frame more).
void ClimbToTop(GameDriver& game, const Actor& ladder);
// Climbs down the ladder he is on until he stands at its foot.
void ClimbDown(GameDriver& game, const Actor& ladder);
// Walks right onto `ladder` and climbs to its top, where the touch rules
// offer `object`.
void ClimbUpLadderTo(GameDriver& game, const Actor& ladder, const Actor& object);
// Steps until the door at the 1-based `actor` of the 0-based `part` is open.
void WaitForDoor(GameDriver& game, int part, int actor);

// The first actor of the class in the 0-based `part`, or null.
template <class T>
T* FindInPart(GameEngine& engine, int part) {
    for (Actor& a : engine.Level().actors[part])
        if (T* found = As<T>(&a))
            return found;
    return nullptr;
}
// The first actor of the class in the hero's room, or null.
template <class T>
T* FindInRoom(GameDriver& game) {
    return FindInPart<T>(game.Engine(), game.Engine().Level().part);
}
// With the inventory opened by a menu's "Use an item": the carried item named
// `name` picked and used.
void UseItemFromInventory(GameDriver& game, std::string_view name);
// On a ladder as a menu, the inventory or a window gives him back: Up at
// once, or he lets go of it and falls.
void HoldOnToLadder(GameDriver& game);
// With an object offered: the action key, then Down until entry `entry`
// (0-based) is selected, past the entries that are off, and Return.
void ChooseEnabledMenuEntry(GameDriver& game, int entry);

// Walks right onto the ladder standing below `object` and climbs it until the
// touch rules offer the object; false when he never got there.
bool ClimbTo(GameDriver& game, const Actor& object);
// Walks right onto `ladder`, climbs it above the walk whose top is `walkTop`
// (a wall on the side of the arrow key `side`) and steps onto the walk.
bool ClimbOntoWalk(GameDriver& game, const Actor& ladder, int walkTop, int side = DIK_RIGHT);
// Climbs down whatever he is on until he stands on the floor again.
bool ClimbBackDown(GameDriver& game);
// From a walk: back onto the ladder he came up by, on the side of the arrow
// key `side`, and down it.
bool WalkBackDown(GameDriver& game, int side = DIK_LEFT);
// In the open window: presses the button at (x, y), moves the mouse by
// (dx, dy) while it is held, and lets it go.
void DragInWindow(GameDriver& game, int x, int y, int dx, int dy);

// Walks towards `ladder` until he stands wholly on it, the first place he can climb it.
bool WalkOnto(GameDriver& game, const Actor& ladder, int frames = 30 * 40);
// Climbs the ladder he stands on until the touch rules offer `actor`.
bool ClimbUpTo(GameDriver& game, const Actor& actor, int frames = 30 * 15);
// With the inventory open to use an item: each of `names` in turn chosen and
// used, as long as the inventory stays open for the next.
void UseItems(GameDriver& game, std::initializer_list<std::string_view> names);

// The first object of class T in the room he stands in, or null.
template <class T>
T* FirstInRoom(GameDriver& game) {
    GameEngine& engine = game.Engine();
    for (Actor& a : engine.Level().actors[engine.Level().part])
        if (T* t = As<T>(&a))
            return t;
    return nullptr;
}

// With a window's object offered: its menu's first entry, and the window is open.
void OpenWindow(GameDriver& game);
// Whether he carries an item named `name`.
bool Carries(GameEngine& engine, std::string_view name);
// The ladder of the room he stands in whose left edge is at x `left`, or null.
const Ladder* LadderAt(GameEngine& engine, int left);
// The ladder at x `left` (see LadderAt), walked onto and climbed until
// `object` is offered.
void ClimbLadderTo(GameDriver& game, int left, const Actor& object);
// The room's first ladder, walked onto and climbed until `object` is
// offered; the ladder, or null when he did not get there.
const Ladder* ClimbRoomLadderTo(GameDriver& game, const Actor& object);
// Up `ladder` onto the walk whose top is `walkTop`, right of it, and along it
// to `object`, which is offered.
bool ClimbWalkTo(GameDriver& game, const Actor& ladder, int walkTop, const Actor& object);
// In an open keypad window: the digits of `code` (digit d is hot spot d + 2),
// then OK.
void TypeCode(GameDriver& game, std::span<const int> code);
// With a car or truck offered: repaired with the two carried items `first`
// and `second`, then driven until its drive ends.
void RepairAndDrive(GameDriver& game, const Car& car, std::string_view first,
                    std::string_view second);

// The first swap puzzle of class T in the room: walked to, opened, solved.
template <class T>
void SolveOnHisWay(GameDriver& game) {
    T* window = FirstInRoom<T>(game);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *window));
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    SolveSwapPuzzle(game, *window);
    EXPECT_EQ(window->IsActive(), 0);
}

}  // namespace tavrel::test
