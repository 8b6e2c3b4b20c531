#pragma once

namespace tavrel {

class Actor;
class SoundEngine;

// How a one-shot sound heard by distance behaves where the default does not
// fit: the default plays it once unless it is already playing, and out of
// earshot stops and rewinds it.
struct OneShotStyle {
    bool rewindWhenSilent = true;   // out of earshot: stop and rewind, or only stop
    bool restart = false;           // play even while it is already playing
    bool rewindBeforePlay = false;  // a sound not playing starts from its beginning
};

inline constexpr OneShotStyle kOneShot{};
inline constexpr OneShotStyle kOneShotNoRewind{.rewindWhenSilent = false};
inline constexpr OneShotStyle kOneShotRestarting{.restart = true};
// Rewound before each play, only stopped out of earshot.
inline constexpr OneShotStyle kOneShotFromStart{.rewindWhenSilent = false,
                                                .rewindBeforePlay = true};

// A requested sound of `actor` played once at the volume its distance from the
// listener gives; the request is cleared. Nothing happens with sound off or
// no request.
void PlayRequestedByDistance(SoundEngine& sfx, const Actor& actor, int sound, int& request,
                             OneShotStyle style = kOneShot);

// A looping sound of `actor` kept at the volume its distance gives, started
// when it can be heard and stopped (rewound when `rewind`) when it cannot.
// Nothing happens with sound off.
void LoopByDistance(SoundEngine& sfx, const Actor& actor, int sound, bool rewind);

}  // namespace tavrel
