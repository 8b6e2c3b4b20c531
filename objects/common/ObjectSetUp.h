#pragma once

#include <string_view>

namespace tavrel {

class Actor;
class GraphicsEngine;
class SoundEngine;

// The steps the objects' set-ups share. Each returns 1 or 0 (failure).

// The actor's own picture: loaded, its name stored as the bitmap name.
int LoadOwnPicture(Actor& actor, GraphicsEngine* gfx, std::string_view name);
// Sound 1 or 2 (`which`) with its name stored; nothing to do (1) with sound off.
int LoadOwnSound(Actor& actor, SoundEngine* sfx, int which, std::string_view name);
// The same for an object that cannot play without its sound: with sound on, no
// sound engine fails too.
int LoadRequiredSound(Actor& actor, SoundEngine* sfx, int which, std::string_view name);
// A requested sound played once at full volume and the request cleared, with
// sound on; the blasts are heard the same anywhere in the room.
void PlayRequestAtFullVolume(SoundEngine& sfx, const Actor& actor, int sound, int& request);

}  // namespace tavrel
