#pragma once

#include <SDL.h>

#include "platform/AudioDevice.h"

namespace tavrel {

// The default SDL audio output: signed 16-bit frames pulled from the source on
// SDL's audio thread. Lock and Unlock keep that thread out while the game
// changes what the source mixes.
class SdlAudioDevice : public AudioDevice {
  public:
    SdlAudioDevice() = default;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override { Close(); }

    bool Open(int sampleRate, int channels, AudioSource& source) override;
    void Close() override;
    void Lock() override;
    void Unlock() override;

  private:
    static void Pull(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID id_ = 0;
    AudioSource* source_ = nullptr;
    bool subsystem_ = false;
};

}  // namespace tavrel
