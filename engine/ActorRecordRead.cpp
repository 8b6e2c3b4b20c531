#include "engine/ActorRecordRead.h"

#include "actors/Actor.h"

namespace tavrel {

int ReadActorRecord(Actor& actor, ByteStream& file, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!actor.Serialize(file, 0, gfx, sfx))
        return 0;
    return !gfx || actor.HasFrameNeeds() ? 1 : 0;
}

}  // namespace tavrel
