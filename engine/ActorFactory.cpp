// Which class a type id makes. Ids whose class is not built yet make nothing,
// so a level or save holding one fails to load; each class joins here.
#include "engine/ActorFactory.h"

#include <array>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MovingHazard.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "actors/ToggleActor.h"
#include "objects/DelayedTrigger.h"
#include "objects/Lamps.h"
#include "objects/SafeCodePicture.h"
#include "objects/SavePoint.h"
#include "objects/Trigger.h"
#include "objects/TwoFrameObject.h"
#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/SignCoverPuzzle.h"
#include "puzzles/SportsPuzzle.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel {
namespace {

namespace at = ActorType;

// The ids a level file may hold: 1-12, 14-26, 28-31, 35, 38, 39, 42-47, 50,
// 53, 54, 57-61, 67 and 69.
constexpr std::array<bool, at::Last + 1> kLevelFileTypes = [] {
    std::array<bool, at::Last + 1> known{};
    for (int t = 1; t <= 12; ++t)
        known[t] = true;
    for (int t = 14; t <= 26; ++t)
        known[t] = true;
    for (int t = 28; t <= 31; ++t)
        known[t] = true;
    for (int t : {35, 38, 39})
        known[t] = true;
    for (int t = 42; t <= 47; ++t)
        known[t] = true;
    for (int t : {50, 53, 54})
        known[t] = true;
    for (int t = 57; t <= 61; ++t)
        known[t] = true;
    for (int t : {67, 69})
        known[t] = true;
    return known;
}();

// The classes both factories share: one class per id, or none yet.
std::unique_ptr<Actor> CreatePlain(int type) {
    switch (type) {
        case at::Item:
            return std::make_unique<Item>();
        case at::Teleport:
            return std::make_unique<Teleport>();
        case at::TeleportDest:
            return std::make_unique<TeleportDest>();
        case at::Hazard:
            return std::make_unique<Hazard>();
        case at::MovingHazard:
            return std::make_unique<MovingHazard>();
        case at::ActionActor:
            return std::make_unique<ActionActor>();
        case at::ItemHolder:
            return std::make_unique<ItemHolder>();
        case at::ToggleActor:
            return std::make_unique<ToggleActor>();
        case at::Trigger:
            return std::make_unique<Trigger>();
        case at::TwoFrameObject:
            return std::make_unique<TwoFrameObject>();
        case at::DelayedTrigger:
            return std::make_unique<DelayedTrigger>();
        case at::SavePoint:
            return std::make_unique<SavePoint>();
        case at::SafeCodePicture:
            return std::make_unique<SafeCodePicture>();
        default:
            return nullptr;
    }
}

// Type 53 in a saved game: the level variants by level, part and position.
std::unique_ptr<Actor> CreateSavedToggle(int level, int part, int position) {
    const bool variant = level == 13 || (level == 14 && (part == 0 || part == 2)) ||
                         (level == 15 && part == 3 && position > 37) ||
                         (level == 17 && part == 1) || (level == 18 && part == 2) ||
                         (level == 24 && part == 1) || (level == 23 && part == 1);
    // The variants (barrels, boxes, fires, vases, the cannon bow, the floor
    // explosion) join with their levels' objects.
    if (variant)
        return nullptr;
    return std::make_unique<ToggleActor>();
}

// Type 32 in a saved game: the puzzle windows, which stand in the save in the
// order the level's set-up made them; `n` counts the windows made so far
// where a level has more than one. Windows not built yet make nothing.
std::unique_ptr<Actor> CreateSavedPuzzle(int level, int& n) {
    switch (level) {
        case 5:
            if (n == 0) {
                n = 1;
                return std::make_unique<CubeNumbersPuzzle>();
            }
            return nullptr;  // the safe
        case 10:
            return std::make_unique<WordPuzzle>();
        case 15:
            return std::make_unique<SignCoverPuzzle>();
        case 20:
            if (n == 0) {
                n = 1;
                return std::make_unique<AstrologyPuzzle>();
            }
            return nullptr;  // the clock
        case 22:
            return std::make_unique<SportsPuzzle>();
        default:
            return nullptr;
    }
}

}  // namespace

bool IsLevelFileType(int type) {
    return type >= 0 && type <= at::Last && kLevelFileTypes[type];
}

std::unique_ptr<Actor> CreateLevelFileActor(int type) {
    if (!IsLevelFileType(type))
        return nullptr;
    // Hole, ItemHolder and ToggleActor stand for themselves here: their
    // variants come only from the set-ups and saved games.
    return CreatePlain(type);
}

std::unique_ptr<Actor> CreateSaveFileActor(int type, int level, int part, int position,
                                           int& puzzleCount) {
    switch (type) {
        case at::Player:
        case 27:
            return nullptr;
        case at::AssembleWindow:
            return CreateSavedPuzzle(level, puzzleCount);
        case at::ItemHolder:
            // Level 7's first part holds the magnet, a holder of its own.
            if (level == 7 && part == 0)
                return nullptr;
            return std::make_unique<ItemHolder>();
        case at::ToggleActor:
            return CreateSavedToggle(level, part, position);
        case at::Lamps:
            // Only the levels whose set-up makes lamps.
            if (level == 1 || level == 18 || level == 20 || level == 24)
                return std::make_unique<Lamps>();
            return nullptr;
        default:
            if (type < 0 || type > at::Last)
                return nullptr;
            return CreatePlain(type);
    }
}

}  // namespace tavrel
