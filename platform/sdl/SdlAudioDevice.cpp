/*
 * Opens an SDL output whose audio thread calls Pull, which passes the buffer to the source for
 * mixing. Open sets the source before playback starts, and Close undoes each step that succeeded,
 * so it also serves as clean-up after a failed Open.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace tavrel {

bool SdlAudioDevice::Open(int sampleRate, int channels, AudioSource& source) {
    // Releases an earlier device first, so reopening does not leak it or its subsystem count.
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = static_cast<Uint8>(channels);
    want.samples = 512;  // about 23 ms at 22,050 Hz
    want.callback = &SdlAudioDevice::Pull;
    want.userdata = this;
    source_ = &source;
    // No changes allowed: SDL converts to whatever the hardware takes.
    SDL_AudioSpec have{};
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id_ == 0) {
        Close();
        return false;
    }
    // SDL opens devices paused; callbacks start from here.
    SDL_PauseAudioDevice(id_, 0);
    return true;
}

void SdlAudioDevice::Close() {
    if (id_ != 0)
        SDL_CloseAudioDevice(id_);
    id_ = 0;
    source_ = nullptr;
    if (subsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudioDevice::Lock() {
    if (id_ != 0)
        SDL_LockAudioDevice(id_);
}

void SdlAudioDevice::Unlock() {
    if (id_ != 0)
        SDL_UnlockAudioDevice(id_);
}

// SDL holds the device's lock while it calls this.
void SdlAudioDevice::Pull(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // The length is in bytes: 512 stereo frames arrive as 2048 bytes, or 1024 samples.
    std::span<int16_t> out(reinterpret_cast<int16_t*>(stream),
                           static_cast<size_t>(length) / sizeof(int16_t));
    if (device->source_) {
        device->source_->Mix(out);
    } else {
        // SDL does not clear the buffer beforehand, so silence has to be written.
        std::fill(out.begin(), out.end(), int16_t{0});
    }
}

}  // namespace tavrel
