#pragma once

#include "platform/GraphicsEngine.h"

namespace tavrel {

class Actor;
class SoundEngine;

// What an actor that never joined the level had loaded goes with it: the
// pictures added after `lastBefore` up to `lastAfter` (a plain load of a
// picture already there only shares it, and it stays) and its sounds.
void DropRefusedActor(Actor& actor, SurfID lastBefore, SurfID lastAfter, GraphicsEngine& gfx,
                      SoundEngine* sfx);

}  // namespace tavrel
