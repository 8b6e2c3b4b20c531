#pragma once

namespace tavrel {

class Actor;
class ByteStream;
class GraphicsEngine;
class SoundEngine;

// Reads one actor's record, as the level file and the saved game both do, and
// refuses one that leaves out what its class needs to run its frame: loaded,
// it would end the game. Without a graphics engine nothing is drawn, so no
// picture is needed then.
int ReadActorRecord(Actor& actor, ByteStream& file, GraphicsEngine* gfx, SoundEngine* sfx);

}  // namespace tavrel
