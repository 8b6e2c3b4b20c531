// The type table: one row per type id, everything the engine knows of a type.
//
// Columns (see TypeRow):
//   type, name    the id and the class it names (the plain one where several share it)
//   level         the class a level file makes; none where the id is not in level
//                 files or its class is still to come
//   save          the class a saved game makes: Saved<T> where the id always makes T,
//                 else a rule by level, part, position or puzzle-window count
//   touch         the hero's touch rule (engine/touch/); an active hazard uses the
//                 hazard rule instead, whatever its type
//   pass          the actor pass's rule before the actor's update
//   heroSupport   what the hero's support probe makes of standing on it
//   actorSupport  what it makes of a falling object landing on it
//   flags         type_flag: level-file id, pass skips, collision behaviour
//
// A new class fills its row's level and save columns (and its rules); the
// collision columns of every id already stand.
#include "engine/TypeTable.h"

#include <array>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MovingHazard.h"
#include "actors/Teleport.h"
#include "actors/TeleportDest.h"
#include "actors/ToggleActor.h"
#include "engine/ActorPassRules.h"
#include "engine/PuzzleRegistry.h"
#include "engine/levels/SavedClasses.h"
#include "objects/climbing/Ladder.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/MetalBridge.h"
#include "objects/climbing/Rope.h"
#include "objects/climbing/RopeLadder.h"
#include "objects/creatures/Bird.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/JumpingCreature.h"
#include "objects/creatures/Mouse.h"
#include "objects/creatures/Spider.h"
#include "objects/creatures/WalkingCreature.h"
#include "objects/doors/Barrier.h"
#include "objects/doors/Door.h"
#include "objects/doors/DoorEx.h"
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
#include "objects/holders/MultiItemHolder.h"
#include "objects/holders/RiflePlace.h"
#include "objects/holders/Shop.h"
#include "objects/holes/GravelHole.h"
#include "objects/holes/GravelPile.h"
#include "objects/holes/Hole.h"
#include "objects/machines/CannonBow.h"
#include "objects/machines/Car.h"
#include "objects/machines/GolfBall.h"
#include "objects/machines/Gun.h"
#include "objects/machines/HeavyBall.h"
#include "objects/machines/MagnetChain.h"
#include "objects/machines/Vases.h"
#include "objects/machines/Ventilator.h"
#include "objects/movers/BigBall.h"
#include "objects/movers/Bouncer.h"
#include "objects/movers/DiagonalMover.h"
#include "objects/movers/NoisyMover.h"
#include "objects/movers/RollingBall.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/MotorMover.h"
#include "objects/platforms/Transporter.h"
#include "objects/projectiles/BowShot.h"
#include "objects/projectiles/CannonBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/switches/DelayedTrigger.h"
#include "objects/switches/Lamps.h"
#include "objects/switches/LightSwitches.h"
#include "objects/switches/OrderLock.h"
#include "objects/switches/SafeCodePicture.h"
#include "objects/switches/SavePoint.h"
#include "objects/switches/SwitchCubeLevel18.h"
#include "objects/switches/SwitchCubeLevel24.h"
#include "objects/switches/SwitchCubeLevel5.h"
#include "objects/switches/Trigger.h"
#include "objects/switches/TwoFrameObject.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/Drawbridge.h"
#include "objects/terrain/InvisibleWall.h"
#include "objects/terrain/PushBox.h"
#include "objects/terrain/SinkingPlatform.h"
#include "objects/terrain/Spring.h"
#include "objects/terrain/Strip.h"
#include "objects/traps/AnimatedLift.h"
#include "objects/traps/Explosive.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"
#include "objects/water/FallingWater.h"
#include "objects/water/GasClouds.h"
#include "objects/water/Water.h"
#include "objects/water/Waterfall.h"

namespace tavrel {
namespace {

namespace at = ActorType;
namespace f = type_flag;

// Fills the level column: each Make<T> in the table is a separate function whose address matches
// MakeActor, so a row can hold it as a plain pointer and the whole table can be a compile-time
// constant. T must have a default constructor and derive publicly from Actor, or its row does not
// compile. The caller owns the result and destroys it through an Actor pointer, which relies on
// Actor's destructor being virtual.
template <class T>
std::unique_ptr<Actor> Make() {
    // A new object on every call, never a shared one, so two objects of the same id in a level do
    // not touch each other's state. It holds only what T's default constructor gives it, because
    // nothing about the level or the object's place is passed in. The unique_ptr<T> turns into a
    // unique_ptr<Actor> on return and hands ownership over with it. The result is never null,
    // since a failed allocation throws instead.
    return std::make_unique<T>();
}

// The save column's counterpart of Make, for ids whose class does not depend on where the object
// stands. Both parameters are unnamed because they are ignored; they are there so that the
// signature matches MakeSavedActor and a row can hold either this or a rule such as SavedHole.
// Saved<Item> thus gives an Item for level 3, part 0, position 5 just as for any other place. An
// id that needs a choice of class must name a rule here instead, as Hole, ItemHolder and
// ToggleActor do although their level column is a plain Make.
template <class T>
std::unique_ptr<Actor> Saved(const SavePlace&, int&) {
    // The puzzle count is left exactly as it came in, so loading these objects between two puzzle
    // windows does not shift the number that the rule in the AssembleWindow row sees. Nothing
    // saved has reached the object yet at this point: the place is not passed on to it, and it
    // starts as T's default constructor leaves it.
    return std::make_unique<T>();
}

// clang-format off
constexpr std::array<TypeRow, at::Count> kTypeTable = {{
    {.type = at::Player, .name = "Player"},
    {.type = at::Item, .name = "Item", .level = Make<Item>, .save = Saved<Item>, .touch = TouchItem,
     .flags = f::kLevelFile},
    {.type = at::Ladder, .name = "Ladder", .level = Make<Ladder>, .save = Saved<Ladder>,
     .touch = TouchLadder, .heroSupport = HeroSupport::Climb,
     .actorSupport = ActorSupport::OnTop,
     .flags = f::kLevelFile | f::kSkipInPlay | f::kSkipInTeleport},
    {.type = at::Rope, .name = "Rope", .level = Make<Rope>, .save = Saved<Rope>, .touch = TouchRope,
     .heroSupport = HeroSupport::Rope, .flags = f::kLevelFile},
    {.type = at::Lift, .name = "Lift", .level = Make<Lift>, .save = Saved<Lift>, .touch = TouchLift,
     .heroSupport = HeroSupport::Board,
     .actorSupport = ActorSupport::OnTop, .flags = f::kLevelFile | f::kHoldsRider | f::kPushesOut},
    {.type = at::Transporter, .name = "Transporter", .level = Make<Transporter>,
     .save = Saved<Transporter>, .touch = TouchTransporter, .flags = f::kLevelFile},
    {.type = at::Trigger, .name = "Trigger", .level = Make<Trigger>, .save = Saved<Trigger>,
     .touch = TouchSwitch, .pass = PassTouchSwitch, .flags = f::kLevelFile | f::kTouchSwitch},
    {.type = at::Drawbridge, .name = "Drawbridge", .level = Make<Drawbridge>,
     .save = Saved<Drawbridge>, .touch = TouchObstacle, .heroSupport = HeroSupport::OnTop,
     .actorSupport = ActorSupport::OnTop, .flags = f::kLevelFile | f::kPushesOut},
    {.type = at::Teleport, .name = "Teleport", .level = Make<Teleport>, .save = Saved<Teleport>,
     .touch = TouchExitPad, .flags = f::kLevelFile},
    {.type = at::TeleportDest, .name = "TeleportDest", .level = Make<TeleportDest>,
     .save = Saved<TeleportDest>, .flags = f::kLevelFile | f::kSkipInPlay | f::kSkipInTeleport},
    {.type = at::TwoFrameObject, .name = "TwoFrameObject", .level = Make<TwoFrameObject>,
     .save = Saved<TwoFrameObject>, .touch = TouchUsable, .flags = f::kLevelFile},
    {.type = at::Hole, .name = "Hole", .level = Make<Hole>, .save = SavedHole, .touch = TouchHole,
     .heroSupport = HeroSupport::HoleFloor, .actorSupport = ActorSupport::HoleFloor,
     .flags = f::kLevelFile},
    {.type = at::Door, .name = "Door", .level = Make<Door>, .save = Saved<Door>, .touch = TouchDoor,
     .flags = f::kLevelFile | f::kPushesOut},
    {.type = at::Lamps, .name = "Lamps", .save = SavedLamps},
    {.type = at::Hazard, .name = "Hazard", .level = Make<Hazard>, .save = Saved<Hazard>,
     .flags = f::kLevelFile | f::kSkipInPlay | f::kSkipInTeleport},
    {.type = at::MovingHazard, .name = "MovingHazard", .level = Make<MovingHazard>,
     .save = Saved<MovingHazard>, .flags = f::kLevelFile},
    {.type = at::Explosive, .name = "Explosive", .level = Make<Explosive>, .save = Saved<Explosive>,
     .pass = PassExplosive, .flags = f::kLevelFile},
    {.type = at::CannonBall, .name = "CannonBall", .level = Make<CannonBall>,
     .save = Saved<CannonBall>, .flags = f::kLevelFile},
    {.type = at::PunchTrap, .name = "PunchTrap", .level = Make<PunchTrap>, .save = Saved<PunchTrap>,
     .flags = f::kLevelFile},
    {.type = at::JumpingCreature, .name = "JumpingCreature", .level = Make<JumpingCreature>,
     .save = Saved<JumpingCreature>, .flags = f::kLevelFile},
    {.type = at::InvisibleWall, .name = "InvisibleWall", .level = Make<InvisibleWall>,
     .save = Saved<InvisibleWall>, .touch = TouchObstacle, .heroSupport = HeroSupport::OnTop,
     .actorSupport = ActorSupport::OnTop,
     .flags = f::kLevelFile | f::kSkipInPlay | f::kSoftLanding | f::kPushesOut},
    {.type = at::RollingBall, .name = "RollingBall", .level = Make<RollingBall>,
     .save = Saved<RollingBall>, .heroSupport = HeroSupport::Always,
     .flags = f::kLevelFile | f::kTouchedBySupportProbe | f::kPressesSwitchInLevel19},
    {.type = at::CrumblingTile, .name = "CrumblingTile", .level = Make<CrumblingTile>,
     .save = Saved<CrumblingTile>, .touch = TouchCrumblingTile, .heroSupport = HeroSupport::OnTop,
     .flags = f::kLevelFile | f::kTouchedBySupportProbe},
    {.type = at::DelayedTrigger, .name = "DelayedTrigger", .level = Make<DelayedTrigger>,
     .save = Saved<DelayedTrigger>, .touch = TouchObstacle, .heroSupport = HeroSupport::OnTop,
     .actorSupport = ActorSupport::OnTop, .flags = f::kLevelFile},
    {.type = at::ActionActor, .name = "ActionActor", .level = Make<ActionActor>,
     .save = Saved<ActionActor>, .touch = TouchUsable, .flags = f::kLevelFile},
    {.type = at::Spring, .name = "Spring", .level = Make<Spring>, .save = Saved<Spring>,
     .touch = TouchSpring, .heroSupport = HeroSupport::OnTop,
     .actorSupport = ActorSupport::OnTop, .flags = f::kLevelFile | f::kPushesOut},
    {.type = at::DiagonalMover, .name = "DiagonalMover", .level = Make<DiagonalMover>,
     .save = Saved<DiagonalMover>, .flags = f::kLevelFile},
    {.type = 27, .name = ""},
    {.type = at::AnimatedLift, .name = "AnimatedLift", .level = Make<AnimatedLift>,
     .save = Saved<AnimatedLift>,
     .actorSupport = ActorSupport::OnTopInLevels23And24,
     .flags = f::kLevelFile | f::kRunsHiddenInCastle | f::kPushesBoxInLevels23And24},
    {.type = at::MotorMover, .name = "MotorMover", .level = Make<MotorMover>,
     .save = Saved<MotorMover>, .touch = TouchMotorMover, .heroSupport = HeroSupport::MotorMover,
     .actorSupport = ActorSupport::MotorMover, .flags = f::kLevelFile | f::kPushesOut},
    {.type = at::Spider, .name = "Spider", .level = Make<Spider>, .save = Saved<Spider>,
     .flags = f::kLevelFile},
    {.type = at::SavePoint, .name = "SavePoint", .level = Make<SavePoint>, .save = Saved<SavePoint>,
     .touch = TouchUsable, .flags = f::kLevelFile | f::kSkipInPlay},
    {.type = at::AssembleWindow, .name = "AssembleWindow", .save = SavedPuzzle,
     .touch = TouchPuzzle},
    {.type = at::Fire, .name = "Fire", .save = Saved<Fire>},
    {.type = at::MetalBridge, .name = "MetalBridge", .save = Saved<MetalBridge>,
     .touch = TouchMetalBridge, .heroSupport = HeroSupport::Always},
    {.type = at::DoorExplosion, .name = "DoorExplosion", .level = Make<DoorExplosion>,
     .save = Saved<DoorExplosion>, .touch = TouchDoor, .heroSupport = HeroSupport::OnTop,
     .flags = f::kLevelFile | f::kPushesOut},
    {.type = at::GasClouds, .name = "GasClouds", .save = Saved<GasClouds>, .touch = TouchGas},
    {.type = at::SwitchCube, .name = "SwitchCube", .save = SavedSwitchCube,
     .touch = TouchSwitchCube, .pass = PassActivatePending},
    {.type = at::Barrier, .name = "Barrier", .level = Make<Barrier>, .save = Saved<Barrier>,
     .touch = TouchDoor, .flags = f::kLevelFile},
    {.type = at::SinkingPlatform, .name = "SinkingPlatform", .level = Make<SinkingPlatform>,
     .save = Saved<SinkingPlatform>, .touch = TouchSinkingPlatform,
     .heroSupport = HeroSupport::Board,
     .flags = f::kLevelFile | f::kTouchedBySupportProbe},
    {.type = at::LadderPlace, .name = "LadderPlace", .save = SavedLadderPlace,
     .touch = TouchLadderPlace, .heroSupport = HeroSupport::ClimbOrPlace},
    {.type = at::Water, .name = "Water", .save = Saved<Water>, .touch = TouchWater},
    {.type = at::ItemHolder, .name = "ItemHolder", .level = Make<ItemHolder>, .save = SavedHolder,
     .touch = TouchUsable, .flags = f::kLevelFile},
    {.type = at::PushBox, .name = "PushBox", .level = Make<PushBox>, .save = Saved<PushBox>,
     .touch = TouchPushBox, .pass = PassPushBox, .heroSupport = HeroSupport::OnTop,
     .actorSupport = ActorSupport::OnTop,
     .flags = f::kLevelFile | f::kPushesOut | f::kPressesSwitch | f::kTouchesWhatItMeets |
              f::kSlowFall},
    {.type = at::SafeCodePicture, .name = "SafeCodePicture", .level = Make<SafeCodePicture>,
     .save = Saved<SafeCodePicture>, .touch = TouchUsable, .flags = f::kLevelFile},
    {.type = at::WalkingCreature, .name = "WalkingCreature", .level = Make<WalkingCreature>,
     .save = Saved<WalkingCreature>, .flags = f::kLevelFile},
    {.type = at::SnapTrap, .name = "SnapTrap", .level = Make<SnapTrap>, .save = Saved<SnapTrap>,
     .flags = f::kLevelFile},
    {.type = at::Strip, .name = "Strip", .level = Make<Strip>, .save = Saved<Strip>,
     .touch = TouchStrip, .heroSupport = HeroSupport::BoardAlways,
     .flags = f::kLevelFile},
    {.type = at::GravelPile, .name = "GravelPile", .save = Saved<GravelPile>,
     .touch = TouchUsable, .heroSupport = HeroSupport::GravelPile},
    {.type = at::BigBall, .name = "BigBall", .save = Saved<BigBall>},
    {.type = at::Mouse, .name = "Mouse", .level = Make<Mouse>, .save = Saved<Mouse>,
     .pass = PassMouse, .flags = f::kLevelFile},
    {.type = at::SlidingDoor, .name = "SlidingDoor", .save = Saved<SlidingDoor>},
    {.type = at::LightSwitches, .name = "LightSwitches", .save = Saved<LightSwitches>},
    {.type = at::ToggleActor, .name = "ToggleActor", .level = Make<ToggleActor>,
     .save = SavedToggle, .touch = TouchUsable, .heroSupport = HeroSupport::SwitchedOnTop,
     .flags = f::kLevelFile},
    {.type = at::MultiItemHolder, .name = "MultiItemHolder", .level = Make<MultiItemHolder>,
     .save = Saved<MultiItemHolder>, .touch = TouchUsable,
     .flags = f::kLevelFile},
    {.type = at::Gun, .name = "Gun", .save = Saved<Gun>, .touch = TouchUsable},
    {.type = at::MeltingIce, .name = "MeltingIce", .save = Saved<MeltingIce>,
     .touch = TouchMeltingIce},
    {.type = at::DoorEx, .name = "DoorEx", .level = Make<DoorEx>, .save = Saved<DoorEx>,
     .touch = TouchDoor, .flags = f::kLevelFile},
    {.type = at::MovingMine, .name = "MovingMine", .level = Make<MovingMine>,
     .save = Saved<MovingMine>, .pass = PassMovingMine, .flags = f::kLevelFile},
    {.type = at::NoisyMover, .name = "NoisyMover", .level = Make<NoisyMover>,
     .save = Saved<NoisyMover>, .flags = f::kLevelFile},
    {.type = at::Eagle, .name = "Eagle", .level = Make<Eagle>, .save = Saved<Eagle>,
     .pass = PassEagle, .flags = f::kLevelFile},
    {.type = at::EagleEgg, .name = "EagleEgg", .level = Make<EagleEgg>, .save = Saved<EagleEgg>,
     .pass = PassEagleEgg, .flags = f::kLevelFile | f::kSpentWhenInactive},
    {.type = at::RiflePlace, .name = "RiflePlace", .save = Saved<RiflePlace>, .touch = TouchUsable},
    {.type = at::Cross, .name = "Cross", .save = Saved<Cross>, .touch = TouchUsable},
    {.type = at::HangingBell, .name = "HangingBell", .save = Saved<HangingBell>,
     .touch = TouchUsable},
    {.type = at::BowShot, .name = "BowShot", .save = Saved<BowShot>, .touch = TouchUsable},
    {.type = at::BigPig, .name = "BigPig", .save = Saved<BigPig>, .touch = TouchUsable},
    {.type = at::Bouncer, .name = "Bouncer", .level = Make<Bouncer>, .save = Saved<Bouncer>,
     .flags = f::kLevelFile},
    {.type = at::Waterfall, .name = "Waterfall", .save = SavedWaterfall},
    {.type = at::Shooter, .name = "Shooter", .level = Make<Shooter>, .save = Saved<Shooter>,
     .pass = PassShooter, .flags = f::kLevelFile},
    {.type = at::ShooterBullet, .name = "ShooterBullet", .save = Saved<ShooterBullet>,
     .pass = PassShooterBullet, .flags = f::kSpentWhenInactive},
    {.type = at::OrderLock, .name = "OrderLock", .save = Saved<OrderLock>, .pass = PassOrderLock},
    {.type = at::Ventilator, .name = "Ventilator", .save = Saved<Ventilator>,
     .touch = TouchUsable},
    {.type = at::Bird, .name = "Bird", .save = Saved<Bird>, .touch = TouchObstacle},
    {.type = at::MagnetChain, .name = "MagnetChain", .save = Saved<MagnetChain>,
     .touch = TouchUsable,
     .heroSupport = HeroSupport::SwitchedOnTop},
    {.type = at::GolfBall, .name = "GolfBall", .save = Saved<GolfBall>, .touch = TouchUsable,
     .pass = PassActivatePending},
    {.type = at::Car, .name = "Car", .save = Saved<Car>, .touch = TouchCar, .pass = PassCar},
    {.type = at::HeavyBall, .name = "HeavyBall", .save = Saved<HeavyBall>,
     .touch = TouchUsable},
    {.type = at::Shop, .name = "Shop", .save = Saved<Shop>, .touch = TouchUsable},
}};
// clang-format on

constexpr bool RowsInIdOrder() {
    // Walks every slot of the table while compiling, with t serving as both the index and the id
    // expected there. Count is also the array's size, so a surplus row already fails to compile,
    // while a missing one leaves the last slot default-made with type -1. Such a slot has to be
    // visited too, which is why the loop runs to Count and not to the last row written out. With
    // the Shop row left out, t = 78 would meet -1 and the check would fail.
    for (int t = 0; t < at::Count; ++t) {
        // A single row out of place is enough to fail. With Fire and MetalBridge swapped, t = 33
        // finds type 34 and the answer is false. This is also why id 27 keeps a row without a
        // class: if it were dropped, AnimatedLift with id 28 would slide into slot 27, and every
        // row after it would stand one slot too low. A duplicated id fails as well, since one row
        // cannot match two indexes. The cast only suits the array's unsigned index, as t is never
        // negative here.
        if (kTypeTable[static_cast<size_t>(t)].type != t)
            return false;
    }
    // Getting this far means that each id from 0 to Count - 1 has exactly one row, in its own
    // slot. Only the type column is compared: a row with the right id but another class's Make,
    // Saved, touch rule or flags passes just the same, so those columns have to be checked by eye
    // when a row is changed.
    return true;
}
// Stops the build rather than the game, and costs nothing at run time. TypeRowFor depends on it,
// because it takes the id as the index and never looks at the row's own type. Raising Count for a
// new id without adding its row trips this too. It must stay below both the table and the
// function, since the compiler needs their full definitions to work out the answer.
static_assert(RowsInIdOrder(), "each row stands at its own type id");

// The answer for ids that have no slot. Its type of -1 equals no index of the table, so a caller
// can tell it from a real row. The columns not named here keep TypeRow's defaults: null function
// pointers, no support for the hero or for a falling object, and no flags. It is a constant of
// static lifetime because TypeRowFor returns a reference to it, which a local row could not
// outlive.
constexpr TypeRow kNoRow{.type = -1, .name = ""};

}  // namespace

// One bounds test and one index, with no search, so it is cheap enough to call for every object.
// The reference always points at a constant row that lives as long as the program, so callers may
// keep it and need no null test on the row itself. HasTypeFlag relies on this: for an unknown id
// it reads flags of 0 and answers false for any flag.
const TypeRow& TypeRowFor(int type) {
    // Both ends need the test because std::array's operator[] does not check its index. A negative
    // id cast to size_t would become a huge index, and Count itself is already one past the last
    // row: 78 still gives the Shop row, while 79 and -1 both give kNoRow.
    if (type < 0 || type >= at::Count)
        return kNoRow;
    // An id within range can still lack a class or a rule. Id 27 comes back with type 27 and every
    // function column null, Player has neither a level nor a save maker, and Lamps can be made
    // from a saved game but not from a level file. A function column therefore has to be tested
    // for null before it is called, even when the id is known to be valid.
    return kTypeTable[static_cast<size_t>(type)];
}

}  // namespace tavrel
