// The per-level set-ups as data: every object a level builds in code after its
// file is read, in creation order, and every level's ambient sounds.
//
// Columns of a set-up row (see SetUpRow):
//   level, number  the level and the object's number in its set-up
//   type           the class, SetUpOf<T>; a puzzle window is the one the puzzle
//                  registry makes, which must be T
//   levelSet       the level given with Actor::SetLevel (kNoLevel: none)
//   variant        the class's variant setter's value, before its own set-up
//   menu           none, its own menu id, or a fixed menu number
//   rect, target, item   further settings, after its own set-up
//   part           the level part (from 1) it is appended to
//   group          rows built together
//   messages       out of memory, own set-up failed, menu missing, append failed
#include "engine/levels/LevelSetUpTable.h"

#include <algorithm>

#include "engine/levels/SetUpOf.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/MetalBridge.h"
#include "objects/climbing/RopeLadder.h"
#include "objects/creatures/Bird.h"
#include "objects/doors/DoorExplosion.h"
#include "objects/doors/SlidingDoor.h"
#include "objects/explosions/BigPig.h"
#include "objects/explosions/ExplosiveBarrel.h"
#include "objects/explosions/FloorExplosion.h"
#include "objects/explosions/OilBarrel.h"
#include "objects/explosions/TNTBoxes.h"
#include "objects/fire/ExtinguishableFire.h"
#include "objects/fire/Fire.h"
#include "objects/fire/MeltingIce.h"
#include "objects/holders/Cross.h"
#include "objects/holders/HangingBell.h"
#include "objects/holders/Magnet.h"
#include "objects/holders/RiflePlace.h"
#include "objects/holders/Shop.h"
#include "objects/holes/GravelHole.h"
#include "objects/holes/GravelPile.h"
#include "objects/machines/CannonBow.h"
#include "objects/machines/Car.h"
#include "objects/machines/GolfBall.h"
#include "objects/machines/Gun.h"
#include "objects/machines/HeavyBall.h"
#include "objects/machines/MagnetChain.h"
#include "objects/machines/Vases.h"
#include "objects/machines/Ventilator.h"
#include "objects/movers/BigBall.h"
#include "objects/projectiles/BowShot.h"
#include "objects/switches/Lamps.h"
#include "objects/switches/LightSwitches.h"
#include "objects/switches/OrderLock.h"
#include "objects/switches/SwitchCubeLevel18.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/switches/SwitchCubeLevel5.h"
#include "objects/water/FallingWater.h"
#include "objects/water/GasClouds.h"
#include "objects/water/Water.h"
#include "objects/water/Waterfall.h"
#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/ClockPuzzle.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "puzzles/ComputerPuzzle.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/FlagsPuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"
#include "puzzles/HoroscopePuzzle.h"
#include "puzzles/MathPuzzle.h"
#include "puzzles/MysticStonesPuzzle.h"
#include "puzzles/PortraitPuzzle.h"
#include "puzzles/SafePuzzle.h"
#include "puzzles/SignCoverPuzzle.h"
#include "puzzles/SportsPuzzle.h"
#include "puzzles/TrophyPuzzle.h"
#include "puzzles/TurnedTilesPuzzle.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel {
namespace {

// The game log's lines, typos and all.
constexpr const char* kOutOfMemoryCap = "Out of Memory.\n";  // levels 2 to 8
// Differs from the constant above only in the small m, and level 8 uses both: its puzzle row the
// capital form, its water row this one. The text goes to the log as it stands, so merging the two
// would change what is written. Rows whose line is spelled in yet another way carry their own
// literal, such as level 5's safe, level 22's first golf ball and level 25's second safe; swapping
// those for a constant changes their line too.
constexpr const char* kOutOfMemory = "Out of memory.\n";     // level 8's water, levels 9 to 25
// Shared by most rows that ask for a menu; levels 2, 3 and 4 also have rows with a wording of
// their own. A row whose menu stays None leaves menuMissing null, which writes nothing, so a new
// row needs this line only together with OwnId or Number.
constexpr const char* kMenuNotFound = "Menu not found.\n";

using enum SetUpMenu;
// Short name for the marker -1, used where a row's target is the object itself, whose place in the
// part is not known while the table is written. Real actor numbers count from 1, so -1 cannot be
// mistaken for one. In level 1 the MetalBridge has target {1, kOwn} and part 1: were it appended
// as the 54th actor of part 1, the target would stand for {1, 54}.
constexpr int kOwn = SetUpTarget::kOwnPosition;

// clang-format off
constexpr SetUpRow kRows[] = {
    // level 1
    {.level = 1, .number = 1, .type = &SetUpOf<Lamps>, .part = 1,
     .outOfMemory = "pActor is NULL. Out of Memory!\n", .setUpFailed = "Actor SetUp failed.\n",
     .appendFailed = "Can't add Node.\n"},
    {.level = 1, .number = 2, .type = &SetUpOf<MetalBridge>, .menu = OwnId, .target = {1, kOwn},
     .item = "MetalBridge", .part = 1,
     .outOfMemory = "pActor is NULL. Out of memory.\n", .setUpFailed = "pActor SetUp failed.\n",
     .menuMissing = kMenuNotFound, .appendFailed = "Can't add Node.\n"},
    // level 2
    {.level = 2, .number = 1, .type = &SetUpOf<TrophyPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = "pMenu NULL.\n"},
    {.level = 2, .number = 2, .type = &SetUpOf<Fire>, .rect = Rect{85, 123, 119, 177}, .part = 1,
     .outOfMemory = "Out of Memory\n"},
    // level 3
    {.level = 3, .number = 1, .type = &SetUpOf<CodedDoorPuzzle>, .levelSet = 3, .menu = OwnId,
     .part = 1, .outOfMemory = kOutOfMemoryCap, .menuMissing = "pMenu NULL.\n"},
    {.level = 3, .number = 2, .type = &SetUpOf<RotatePiecesPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    // level 4
    {.level = 4, .number = 1, .type = &SetUpOf<MysticStonesPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = "Menu no found.\n"},
    {.level = 4, .number = 2, .type = &SetUpOf<DoorExplosion>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 4, .number = 3, .type = &SetUpOf<GasClouds>, .menu = Number, .menuNumber = 5,
     .part = 1, .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    // level 5
    {.level = 5, .number = 1, .type = &SetUpOf<CubeNumbersPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 5, .number = 2, .type = &SetUpOf<SwitchCubeLevel5>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 5, .number = 3, .type = &SetUpOf<GravelHole>, .part = 1,
     .outOfMemory = kOutOfMemoryCap},
    {.level = 5, .number = 4, .type = &SetUpOf<LadderPlace>, .levelSet = 5, .menu = OwnId,
     .part = 1, .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 5, .number = 5, .type = &SetUpOf<SafePuzzle>, .levelSet = 5, .menu = OwnId, .part = 2,
     .outOfMemory = "Ou tof Memory.\n", .menuMissing = kMenuNotFound},
    // level 7
    {.level = 7, .number = 1, .type = &SetUpOf<RopeLadder>, .part = 1,
     .outOfMemory = kOutOfMemoryCap},
    {.level = 7, .number = 2, .type = &SetUpOf<GravelPile>, .levelSet = 7, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 7, .number = 3, .type = &SetUpOf<Magnet>, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    // level 8
    {.level = 8, .number = 1, .type = &SetUpOf<FlagsPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 8, .number = 2, .type = &SetUpOf<Water>, .part = 1,
     .outOfMemory = kOutOfMemory},
    // level 9
    {.level = 9, .number = 1, .type = &SetUpOf<BigBall>, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 10
    {.level = 10, .number = 1, .type = &SetUpOf<WordPuzzle>, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 10, .number = 2, .type = &SetUpOf<LightSwitches>, .part = 3,
     .outOfMemory = kOutOfMemory},
    {.level = 10, .number = 3, .type = &SetUpOf<SlidingDoor>, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 10, .number = 4, .type = &SetUpOf<Gun>, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 10, .number = 5, .type = &SetUpOf<MeltingIce>, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 12
    {.level = 12, .number = 1, .type = &SetUpOf<HoroscopePuzzle>, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 12, .number = 2, .type = &SetUpOf<RiflePlace>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 13
    {.level = 13, .number = 1, .type = &SetUpOf<Cross>, .levelSet = 13, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 13, .number = 2, .type = &SetUpOf<HangingBell>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 13, .number = 3, .type = &SetUpOf<ExplosiveBarrel>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 14
    {.level = 14, .number = 1, .type = &SetUpOf<TNTBoxes>, .levelSet = 14, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 14, .number = 2, .type = &SetUpOf<BowShot>, .levelSet = 14, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 14, .number = 3, .type = &SetUpOf<ExtinguishableFire>, .levelSet = 14, .menu = OwnId,
     .part = 3, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 15
    {.level = 15, .number = 1, .type = &SetUpOf<OilBarrel>, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 15, .number = 2, .type = &SetUpOf<SignCoverPuzzle>, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 16
    {.level = 16, .number = 1, .type = &SetUpOf<GravelPile>, .levelSet = 16, .menu = OwnId,
     .part = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 16, .number = 2, .type = &SetUpOf<BigPig>, .levelSet = 16, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 17
    {.level = 17, .number = 1, .type = &SetUpOf<ExtinguishableFire>, .levelSet = 17, .menu = OwnId,
     .part = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 17, .number = 2, .type = &SetUpOf<Waterfall>, .levelSet = 17, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 18
    {.level = 18, .number = 1, .type = &SetUpOf<SwitchCubeLevel18>, .levelSet = 18, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 18, .number = 2, .type = &SetUpOf<Lamps>, .levelSet = 18, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 18, .number = 3, .type = &SetUpOf<Lamps>, .levelSet = 18, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 18, .number = 4, .type = &SetUpOf<Vases>, .levelSet = 18, .part = 3,
     .outOfMemory = kOutOfMemory},
    // level 20: the bow shots (group 1) and the clocks (group 2) are built together
    {.level = 20, .number = 1, .type = &SetUpOf<BowShot>, .levelSet = 20, .menu = OwnId,
     .rect = Rect{183, 208, 190, 225}, .target = {1, 10}, .part = 1, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 2, .type = &SetUpOf<BowShot>, .levelSet = 20, .menu = OwnId,
     .rect = Rect{235, 208, 242, 225}, .target = {1, 11}, .part = 1, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 3, .type = &SetUpOf<BowShot>, .levelSet = 20, .menu = OwnId,
     .rect = Rect{286, 208, 293, 225}, .target = {1, 12}, .part = 1, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 4, .type = &SetUpOf<OrderLock>, .levelSet = 20, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 20, .number = 5, .type = &SetUpOf<AstrologyPuzzle>, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 6, .type = &SetUpOf<ClockPuzzle, &ClockPuzzle::SetClockIndex>,
     .variant = 0, .menu = OwnId, .part = 3, .group = 2, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 20, .number = 7, .type = &SetUpOf<ClockPuzzle, &ClockPuzzle::SetClockIndex>,
     .variant = 1, .menu = OwnId, .part = 3, .group = 2, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 20, .number = 8, .type = &SetUpOf<ClockPuzzle, &ClockPuzzle::SetClockIndex>,
     .variant = 2, .menu = OwnId, .part = 3, .group = 2, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 20, .number = 9, .type = &SetUpOf<Lamps>, .levelSet = 20, .part = 3,
     .outOfMemory = kOutOfMemory},
    // level 21
    {.level = 21, .number = 1, .type = &SetUpOf<Ventilator>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 21, .number = 2, .type = &SetUpOf<MathPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 21, .number = 3, .type = &SetUpOf<Bird>, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 22: golf ball variant 1 is the golf ball, 0 the toy
    {.level = 22, .number = 1, .type = &SetUpOf<MagnetChain>, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 22, .number = 2, .type = &SetUpOf<SportsPuzzle>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 22, .number = 3, .type = &SetUpOf<GolfBall, &GolfBall::SetVariant>, .variant = 1,
     .menu = OwnId, .part = 2, .outOfMemory = "Out of memory\n", .menuMissing = kMenuNotFound},
    {.level = 22, .number = 4, .type = &SetUpOf<GolfBall, &GolfBall::SetVariant>, .variant = 0,
     .menu = OwnId, .part = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 22, .number = 5, .type = &SetUpOf<Car>, .levelSet = 22, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 23
    {.level = 23, .number = 1, .type = &SetUpOf<FallingWater>, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 23, .number = 2, .type = &SetUpOf<FloorExplosion>, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 23, .number = 3, .type = &SetUpOf<PortraitPuzzle>, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 24
    {.level = 24, .number = 1, .type = &SetUpOf<Lamps>, .levelSet = 24, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 24, .number = 2, .type = &SetUpOf<CannonBow>, .levelSet = 24, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 24, .number = 3, .type = &SetUpOf<OrderLock>, .levelSet = 24, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 24, .number = 4, .type = &SetUpOf<BowShot>, .levelSet = 24, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 24, .number = 5, .type = &SetUpOf<SwitchCubeLevel24>, .levelSet = 24, .menu = OwnId,
     .part = 3, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 24, .number = 6, .type = &SetUpOf<LadderPlace>, .levelSet = 24, .menu = OwnId,
     .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 25: computer variant 0 has one password, 1 two; the bow shots (group 1) are
    // built together
    {.level = 25, .number = 1, .type = &SetUpOf<HeavyBall>, .levelSet = 25, .menu = OwnId,
     .part = 1, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 2,
     .type = &SetUpOf<CastlePicturePuzzle, &CastlePicturePuzzle::SetVariant>, .levelSet = 25,
     .variant = 0, .menu = OwnId, .part = 1, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 25, .number = 3,
     .type = &SetUpOf<CastlePicturePuzzle, &CastlePicturePuzzle::SetVariant>, .levelSet = 25,
     .variant = 1, .menu = OwnId, .part = 1, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 25, .number = 4, .type = &SetUpOf<Shop>, .levelSet = 25, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 5, .type = &SetUpOf<SafePuzzle, &SafePuzzle::SetVariant>,
     .levelSet = 25, .variant = 0, .menu = OwnId, .part = 2, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 25, .number = 6, .type = &SetUpOf<SafePuzzle, &SafePuzzle::SetVariant>,
     .levelSet = 25, .variant = 1, .menu = OwnId, .part = 2, .outOfMemory = "Ou of memory.\n",
     .menuMissing = kMenuNotFound},
    {.level = 25, .number = 7, .type = &SetUpOf<BallsPuzzle>, .levelSet = 25, .menu = OwnId,
     .part = 3, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 8, .type = &SetUpOf<Car>, .levelSet = 25, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 9, .type = &SetUpOf<CodedDoorPuzzle>, .levelSet = 25, .menu = OwnId,
     .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 10, .type = &SetUpOf<GeoPicturePuzzle>, .levelSet = 25, .menu = OwnId,
     .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 11, .type = &SetUpOf<ComputerPuzzle, &ComputerPuzzle::SetTwoPasswords>,
     .levelSet = 25, .variant = 0, .menu = OwnId, .part = 4, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 25, .number = 12, .type = &SetUpOf<ComputerPuzzle, &ComputerPuzzle::SetTwoPasswords>,
     .levelSet = 25, .variant = 1, .menu = OwnId, .part = 4, .outOfMemory = kOutOfMemory,
     .menuMissing = kMenuNotFound},
    {.level = 25, .number = 13, .type = &SetUpOf<CardsPuzzle>, .levelSet = 25, .menu = OwnId,
     .part = 5, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 14, .type = &SetUpOf<BowShot>, .levelSet = 25, .menu = OwnId,
     .rect = Rect{97, 157, 107, 174}, .target = {6, 52}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 15, .type = &SetUpOf<BowShot>, .levelSet = 25, .menu = OwnId,
     .rect = Rect{131, 157, 141, 174}, .target = {6, 53}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 16, .type = &SetUpOf<BowShot>, .levelSet = 25, .menu = OwnId,
     .rect = Rect{165, 157, 175, 174}, .target = {6, 54}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 17, .type = &SetUpOf<BowShot>, .levelSet = 25, .menu = OwnId,
     .rect = Rect{199, 157, 209, 174}, .target = {6, 55}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 18, .type = &SetUpOf<OrderLock>, .levelSet = 25, .part = 6,
     .outOfMemory = kOutOfMemory},
};

// One row for a level at most, since AmbientFor stops at the first match. Levels 6, 9, 10, 11, 16,
// 19 and 20 have no row and so no ambient sound. A row that names no mode loops its first sound,
// and one without loadFailed logs nothing when a sound fails. Names left out of sounds become
// null, so a OnceOneOfThree row has to fill all three places, as a random one of them is picked.
// The file names do not tell the level: level 7 plays l4_snd.wav and level 17 plays l2_snd.wav.
constexpr AmbientRow kAmbient[] = {
    {.level = 1, .sounds = {"l1_snd.wav"}, .mode = AmbientMode::Once,
     .loadFailed = "Sound load failed: 'l1_snd.wav'\n"},
    {.level = 2, .sounds = {"l2_snd.wav"}},
    {.level = 3, .sounds = {"l3_snd.wav"}},
    {.level = 4, .sounds = {"l4_snd.wav"}},
    {.level = 5, .sounds = {"l5_snd.wav"}},
    {.level = 7, .sounds = {"l4_snd.wav"}},
    {.level = 8, .sounds = {"l8_snd1.wav", "l8_snd2.wav", "l8_snd3.wav"},
     .mode = AmbientMode::OnceOneOfThree},
    {.level = 12, .sounds = {"l5_snd.wav"}},
    {.level = 13, .sounds = {"l13_snd1.wav", "l13_snd2.wav", "l13_snd3.wav"},
     .mode = AmbientMode::OnceOneOfThree},
    {.level = 14, .sounds = {"l14_snd.wav"}},
    {.level = 15, .sounds = {"l15_snd.wav"}},
    {.level = 17, .sounds = {"l2_snd.wav"}},
    {.level = 18, .sounds = {"l18_snd.wav"}},
    {.level = 21, .sounds = {"l3_snd.wav"}},
    {.level = 22, .sounds = {"l1_snd.wav", "l22_snd.wav", "l8_snd2.wav"},
     .mode = AmbientMode::OnceOneOfThree},
    {.level = 23, .sounds = {"l14_snd.wav"}},
    {.level = 24, .sounds = {"l13_snd1.wav", "l13_snd2.wav", "l13_snd3.wav"},
     .mode = AmbientMode::OnceOneOfThree},
    {.level = 25, .sounds = {"l5_snd.wav"}},
};
// clang-format on

constexpr bool RowsInOrder() {
    // The level and number of the row before, starting below the first real level. With 0 and 0
    // the table's first row, level 1 number 1, counts as the start of a new level and passes,
    // while a first row left at its default 0 and 0 is refused, because its number would have to
    // be 1.
    int level = 0, number = 0;
    // Comparing each row with just the one before it is enough: if no step goes down in level,
    // equal levels must stand together, and if each step within a level adds one, its numbers have
    // neither gaps nor repeats.
    for (const SetUpRow& row : kRows) {
        // Three ways to fail: the level goes back, the number within a level is not the next one,
        // or a new level does not begin at 1. After level 5 number 5, a row 5/6 or 7/1 passes,
        // since levels may be skipped. A row 4/1 fails the first test, 5/5 and 5/7 fail the
        // second, and 7/2 fails the third.
        if (row.level < level || (row.level == level && row.number != number + 1) ||
            (row.level > level && row.number != 1))
            return false;
        // Remembered only after the tests. Set before them, the row would be compared with itself:
        // the level would always be equal and the number never one more than itself, so every
        // table would be refused.
        level = row.level;
        // Takes the row's own number instead of counting up, so it falls back to 1 by itself when
        // a new level starts: after 7/3 comes 8/1, and the next row of level 8 must be number 2.
        number = row.number;
    }
    // Only level and number have been compared. Part, group, menu and the log lines are not looked
    // at, so rows built together, such as level 20's 6 to 8 or level 25's 14 to 17, get no check
    // here that they share a group or stand side by side.
    return true;
}
// Evaluated while compiling, so a misplaced or misnumbered row stops the build and costs nothing
// at run time. Putting a row in the middle of a level means raising the number of every later row
// of that level. SetUpRowsOf depends on this order, as it cuts a level out of the table as one
// unbroken run.
static_assert(RowsInOrder(), "rows stand by level, each level's numbered from 1");

}  // namespace

// A view of the table itself, not a copy. The rows are constants that live as long as the program,
// so the span and pointers to its rows may be kept.
std::span<const SetUpRow> SetUpRows() {
    return kRows;
}

// The result is the level's slice of the table, in creation order. As numbers run from 1 without
// gaps, the row at index n - 1 is number n: for level 20 the span has 9 rows, and index 5 holds
// number 6, the first of the clocks. A level without rows, such as 6, or a number outside the game
// gives an empty span, so a caller can loop over it without a test.
std::span<const SetUpRow> SetUpRowsOf(int level) {
    // Finds where the level begins, or the end of the table if it has no rows. The table is a
    // plain array, so the search yields an ordinary pointer, which is what const auto* and the
    // span below take.
    const auto* first = std::find_if(std::begin(kRows), std::end(kRows),
                                     [level](const SetUpRow& row) { return row.level == level; });
    // Starts at the level's first row, not at the head of the table, where a row of another level
    // would end the search at once for all but level 1. It stops at the first row of a different
    // level, which is the true end only because a level's rows stand together. For level 25, the
    // last in the table, there is no such row and the result is the table's end.
    const auto* last = std::find_if(first, std::end(kRows),
                                    [level](const SetUpRow& row) { return row.level != level; });
    // Half open: last is one past the level's final row. Level 9 has a single row, so last is
    // first + 1 and the size is 1. For an unknown level both searches end at the table's end, and
    // equal pointers make an empty span.
    return {first, last};
}

// Gives a pointer to the row in the table, valid for the whole run and not owned by the caller.
// Null is an ordinary answer here, so it must be tested before the row is used.
const AmbientRow* AmbientFor(int level) {
    // The reference matters: with a copy as the loop variable, the address returned below would
    // point to an object that is gone once the function returns.
    for (const AmbientRow& row : kAmbient) {
        // The first match wins, so a second row for the same level would never be found. The
        // search goes through the rows until it matches and does not need them sorted, unlike the
        // set-up table's lookup.
        if (row.level == level)
            return &row;
    }
    // Having set-up objects does not imply having sounds: levels 9, 10, 16 and 20 have rows in
    // kRows but end here.
    return nullptr;
}

// All rows at once, for a caller that goes through every level's sounds; AmbientFor is the way to
// one level's. The index is not the level: levels without sounds are left out, so index 5 is level
// 7. Unused places in a row's sounds are null and have to be skipped.
std::span<const AmbientRow> AmbientRows() {
    return kAmbient;
}

}  // namespace tavrel
