#pragma once

#include <cstdint>
#include <memory>

#include "engine/touch/TouchRules.h"

namespace tavrel {

class Actor;
struct PlayContext;

// Where a saved actor stands: the saved level, the 0-based part and the
// 0-based position in the part's list.
struct SavePlace {
    int level;
    int part;
    int position;
};

// The class a level file makes for the id.
using MakeActor = std::unique_ptr<Actor> (*)();
// The class a saved game makes for the id; `puzzleCount` is the load's count
// of puzzle windows, raised where the window rules say so.
using MakeSavedActor = std::unique_ptr<Actor> (*)(const SavePlace& at, int& puzzleCount);
// The engine's rule for the actor in the actor pass, before its update; 0
// ends the frame (the rule has asked for the exit where the state does).
using PassRule = int (*)(Actor& actor, PlayContext& play);

// What holds the hero up in the support probe, by the type of what he stands on.
enum class HeroSupport : uint8_t {
    None,
    OnTop,          // standing on its top
    Always,         // touching it at all
    Climb,          // on its top, and he may climb down it
    ClimbOrPlace,   // as Climb, but not while the level-5 ladder place is active
    Rope,           // no floor; he may climb it
    Board,          // on its top he rides it
    BoardAlways,    // touching it he rides it
    MotorMover,     // in levels 4 and 21 he rides its lower part, elsewhere it holds him on top
    HoleFloor,      // his bottom edge alone inside it: he stands on the hole (and it learns of him)
    GravelPile,     // the pile's foot in levels 7 and 16
    SwitchedOnTop,  // on its top while its switch state is 1
};

// What holds a falling object up, by the type of what it lands on.
enum class ActorSupport : uint8_t {
    None,
    OnTop,
    OnTopInLevels23And24,
    HoleFloor,   // its bottom edge alone inside it
    MotorMover,  // on its top; in level 20 a push box landing on it starts it
};

// Flags of a type.
namespace type_flag {
// The level file names a class for the id, built or not.
inline constexpr uint32_t kLevelFile = 1u << 0;
// The actor pass neither updates nor draws it while playing / while teleporting.
inline constexpr uint32_t kSkipInPlay = 1u << 1;
inline constexpr uint32_t kSkipInTeleport = 1u << 2;
// Updated while hidden in level 25, part index 2.
inline constexpr uint32_t kRunsHiddenInCastle = 1u << 3;
// Deleted after the pass once its hazard is no longer active.
inline constexpr uint32_t kSpentWhenInactive = 1u << 4;
// The support probe touches it before it holds him (with the frame timer).
inline constexpr uint32_t kTouchedBySupportProbe = 1u << 5;
// An unsupported hero riding it does not fall.
inline constexpr uint32_t kHoldsRider = 1u << 6;
// Landing on it never hurts.
inline constexpr uint32_t kSoftLanding = 1u << 7;
// Moving objects are pushed out of it.
inline constexpr uint32_t kPushesOut = 1u << 8;
// A push box is pushed out of it in levels 23 and 24.
inline constexpr uint32_t kPushesBoxInLevels23And24 = 1u << 9;
// Lying on a touch switch it presses it / does so in level 19, part index 0.
inline constexpr uint32_t kPressesSwitch = 1u << 10;
inline constexpr uint32_t kPressesSwitchInLevel19 = 1u << 11;
// Moved by the pass, it touches every object it meets.
inline constexpr uint32_t kTouchesWhatItMeets = 1u << 12;
// A touch switch: boxes and balls lying on it press it.
inline constexpr uint32_t kTouchSwitch = 1u << 13;
// Falling, it drops at 40 pixels a second instead of 60.
inline constexpr uint32_t kSlowFall = 1u << 14;
}  // namespace type_flag

// One row per type id; every rule the engine has for a type stands here. A
// new level-object class touches its own files (objects/<family>/, its kId
// included), its id's row here and its sample data (tools/lib/), and beyond
// them only:
// - a touch or pass rule that needs the engine's state, which the row names:
//   a function of engine/touch/ (declared in TouchRules.h) or of
//   ActorPassRules;
// - where a level's set-up builds it, that level's rows in
//   engine/levels/LevelSetUpTable.cpp, which name it as SetUpOf<T>;
// - where it shares an id: its ActorKind (actors/ActorType.h) and its choice
//   in the row's save rule (engine/levels/SavedClasses.cpp); a puzzle window,
//   all of id 32, also its level's row in engine/PuzzleRegistry.cpp.
// A null column means no class or no rule.
struct TypeRow {
    int type = -1;
    const char* name = "";          // the class the id names (the plain one where shared)
    MakeActor level = nullptr;      // the level-file factory's class
    MakeSavedActor save = nullptr;  // the save-file factory's class or rule
    TouchRule touch = nullptr;      // the hero's touch rule
    PassRule pass = nullptr;        // the actor-pass rule
    HeroSupport heroSupport = HeroSupport::None;     // in the hero's support probe
    ActorSupport actorSupport = ActorSupport::None;  // under a falling object
    uint32_t flags = 0;                              // type_flag
};

// The row of a type id; ids outside 0..78 get an empty row.
const TypeRow& TypeRowFor(int type);

inline bool HasTypeFlag(int type, uint32_t flag) {
    return (TypeRowFor(type).flags & flag) != 0;
}

}  // namespace tavrel
