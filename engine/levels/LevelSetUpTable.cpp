// The per-level set-ups as data: every object a level builds in code after its
// file is read, in creation order, and every level's ambient sounds.
//
// Columns of a set-up row (see SetUpRow):
//   level, number  the level and the object's number in its set-up
//   type           the class; puzzle windows come from the puzzle registry
//   levelSet       the level given with Actor::SetLevel (kNoLevel: none)
//   variant        the class's variant setter's value, before its own set-up
//   menu           none, its own menu id, or a fixed menu number
//   rect, target, item   further settings, after its own set-up
//   part           the level part (from 1) it is appended to
//   group          rows built together
//   messages       out of memory, own set-up failed, menu missing, append failed
#include "engine/levels/LevelSetUpTable.h"

#include <algorithm>
#include <type_traits>

#include "actors/Actor.h"
#include "actors/AssembleWindow.h"
#include "engine/PuzzleRegistry.h"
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
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/ClockPuzzle.h"
#include "puzzles/ComputerPuzzle.h"
#include "puzzles/SafePuzzle.h"

namespace tavrel {
namespace {

template <class T>
std::unique_ptr<Actor> New(int, int&) {
    return std::make_unique<T>();
}

std::unique_ptr<Actor> NewWindow(int level, int& windows) {
    return MakePuzzleWindow(level, windows);
}

// The class's own set-up with reload 0, with the engines it takes.
template <class T>
int OwnSetUp(Actor& object, GraphicsEngine* gfx, SoundEngine* sfx) {
    T* typed = As<T>(object);
    if (!typed)
        return 0;
    if constexpr (requires(T & t, GraphicsEngine * g, SoundEngine * s, int r) { t.SetUp(g, s, r); })
        return typed->SetUp(gfx, sfx, 0);
    else if constexpr (requires(T & t, GraphicsEngine * g, int r) { t.SetUp(g, r); })
        return typed->SetUp(gfx, 0);
    else
        return typed->SetUp(gfx, sfx);
}

// The variant setters the tables name; those that return nothing always take it.
template <class T, auto Setter>
int Vary(Actor& object, int variant) {
    T* typed = As<T>(object);
    if (!typed)
        return 0;
    if constexpr (std::is_same_v<decltype((typed->*Setter)(variant)), void>) {
        (typed->*Setter)(variant);
        return 1;
    } else {
        return (typed->*Setter)(variant) ? 1 : 0;
    }
}

template <class T>
constexpr SetUpClass Object(const char* name) {
    return {.name = name, .make = New<T>, .setUp = OwnSetUp<T>};
}

template <class T, auto Setter>
constexpr SetUpClass VariedObject(const char* name) {
    return {.name = name, .make = New<T>, .vary = Vary<T, Setter>, .setUp = OwnSetUp<T>};
}

constexpr SetUpClass Window(const char* name) {
    return {.name = name, .make = NewWindow, .setUp = OwnSetUp<AssembleWindow>, .window = true};
}

template <class T, auto Setter>
constexpr SetUpClass VariedWindow(const char* name) {
    return {.name = name,
            .make = NewWindow,
            .vary = Vary<T, Setter>,
            .setUp = OwnSetUp<AssembleWindow>,
            .window = true};
}

// The classes, in the order they first appear.
constexpr SetUpClass kLamps = Object<Lamps>("Lamps");
constexpr SetUpClass kMetalBridge = Object<MetalBridge>("MetalBridge");
constexpr SetUpClass kTrophyPuzzle = Window("TrophyPuzzle");
constexpr SetUpClass kFire = Object<Fire>("Fire");
constexpr SetUpClass kCodedDoorPuzzle = Window("CodedDoorPuzzle");
constexpr SetUpClass kRotatePiecesPuzzle = Window("RotatePiecesPuzzle");
constexpr SetUpClass kMysticStonesPuzzle = Window("MysticStonesPuzzle");
constexpr SetUpClass kDoorExplosion = Object<DoorExplosion>("DoorExplosion");
constexpr SetUpClass kGasClouds = Object<GasClouds>("GasClouds");
constexpr SetUpClass kCubeNumbersPuzzle = Window("CubeNumbersPuzzle");
constexpr SetUpClass kSwitchCubeLevel5 = Object<SwitchCubeLevel5>("SwitchCubeLevel5");
constexpr SetUpClass kGravelHole = Object<GravelHole>("GravelHole");
constexpr SetUpClass kLadderPlace = Object<LadderPlace>("LadderPlace");
constexpr SetUpClass kSafePuzzle = Window("SafePuzzle");
constexpr SetUpClass kRopeLadder = Object<RopeLadder>("RopeLadder");
constexpr SetUpClass kGravelPile = Object<GravelPile>("GravelPile");
constexpr SetUpClass kMagnet = Object<Magnet>("Magnet");
constexpr SetUpClass kFlagsPuzzle = Window("FlagsPuzzle");
constexpr SetUpClass kWater = Object<Water>("Water");
constexpr SetUpClass kBigBall = Object<BigBall>("BigBall");
constexpr SetUpClass kWordPuzzle = Window("WordPuzzle");
constexpr SetUpClass kLightSwitches = Object<LightSwitches>("LightSwitches");
constexpr SetUpClass kSlidingDoor = Object<SlidingDoor>("SlidingDoor");
constexpr SetUpClass kGun = Object<Gun>("Gun");
constexpr SetUpClass kMeltingIce = Object<MeltingIce>("MeltingIce");
constexpr SetUpClass kHoroscopePuzzle = Window("HoroscopePuzzle");
constexpr SetUpClass kRiflePlace = Object<RiflePlace>("RiflePlace");
constexpr SetUpClass kCross = Object<Cross>("Cross");
constexpr SetUpClass kHangingBell = Object<HangingBell>("HangingBell");
constexpr SetUpClass kExplosiveBarrel = Object<ExplosiveBarrel>("ExplosiveBarrel");
constexpr SetUpClass kTNTBoxes = Object<TNTBoxes>("TNTBoxes");
constexpr SetUpClass kBowShot = Object<BowShot>("BowShot");
constexpr SetUpClass kExtinguishableFire = Object<ExtinguishableFire>("ExtinguishableFire");
constexpr SetUpClass kOilBarrel = Object<OilBarrel>("OilBarrel");
constexpr SetUpClass kSignCoverPuzzle = Window("SignCoverPuzzle");
constexpr SetUpClass kBigPig = Object<BigPig>("BigPig");
constexpr SetUpClass kWaterfall = Object<Waterfall>("Waterfall");
constexpr SetUpClass kSwitchCubeLevel18 = Object<SwitchCubeLevel18>("SwitchCubeLevel18");
constexpr SetUpClass kVases = Object<Vases>("Vases");
constexpr SetUpClass kOrderLock = Object<OrderLock>("OrderLock");
constexpr SetUpClass kAstrologyPuzzle = Window("AstrologyPuzzle");
constexpr SetUpClass kClockPuzzle =
    VariedWindow<ClockPuzzle, &ClockPuzzle::SetClockIndex>("ClockPuzzle");
constexpr SetUpClass kVentilator = Object<Ventilator>("Ventilator");
constexpr SetUpClass kMathPuzzle = Window("MathPuzzle");
constexpr SetUpClass kBird = Object<Bird>("Bird");
constexpr SetUpClass kMagnetChain = Object<MagnetChain>("MagnetChain");
constexpr SetUpClass kSportsPuzzle = Window("SportsPuzzle");
constexpr SetUpClass kGolfBall = VariedObject<GolfBall, &GolfBall::SetVariant>("GolfBall");
constexpr SetUpClass kCar = Object<Car>("Car");
constexpr SetUpClass kFallingWater = Object<FallingWater>("FallingWater");
constexpr SetUpClass kFloorExplosion = Object<FloorExplosion>("FloorExplosion");
constexpr SetUpClass kPortraitPuzzle = Window("PortraitPuzzle");
constexpr SetUpClass kCannonBow = Object<CannonBow>("CannonBow");
constexpr SetUpClass kSwitchCubeLevel24 = Object<SwitchCubeLevel24>("SwitchCubeLevel24");
constexpr SetUpClass kHeavyBall = Object<HeavyBall>("HeavyBall");
constexpr SetUpClass kCastlePicturePuzzle =
    VariedWindow<CastlePicturePuzzle, &CastlePicturePuzzle::SetVariant>("CastlePicturePuzzle");
constexpr SetUpClass kShop = Object<Shop>("Shop");
constexpr SetUpClass kVariedSafePuzzle =
    VariedWindow<SafePuzzle, &SafePuzzle::SetVariant>("SafePuzzle");
constexpr SetUpClass kBallsPuzzle = Window("BallsPuzzle");
constexpr SetUpClass kGeoPicturePuzzle = Window("GeoPicturePuzzle");
constexpr SetUpClass kComputerPuzzle =
    VariedWindow<ComputerPuzzle, &ComputerPuzzle::SetTwoPasswords>("ComputerPuzzle");
constexpr SetUpClass kCardsPuzzle = Window("CardsPuzzle");

// The game log's lines, typos and all.
constexpr const char* kOutOfMemoryCap = "Out of Memory.\n";  // levels 2 to 8
constexpr const char* kOutOfMemory = "Out of memory.\n";     // level 8's water, levels 9 to 25
constexpr const char* kMenuNotFound = "Menu not found.\n";

using enum SetUpMenu;
constexpr int kOwn = SetUpTarget::kOwnPosition;

// clang-format off
constexpr SetUpRow kRows[] = {
    // level 1
    {.level = 1, .number = 1, .type = &kLamps, .part = 1,
     .outOfMemory = "pActor is NULL. Out of Memory!\n", .setUpFailed = "Actor SetUp failed.\n",
     .appendFailed = "Can't add Node.\n"},
    {.level = 1, .number = 2, .type = &kMetalBridge, .menu = OwnId, .target = {1, kOwn},
     .item = "MetalBridge", .part = 1,
     .outOfMemory = "pActor is NULL. Out of memory.\n", .setUpFailed = "pActor SetUp failed.\n",
     .menuMissing = kMenuNotFound, .appendFailed = "Can't add Node.\n"},
    // level 2
    {.level = 2, .number = 1, .type = &kTrophyPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = "pMenu NULL.\n"},
    {.level = 2, .number = 2, .type = &kFire, .rect = Rect{85, 123, 119, 177}, .part = 1,
     .outOfMemory = "Out of Memory\n"},
    // level 3
    {.level = 3, .number = 1, .type = &kCodedDoorPuzzle, .levelSet = 3, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = "pMenu NULL.\n"},
    {.level = 3, .number = 2, .type = &kRotatePiecesPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    // level 4
    {.level = 4, .number = 1, .type = &kMysticStonesPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = "Menu no found.\n"},
    {.level = 4, .number = 2, .type = &kDoorExplosion, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 4, .number = 3, .type = &kGasClouds, .menu = Number, .menuNumber = 5, .part = 1,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    // level 5
    {.level = 5, .number = 1, .type = &kCubeNumbersPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 5, .number = 2, .type = &kSwitchCubeLevel5, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 5, .number = 3, .type = &kGravelHole, .part = 1,
     .outOfMemory = kOutOfMemoryCap},
    {.level = 5, .number = 4, .type = &kLadderPlace, .levelSet = 5, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 5, .number = 5, .type = &kSafePuzzle, .levelSet = 5, .menu = OwnId, .part = 2,
     .outOfMemory = "Ou tof Memory.\n", .menuMissing = kMenuNotFound},
    // level 7
    {.level = 7, .number = 1, .type = &kRopeLadder, .part = 1,
     .outOfMemory = kOutOfMemoryCap},
    {.level = 7, .number = 2, .type = &kGravelPile, .levelSet = 7, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 7, .number = 3, .type = &kMagnet, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    // level 8
    {.level = 8, .number = 1, .type = &kFlagsPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemoryCap, .menuMissing = kMenuNotFound},
    {.level = 8, .number = 2, .type = &kWater, .part = 1,
     .outOfMemory = kOutOfMemory},
    // level 9
    {.level = 9, .number = 1, .type = &kBigBall, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 10
    {.level = 10, .number = 1, .type = &kWordPuzzle, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 10, .number = 2, .type = &kLightSwitches, .part = 3,
     .outOfMemory = kOutOfMemory},
    {.level = 10, .number = 3, .type = &kSlidingDoor, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 10, .number = 4, .type = &kGun, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 10, .number = 5, .type = &kMeltingIce, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 12
    {.level = 12, .number = 1, .type = &kHoroscopePuzzle, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 12, .number = 2, .type = &kRiflePlace, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 13
    {.level = 13, .number = 1, .type = &kCross, .levelSet = 13, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 13, .number = 2, .type = &kHangingBell, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 13, .number = 3, .type = &kExplosiveBarrel, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 14
    {.level = 14, .number = 1, .type = &kTNTBoxes, .levelSet = 14, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 14, .number = 2, .type = &kBowShot, .levelSet = 14, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 14, .number = 3, .type = &kExtinguishableFire, .levelSet = 14, .menu = OwnId,
     .part = 3, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 15
    {.level = 15, .number = 1, .type = &kOilBarrel, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 15, .number = 2, .type = &kSignCoverPuzzle, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 16
    {.level = 16, .number = 1, .type = &kGravelPile, .levelSet = 16, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 16, .number = 2, .type = &kBigPig, .levelSet = 16, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 17
    {.level = 17, .number = 1, .type = &kExtinguishableFire, .levelSet = 17, .menu = OwnId,
     .part = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 17, .number = 2, .type = &kWaterfall, .levelSet = 17, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 18
    {.level = 18, .number = 1, .type = &kSwitchCubeLevel18, .levelSet = 18, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 18, .number = 2, .type = &kLamps, .levelSet = 18, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 18, .number = 3, .type = &kLamps, .levelSet = 18, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 18, .number = 4, .type = &kVases, .levelSet = 18, .part = 3,
     .outOfMemory = kOutOfMemory},
    // level 20: the bow shots (group 1) and the clocks (group 2) are built together
    {.level = 20, .number = 1, .type = &kBowShot, .levelSet = 20, .menu = OwnId,
     .rect = Rect{183, 208, 190, 225}, .target = {1, 10}, .part = 1, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 2, .type = &kBowShot, .levelSet = 20, .menu = OwnId,
     .rect = Rect{235, 208, 242, 225}, .target = {1, 11}, .part = 1, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 3, .type = &kBowShot, .levelSet = 20, .menu = OwnId,
     .rect = Rect{286, 208, 293, 225}, .target = {1, 12}, .part = 1, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 4, .type = &kOrderLock, .levelSet = 20, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 20, .number = 5, .type = &kAstrologyPuzzle, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 6, .type = &kClockPuzzle, .variant = 0, .menu = OwnId, .part = 3,
     .group = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 7, .type = &kClockPuzzle, .variant = 1, .menu = OwnId, .part = 3,
     .group = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 8, .type = &kClockPuzzle, .variant = 2, .menu = OwnId, .part = 3,
     .group = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 20, .number = 9, .type = &kLamps, .levelSet = 20, .part = 3,
     .outOfMemory = kOutOfMemory},
    // level 21
    {.level = 21, .number = 1, .type = &kVentilator, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 21, .number = 2, .type = &kMathPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 21, .number = 3, .type = &kBird, .part = 2,
     .outOfMemory = kOutOfMemory},
    // level 22: golf ball variant 1 is the golf ball, 0 the toy
    {.level = 22, .number = 1, .type = &kMagnetChain, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 22, .number = 2, .type = &kSportsPuzzle, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 22, .number = 3, .type = &kGolfBall, .variant = 1, .menu = OwnId, .part = 2,
     .outOfMemory = "Out of memory\n", .menuMissing = kMenuNotFound},
    {.level = 22, .number = 4, .type = &kGolfBall, .variant = 0, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 22, .number = 5, .type = &kCar, .levelSet = 22, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 23
    {.level = 23, .number = 1, .type = &kFallingWater, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 23, .number = 2, .type = &kFloorExplosion, .menu = OwnId, .part = 2,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 23, .number = 3, .type = &kPortraitPuzzle, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 24
    {.level = 24, .number = 1, .type = &kLamps, .levelSet = 24, .part = 1,
     .outOfMemory = kOutOfMemory},
    {.level = 24, .number = 2, .type = &kCannonBow, .levelSet = 24, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 24, .number = 3, .type = &kOrderLock, .levelSet = 24, .part = 2,
     .outOfMemory = kOutOfMemory},
    {.level = 24, .number = 4, .type = &kBowShot, .levelSet = 24, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 24, .number = 5, .type = &kSwitchCubeLevel24, .levelSet = 24, .menu = OwnId,
     .part = 3, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 24, .number = 6, .type = &kLadderPlace, .levelSet = 24, .menu = OwnId, .part = 4,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    // level 25: computer variant 0 has one password, 1 two; the bow shots (group 1) are
    // built together
    {.level = 25, .number = 1, .type = &kHeavyBall, .levelSet = 25, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 2, .type = &kCastlePicturePuzzle, .levelSet = 25, .variant = 0,
     .menu = OwnId, .part = 1, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 3, .type = &kCastlePicturePuzzle, .levelSet = 25, .variant = 1,
     .menu = OwnId, .part = 1, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 4, .type = &kShop, .levelSet = 25, .menu = OwnId, .part = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 5, .type = &kVariedSafePuzzle, .levelSet = 25, .variant = 0,
     .menu = OwnId, .part = 2, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 6, .type = &kVariedSafePuzzle, .levelSet = 25, .variant = 1,
     .menu = OwnId, .part = 2, .outOfMemory = "Ou of memory.\n", .menuMissing = kMenuNotFound},
    {.level = 25, .number = 7, .type = &kBallsPuzzle, .levelSet = 25, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 8, .type = &kCar, .levelSet = 25, .menu = OwnId, .part = 3,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 9, .type = &kCodedDoorPuzzle, .levelSet = 25, .menu = OwnId,
     .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 10, .type = &kGeoPicturePuzzle, .levelSet = 25, .menu = OwnId,
     .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 11, .type = &kComputerPuzzle, .levelSet = 25, .variant = 0,
     .menu = OwnId, .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 12, .type = &kComputerPuzzle, .levelSet = 25, .variant = 1,
     .menu = OwnId, .part = 4, .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 13, .type = &kCardsPuzzle, .levelSet = 25, .menu = OwnId, .part = 5,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 14, .type = &kBowShot, .levelSet = 25, .menu = OwnId,
     .rect = Rect{97, 157, 107, 174}, .target = {6, 52}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 15, .type = &kBowShot, .levelSet = 25, .menu = OwnId,
     .rect = Rect{131, 157, 141, 174}, .target = {6, 53}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 16, .type = &kBowShot, .levelSet = 25, .menu = OwnId,
     .rect = Rect{165, 157, 175, 174}, .target = {6, 54}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 17, .type = &kBowShot, .levelSet = 25, .menu = OwnId,
     .rect = Rect{199, 157, 209, 174}, .target = {6, 55}, .part = 6, .group = 1,
     .outOfMemory = kOutOfMemory, .menuMissing = kMenuNotFound},
    {.level = 25, .number = 18, .type = &kOrderLock, .levelSet = 25, .part = 6,
     .outOfMemory = kOutOfMemory},
};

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
    int level = 0, number = 0;
    for (const SetUpRow& row : kRows) {
        if (row.level < level || (row.level == level && row.number != number + 1) ||
            (row.level > level && row.number != 1))
            return false;
        level = row.level;
        number = row.number;
    }
    return true;
}
static_assert(RowsInOrder(), "rows stand by level, each level's numbered from 1");

}  // namespace

std::span<const SetUpRow> SetUpRows() {
    return kRows;
}

std::span<const SetUpRow> SetUpRowsOf(int level) {
    const auto* first = std::find_if(std::begin(kRows), std::end(kRows),
                                     [level](const SetUpRow& row) { return row.level == level; });
    const auto* last = std::find_if(first, std::end(kRows),
                                    [level](const SetUpRow& row) { return row.level != level; });
    return {first, last};
}

const AmbientRow* AmbientFor(int level) {
    for (const AmbientRow& row : kAmbient) {
        if (row.level == level)
            return &row;
    }
    return nullptr;
}

std::span<const AmbientRow> AmbientRows() {
    return kAmbient;
}

}  // namespace tavrel
