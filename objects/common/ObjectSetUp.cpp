/*
 * Loads an actor's picture and sounds by name, storing id and name only after the load has worked,
 * so a failed load leaves the actor unchanged. LoadRequiredSound adds one check and then relies on
 * LoadOwnSound.
 */
#include "objects/common/ObjectSetUp.h"

#include "actors/Actor.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

int LoadOwnPicture(Actor& actor, GraphicsEngine* gfx, std::string_view name) {
    if (!gfx)
        return 0;
    const SurfID id = gfx->LoadSurface(nullptr, name);
    if (id == -1)
        return 0;
    actor.SetSurface(id);
    actor.SetBitmapName(name);
    return 1;
}

int LoadOwnSound(Actor& actor, SoundEngine* sfx, int which, std::string_view name) {
    // This success stores neither id nor name; a caller that needs the name regardless must set it
    // itself.
    if (!actor.IsSoundEnabled() || !sfx)
        return 1;
    const int id = sfx->LoadSound(name);
    if (id == -1)
        return 0;
    if (which == 1) {
        actor.SetSound1(id);
        actor.SetSound1Name(name);
    } else {
        // Any value of which other than 1 ends up in the second slot.
        actor.SetSound2(id);
        actor.SetSound2Name(name);
    }
    return 1;
}

int LoadRequiredSound(Actor& actor, SoundEngine* sfx, int which, std::string_view name) {
    if (actor.IsSoundEnabled() && !sfx)
        return 0;
    return LoadOwnSound(actor, sfx, which, name);
}

void PlayRequestAtFullVolume(SoundEngine& sfx, const Actor& actor, int sound, int& request) {
    if (!actor.IsSoundEnabled() || !request)
        return;
    // Volume 0 is full, not silent: quieter levels are negative.
    sfx.SetVolume(sound, 0);
    sfx.Play(sound, 0);
    request = 0;
}

}  // namespace tavrel
