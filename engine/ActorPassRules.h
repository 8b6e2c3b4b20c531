#pragma once

#include "engine/TypeTable.h"

namespace tavrel {

// The actor pass's rules by type (ActorPassRules.cpp); the type table names
// them. Each runs before the actor's own update; 0 ends the frame.

// A touch switch (menu id 0): boxes and balls lying on it switch it.
int PassTouchSwitch(Actor& actor, PlayContext& play);
// The explosives of levels 18 and 25 (part index 0) go off when the mouse or
// the rolling ball reaches them.
int PassExplosive(Actor& actor, PlayContext& play);
// The level-25 mouse acts on an inactive usable object it reaches.
int PassMouse(Actor& actor, PlayContext& play);
// A push box free to fall: out of the walls, against the other objects, then gravity.
int PassPushBox(Actor& actor, PlayContext& play);
// An eagle whose egg clock has passed its period lays an egg under itself.
int PassEagle(Actor& actor, PlayContext& play);
// A falling egg breaks on a wall, on most objects and at the level's edge.
int PassEagleEgg(Actor& actor, PlayContext& play);
// A shooter whose timer has passed its interval drops a pair of bullets.
int PassShooter(Actor& actor, PlayContext& play);
// A flying bullet bursts on a wall, on most objects and at the level's edge.
int PassShooterBullet(Actor& actor, PlayContext& play);
// An exploding mine reaches the hero every frame of its blast.
int PassMovingMine(Actor& actor, PlayContext& play);
// An armed order lock opens what it guards after a short delay (at once in
// level 24), and shows the box of a zone it could not record.
int PassOrderLock(Actor& actor, PlayContext& play);
// The car's ride over: the hero steps out where it parked.
int PassCar(Actor& actor, PlayContext& play);
// The objects that ask for their targets' activation when their work is done
// (the golf ball, the switch cubes of levels 18 and 24).
int PassActivatePending(Actor& actor, PlayContext& play);

}  // namespace tavrel
