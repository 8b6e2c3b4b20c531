#pragma once

#include <cstdint>

namespace tavrel {

// The type id every actor holds; level and save files store it as 16 bits in
// front of each actor record, and the loaders choose the class by it.
namespace ActorType {
inline constexpr int Player = 0;
inline constexpr int Item = 1;
inline constexpr int Ladder = 2;
inline constexpr int Rope = 3;
inline constexpr int Lift = 4;
inline constexpr int Transporter = 5;
inline constexpr int Trigger = 6;
inline constexpr int Drawbridge = 7;
inline constexpr int Teleport = 8;
inline constexpr int TeleportDest = 9;
inline constexpr int TwoFrameObject = 10;
inline constexpr int Hole = 11;  // also GravelHole
inline constexpr int Door = 12;
inline constexpr int Lamps = 13;
inline constexpr int Hazard = 14;
inline constexpr int MovingHazard = 15;
inline constexpr int Explosive = 16;
inline constexpr int CannonBall = 17;
inline constexpr int PunchTrap = 18;
inline constexpr int JumpingCreature = 19;
inline constexpr int InvisibleWall = 20;
inline constexpr int RollingBall = 21;
inline constexpr int CrumblingTile = 22;
inline constexpr int DelayedTrigger = 23;
inline constexpr int ActionActor = 24;
inline constexpr int Spring = 25;
inline constexpr int DiagonalMover = 26;
// 27 has no class.
inline constexpr int AnimatedLift = 28;
inline constexpr int MotorMover = 29;
inline constexpr int Spider = 30;
inline constexpr int SavePoint = 31;
inline constexpr int AssembleWindow = 32;  // every puzzle window
inline constexpr int Fire = 33;
inline constexpr int MetalBridge = 34;
inline constexpr int DoorExplosion = 35;
inline constexpr int GasClouds = 36;
inline constexpr int SwitchCube = 37;  // the level 5, 18 and 24 cubes
inline constexpr int Barrier = 38;
inline constexpr int SinkingPlatform = 39;
inline constexpr int LadderPlace = 40;  // also RopeLadder
inline constexpr int Water = 41;
inline constexpr int ItemHolder = 42;  // also Magnet
inline constexpr int PushBox = 43;
inline constexpr int SafeCodePicture = 44;
inline constexpr int WalkingCreature = 45;
inline constexpr int SnapTrap = 46;
inline constexpr int Strip = 47;
inline constexpr int GravelPile = 48;
inline constexpr int BigBall = 49;
inline constexpr int Mouse = 50;
inline constexpr int SlidingDoor = 51;
inline constexpr int LightSwitches = 52;
inline constexpr int ToggleActor = 53;  // and its level variants
inline constexpr int MultiItemHolder = 54;
inline constexpr int Gun = 55;
inline constexpr int MeltingIce = 56;
inline constexpr int DoorEx = 57;
inline constexpr int MovingMine = 58;
inline constexpr int NoisyMover = 59;
inline constexpr int Eagle = 60;
inline constexpr int EagleEgg = 61;
inline constexpr int RiflePlace = 62;
inline constexpr int Cross = 63;
inline constexpr int HangingBell = 64;
inline constexpr int BowShot = 65;
inline constexpr int BigPig = 66;
inline constexpr int Bouncer = 67;
inline constexpr int Waterfall = 68;  // also FallingWater
inline constexpr int Shooter = 69;
inline constexpr int ShooterBullet = 70;
inline constexpr int OrderLock = 71;
inline constexpr int Ventilator = 72;
inline constexpr int Bird = 73;
inline constexpr int MagnetChain = 74;
inline constexpr int GolfBall = 75;
inline constexpr int Car = 76;
inline constexpr int HeavyBall = 77;
inline constexpr int Shop = 78;
inline constexpr int Last = 78;
inline constexpr int Count = Last + 1;
}  // namespace ActorType

// Where several classes share a type id, the kind tells them apart; every
// other class is the plain kind of its id.
enum class ActorKind : uint8_t {
    Plain = 0,
    GravelHole,          // 11
    SwitchCubeLevel5,    // 37
    SwitchCubeLevel18,   // 37
    SwitchCubeLevel24,   // 37
    RopeLadder,          // 40 (LadderPlace is the plain one)
    Magnet,              // 42
    ExplosiveBarrel,     // 53
    TNTBoxes,            // 53
    ExtinguishableFire,  // 53
    OilBarrel,           // 53
    Vases,               // 53
    CannonBow,           // 53
    FloorExplosion,      // 53
    FallingWater,        // 68
    // The puzzle windows (32), one kind each so that As<T> tells them apart.
    ClockPuzzle,
    SafePuzzle,
    CastlePicturePuzzle,
    ComputerPuzzle,
    CodedDoorPuzzle,
    CubeNumbersPuzzle,
    PortraitPuzzle,
    TrophyPuzzle,
    RotatePiecesPuzzle,
    AstrologyPuzzle,
    BallsPuzzle,
    CardsPuzzle,
    FlagsPuzzle,
    GeoPicturePuzzle,
    HoroscopePuzzle,
    MathPuzzle,
    MysticStonesPuzzle,
    SignCoverPuzzle,
    SportsPuzzle,
    WordPuzzle,
};

}  // namespace tavrel
