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
// Walks towards `ladder` until he stands wholly on it, the first place he can climb it.
bool WalkOnto(GameDriver& game, const Actor& ladder, int frames = 30 * 40);
// Climbs the ladder he stands on until the touch rules offer `actor`.
bool ClimbUpTo(GameDriver& game, const Actor& actor, int frames = 30 * 15);
// Climbs `ladder` until he stands on its top.
bool ClimbToTop(GameDriver& game, const Actor& ladder, int frames = 30 * 15);
// Climbs down `ladder` until he stands at its foot.
bool ClimbDown(GameDriver& game, const Actor& ladder, int frames = 30 * 15);
// With the inventory open to use an item: each of `names` in turn chosen and
// used, as long as the inventory stays open for the next.
void UseItems(GameDriver& game, std::initializer_list<std::string_view> names);

// The first object of class T in the room he stands in, or null.
template <class T>
T* FirstInRoom(GameDriver& game) {
    GameEngine& engine = game.Engine();
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (T* t = dynamic_cast<T*>(&a))
            return t;
    return nullptr;
}

}  // namespace tavrel::test
