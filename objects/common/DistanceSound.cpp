/*
 * Turns an actor's listener volume into play, stop and rewind calls, with anything above kSilent
 * counted as heard. PlayRequestedByDistance serves one request and clears it even out of earshot,
 * so the sound does not come late when the listener approaches. LoopByDistance needs no request
 * and brings the sound in line with the volume at each call.
 */
#include "objects/common/DistanceSound.h"

#include "actors/Actor.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr int kSilent = -10000;

}  // namespace

void PlayRequestedByDistance(SoundEngine& sfx, const Actor& actor, int sound, int& request,
                             OneShotStyle style) {
    if (!actor.IsSoundEnabled() || !request)
        return;
    const int volume = actor.GetListenerVolume();
    if (volume > kSilent) {
        // The volume is set before Play, so the sound starts at the right level.
        sfx.SetVolume(sound, volume);
        if (style.restart) {
            sfx.Play(sound, 0);
        } else if (!sfx.IsPlaying(sound)) {
            if (style.rewindBeforePlay)
                sfx.Reset(sound);
            sfx.Play(sound, 0);
        }
    } else if (sfx.IsPlaying(sound)) {
        sfx.Stop(sound);
        if (style.rewindWhenSilent)
            sfx.Reset(sound);
    }
    request = 0;
}

void LoopByDistance(SoundEngine& sfx, const Actor& actor, int sound, bool rewind) {
    if (!actor.IsSoundEnabled())
        return;
    const int volume = actor.GetListenerVolume();
    if (volume > kSilent) {
        // Set while the loop is already playing too, so it follows a changing distance.
        sfx.SetVolume(sound, volume);
        if (!sfx.IsPlaying(sound))
            sfx.Play(sound, 1);
    } else if (sfx.IsPlaying(sound)) {
        sfx.Stop(sound);
        if (rewind)
            sfx.Reset(sound);
    }
}

}  // namespace tavrel
