#pragma once

#include "platform/SoundEngine.h"

namespace tavrel {

// The sounds of a door that slides: a request to move starts the moving sound
// looping unless it runs already; a request to stop plays the stop sound once
// and stops the moving sound, rewound for the next move. Both requests are
// served once and cleared. Only for an actor whose sound is on.
inline void ServeMotionSounds(SoundEngine& sfx, int& moveRequest, int& stopRequest, int moveSound,
                              int stopSound) {
    if (moveRequest) {
        if (!sfx.IsPlaying(moveSound))
            sfx.Play(moveSound, 1);
        moveRequest = 0;
    }
    if (stopRequest) {
        sfx.Play(stopSound, 0);
        if (sfx.IsPlaying(moveSound)) {
            sfx.Stop(moveSound);
            sfx.Reset(moveSound);
        }
        stopRequest = 0;
    }
}

}  // namespace tavrel
