#pragma once

#include <string_view>

#include "engine/PlayContext.h"
#include "engine/TouchTurn.h"

namespace tavrel {

class ActionActor;
class GameEngine;
class TeleportDest;

// The rule of one type in the hero's touch pass: it reads the turn, changes
// the working position in it and acts on the game through the context. The
// type table names each type's rule; a type without one lets him pass.
using TouchRule = void (*)(TouchTurn& turn, PlayContext& play);

// The placements the rules share (TouchPlacements.cpp).
// Beside an object he may operate: he keeps touching it unless he walks away.
void PlaceBeside(TouchTurn& turn, PlayContext& play);
// On top of the object.
void StandOn(TouchTurn& turn);
// The object carries him: the play frame moves him with it.
void Ride(Actor& platform, PlayContext& play);
// BlockPlayer places him itself: the pass must not write the old position back.
void Block(TouchTurn& turn, PlayContext& play);
// The object becomes the one the action key operates.
void OfferObject(ActionActor& object, std::string_view missingMenu, PlayContext& play);
void ReleaseObject(PlayContext& play);
// The object on his right: his right edge or one of its corners is inside it.
bool OnHisRight(RectSide side);
// The object on his left.
bool OnHisLeft(RectSide side);

// Items and exit pads (ItemTouch.cpp).
void TouchItem(TouchTurn& turn, PlayContext& play);
void TouchExitPad(TouchTurn& turn, PlayContext& play);
// The pad's first target when it is a TeleportDest, else null.
TeleportDest* FindTeleportDest(ActionActor& pad, GameEngine& engine);

// Lifts and transporters (LiftTouch.cpp).
void TouchLift(TouchTurn& turn, PlayContext& play);
void TouchTransporter(TouchTurn& turn, PlayContext& play);

// Solid objects and ground objects (SolidTouch.cpp).
// Objects that only stop him.
void TouchObstacle(TouchTurn& turn, PlayContext& play);
void TouchMetalBridge(TouchTurn& turn, PlayContext& play);
// Solid until it has crumbled away; his weight on its top starts the crumbling.
void TouchCrumblingTile(TouchTurn& turn, PlayContext& play);
// Solid, and it carries him from whichever side he touches it.
void TouchSinkingPlatform(TouchTurn& turn, PlayContext& play);
void TouchStrip(TouchTurn& turn, PlayContext& play);
// Throws up a hero who falls onto it; solid otherwise.
void TouchSpring(TouchTurn& turn, PlayContext& play);
// Solid, except in levels 4 and 21 where it carries him on a surface of its own.
void TouchMotorMover(TouchTurn& turn, PlayContext& play);

// Push boxes (PushBoxTouch.cpp): walked into from the side a box moves with
// him unless the edge of the play area, a wall or another box lies ahead.
void TouchPushBox(TouchTurn& turn, PlayContext& play);

// Doors and climbing (DoorClimbTouch.cpp).
// Doors, the level-4 door and barriers: solid, some offering their menus.
void TouchDoor(TouchTurn& turn, PlayContext& play);
void TouchLadder(TouchTurn& turn, PlayContext& play);
// Type 40: a ladder place until its ladder stands, then a ladder; a rope ladder always.
void TouchLadderPlace(TouchTurn& turn, PlayContext& play);
void TouchRope(TouchTurn& turn, PlayContext& play);

// Hazards (HazardTouch.cpp). An active hazard hurts by this rule whatever its
// type: the punch trap also pushes him back, the rolling balls block him and
// crush him against walls, doors and the edge of the play area.
void TouchHazard(TouchTurn& turn, PlayContext& play);
inline constexpr TouchRule kHazardTouchRule = TouchHazard;

// Holes, water and gas (HoleWaterGasTouch.cpp).
void TouchHole(TouchTurn& turn, PlayContext& play);
void TouchWater(TouchTurn& turn, PlayContext& play);
void TouchGas(TouchTurn& turn, PlayContext& play);

// Usable objects, touch switches and puzzle objects (UsableTouch.cpp).
void TouchUsable(TouchTurn& turn, PlayContext& play);
void TouchSwitch(TouchTurn& turn, PlayContext& play);
void TouchPuzzle(TouchTurn& turn, PlayContext& play);
void TouchMeltingIce(TouchTurn& turn, PlayContext& play);
// The car is offered while it can be worked; he stops at its sides and keeps
// a pixel clear of its right side.
void TouchCar(TouchTurn& turn, PlayContext& play);
// The level-5 cube is worked from its foot and its living pig bars the way;
// the level-24 cube is offered while active; the level-18 one has no menu.
void TouchSwitchCube(TouchTurn& turn, PlayContext& play);

}  // namespace tavrel
