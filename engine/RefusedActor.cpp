/*
 * Undoes an actor's loading: its surfaces go first, by id range, then its sounds.
 */
#include "engine/RefusedActor.h"

#include "actors/Actor.h"
#include "platform/SoundEngine.h"

namespace tavrel {

void DropRefusedActor(Actor& actor, SurfID lastBefore, SurfID lastAfter, GraphicsEngine& gfx,
                      SoundEngine* sfx) {
    // With lastBefore 5 and lastAfter 7 this frees 7, then 6; equal ids free nothing.
    for (SurfID id = lastAfter; id > lastBefore; --id) {
        SurfID added = id;
        gfx.FreeSurface(added);
    }
    // Cleared before Release, as the surface it named may already be freed.
    actor.SetSurface(-1);
    actor.Release(nullptr, sfx);
    if (sfx) {
        int sound1 = actor.GetSound1(), sound2 = actor.GetSound2();
        sfx->ReleaseSound(sound1);
        sfx->ReleaseSound(sound2);
    }
}

}  // namespace tavrel
