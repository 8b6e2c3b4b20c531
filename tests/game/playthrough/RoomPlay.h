#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "actors/Actor.h"
#include "engine/GameEngine.h"
#include "tools/lib/GameDriver.h"

namespace tavrel {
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
    for (Actor& a : engine.GetActors(part))
        if (T* found = As<T>(&a))
            return found;
    return nullptr;
}
// The first actor of the class in the hero's room, or null.
template <class T>
T* FindInRoom(GameDriver& game) {
    return FindInPart<T>(game.Engine(), game.Engine().GetLevelPart());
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
// (a wall right of the ladder) and steps right onto the walk.
bool ClimbOntoWalk(GameDriver& game, const Actor& ladder, int walkTop);
// Climbs down whatever he is on until he stands on the floor again.
bool ClimbBackDown(GameDriver& game);
// From a walk: back left onto the ladder he came up by, and down it.
bool WalkBackDown(GameDriver& game);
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
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (T* t = As<T>(&a))
            return t;
    return nullptr;
}

}  // namespace tavrel::test
