#pragma once

namespace tavrel {

class Actor;
class ByteStream;
class GraphicsEngine;
class SoundEngine;

// Reads one actor's record, as the level file and the saved game both do, and
// refuses one that leaves out what its class needs to run its frame: loaded,
// it would end the game on its first frame. Without a graphics engine nothing
// is drawn, so nothing more is needed than the record.
int ReadActorRecord(Actor& actor, ByteStream& file, GraphicsEngine* gfx, SoundEngine* sfx);

}  // namespace tavrel
