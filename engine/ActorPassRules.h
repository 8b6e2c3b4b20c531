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

}  // namespace tavrel
