#pragma once

namespace tavrel {

// What the sound buffer layer answers: 0 done, 1 done with nothing to do,
// negative a failure. Results combine with a bitwise or, as a failure in any
// one of several voices must show.
using SoundResult = int;

inline constexpr SoundResult kSoundOk = 0;
inline constexpr SoundResult kSoundNothingDone = 1;
inline constexpr SoundResult kSoundFailed = -1;
inline constexpr SoundResult kSoundInvalidArg = -2;
inline constexpr SoundResult kSoundOutOfMemory = -3;
inline constexpr SoundResult kSoundNotInitialized = -4;

inline bool SoundSucceeded(SoundResult result) {
    return result >= 0;
}

}  // namespace tavrel
