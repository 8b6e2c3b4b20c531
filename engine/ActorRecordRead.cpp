#include "engine/ActorRecordRead.h"

#include "actors/ActionActor.h"
#include "actors/Actor.h"

namespace tavrel {

int ReadActorRecord(Actor& actor, ByteStream& file, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!actor.Serialize(file, 0, gfx, sfx))
        return 0;
    // A menu id other than 0 is linked to its menu, or refused, by the loader.
    if (actor.GetFrameNeeds().menu) {
        const ActionActor* usable = As<ActionActor>(actor);
        if (!usable || usable->GetMenuID() == 0)
            return 0;
    }
    return !gfx || actor.HasFrameNeeds() ? 1 : 0;
}

}  // namespace tavrel
