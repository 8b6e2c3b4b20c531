#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>

#include "platform/Rect.h"

namespace tavrel {

class Actor;
class GraphicsEngine;
class SoundEngine;

// What the set-up needs of a class: how one is made and its own steps.
// SetUpOf<T> (SetUpOf.h) fills it from the class itself.
struct SetUpClass {
    const char* name = "";
    // A new object; a puzzle window comes from the puzzle registry by the
    // count of windows the level's set-up has made so far.
    std::unique_ptr<Actor> (*make)(int level, int& windows) = nullptr;
    // The variant setter, before the object's own set-up; null: none.
    int (*vary)(Actor& object, int variant) = nullptr;
    // The class's own set-up with reload 0 (and the engines it takes).
    int (*setUp)(Actor& object, GraphicsEngine* gfx, SoundEngine* sfx) = nullptr;
    // A puzzle window: made through the registry.
    bool window = false;
};

// How a set-up object finds its action menu.
enum class SetUpMenu : uint8_t {
    None,    // it gets none
    OwnId,   // the menu its own menu id numbers (from 1)
    Number,  // the menu at the row's number, whatever its menu id
};

// A target added after the object's own set-up, both numbers from 1.
struct SetUpTarget {
    // The object's own place in the part once it is appended.
    static constexpr int kOwnPosition = -1;
    int part = 0;  // 0: no target
    int actor = 0;
};

inline constexpr int kNoVariant = -1;
inline constexpr int kNoLevel = 0;

// One object a level's set-up builds, in creation order. Rows of one level
// with the same group above 0 are built together: all are made, then each
// step runs for all of them before the next, and they are appended in order.
struct SetUpRow {
    int level = 0;
    int number = 0;  // the object's number within its level's set-up, from 1
    const SetUpClass* type = nullptr;
    int levelSet = kNoLevel;  // the level given with Actor::SetLevel; 0: none
    int variant = kNoVariant;
    SetUpMenu menu = SetUpMenu::None;
    int menuNumber = 0;          // for SetUpMenu::Number
    std::optional<Rect> rect{};  // set after the own set-up
    SetUpTarget target{};
    const char* item = nullptr;  // an accepted item; null: none
    int part = 1;                // the level part it is appended to, from 1
    int group = 0;
    // Game log lines; null writes nothing.
    const char* outOfMemory = nullptr;
    const char* setUpFailed = nullptr;
    const char* menuMissing = nullptr;
    const char* appendFailed = nullptr;
};

// How the play frame uses a level's ambient sounds.
enum class AmbientMode : uint8_t {
    Loop,            // sound 0 loops whenever it is not playing
    Once,            // sound 0 once every so often
    OnceOneOfThree,  // a random one of the three once every so often
};

struct AmbientRow {
    int level = 0;
    std::array<const char*, 3> sounds{};  // null: none
    AmbientMode mode = AmbientMode::Loop;
    const char* loadFailed = nullptr;  // game log line when a sound fails; null: none
};

// Every level's set-up objects, levels in order and each in creation order.
std::span<const SetUpRow> SetUpRows();
// The rows of one level (empty for the levels without a set-up).
std::span<const SetUpRow> SetUpRowsOf(int level);
// A level's ambient sounds; null for the levels without any.
const AmbientRow* AmbientFor(int level);
std::span<const AmbientRow> AmbientRows();

}  // namespace tavrel
