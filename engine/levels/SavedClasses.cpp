// The save's classes by level: the ids whose class depends on where it stands.
#include "engine/levels/SavedClasses.h"

#include "actors/AssembleWindow.h"
#include "actors/ItemHolder.h"
#include "actors/ToggleActor.h"
#include "engine/PuzzleRegistry.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/RopeLadder.h"
#include "objects/explosions/ExplosiveBarrel.h"
#include "objects/explosions/FloorExplosion.h"
#include "objects/explosions/OilBarrel.h"
#include "objects/explosions/TNTBoxes.h"
#include "objects/fire/ExtinguishableFire.h"
#include "objects/holders/Magnet.h"
#include "objects/holes/GravelHole.h"
#include "objects/holes/Hole.h"
#include "objects/machines/CannonBow.h"
#include "objects/machines/Vases.h"
#include "objects/switches/Lamps.h"
#include "objects/switches/SwitchCubeLevel18.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/switches/SwitchCubeLevel5.h"
#include "objects/water/FallingWater.h"
#include "objects/water/Waterfall.h"

namespace tavrel {

// Level 5 makes a GravelHole, any other level a Hole.
std::unique_ptr<Actor> SavedHole(const SavePlace& at, int&) {
    if (at.level == 5)
        return std::make_unique<GravelHole>();
    return std::make_unique<Hole>();
}

// Only the levels whose set-up makes lamps.
std::unique_ptr<Actor> SavedLamps(const SavePlace& at, int&) {
    if (at.level == 1 || at.level == 18 || at.level == 20 || at.level == 24)
        return std::make_unique<Lamps>();
    return nullptr;
}

// The puzzle windows stand in the save in the order the level's set-up made them.
std::unique_ptr<Actor> SavedPuzzle(const SavePlace& at, int& puzzleCount) {
    return MakePuzzleWindow(at.level, puzzleCount);
}

// Levels 5, 18 and 24 make their own cubes, any other level none.
std::unique_ptr<Actor> SavedSwitchCube(const SavePlace& at, int&) {
    switch (at.level) {
        case 5:
            return std::make_unique<SwitchCubeLevel5>();
        case 18:
            return std::make_unique<SwitchCubeLevel18>();
        case 24:
            return std::make_unique<SwitchCubeLevel24>();
        default:
            return nullptr;
    }
}

// Levels 5 and 24 make a LadderPlace, any other level a RopeLadder.
std::unique_ptr<Actor> SavedLadderPlace(const SavePlace& at, int&) {
    if (at.level == 5 || at.level == 24)
        return std::make_unique<LadderPlace>();
    return std::make_unique<RopeLadder>();
}

// Level 7's first part holds the magnet, a holder of its own.
std::unique_ptr<Actor> SavedHolder(const SavePlace& at, int&) {
    if (at.level == 7 && at.part == 0)
        return std::make_unique<Magnet>();
    return std::make_unique<ItemHolder>();
}

// Type 53: the level variants by level, part and position, first match.
std::unique_ptr<Actor> SavedToggle(const SavePlace& at, int&) {
    const int level = at.level, part = at.part;
    if (level == 13)
        return std::make_unique<ExplosiveBarrel>();
    if (level == 14 && part == 0)
        return std::make_unique<TNTBoxes>();
    if (level == 14 && part == 2)
        return std::make_unique<ExtinguishableFire>();
    if (level == 15 && part == 3 && at.position > 37)
        return std::make_unique<OilBarrel>();
    if (level == 17 && part == 1)
        return std::make_unique<ExtinguishableFire>();
    if (level == 18 && part == 2)
        return std::make_unique<Vases>();
    if (level == 24 && part == 1)
        return std::make_unique<CannonBow>();
    if (level == 23 && part == 1)
        return std::make_unique<FloorExplosion>();
    return std::make_unique<ToggleActor>();
}

// Level 17 makes a Waterfall, level 23 a FallingWater, any other level none.
std::unique_ptr<Actor> SavedWaterfall(const SavePlace& at, int&) {
    if (at.level == 17)
        return std::make_unique<Waterfall>();
    if (at.level == 23)
        return std::make_unique<FallingWater>();
    return nullptr;
}

}  // namespace tavrel
