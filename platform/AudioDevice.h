#pragma once

#include <cstdint>
#include <span>

namespace tavrel {

// What an audio device pulls from: interleaved signed 16-bit frames.
class AudioSource {
  public:
    virtual ~AudioSource() = default;
    // Fills `out` (channels samples per frame) completely, with silence where nothing plays.
    virtual void Mix(std::span<int16_t> out) = 0;
};

// A sound output that pulls mixed samples from a source.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    // Starts pulling `source` at the given format; false when there is no device.
    virtual bool Open(int sampleRate, int channels, AudioSource& source) = 0;
    virtual void Close() = 0;
    // Held while the game changes what the source mixes, since a device may
    // pull from another thread.
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

}  // namespace tavrel
