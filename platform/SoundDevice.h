#pragma once

#include <memory>
#include <string>

#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/Mixer.h"
#include "platform/SoundResult.h"
#include "platform/SoundSample.h"

namespace tavrel {

// The sound output: a mixer pulled by the audio device, and the making of
// sounds from WAVE files in the mixer's format.
class SoundDevice {
  public:
    SoundDevice(Log& log, AudioDevice& device) : log_(log), device_(device) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    // Closes the output before the mixer goes.
    ~SoundDevice();

    // Opens the output at the given format; logs "DirectSoundCreate failed."
    // and fails when there is no device.
    SoundResult Initialize(int channels, int samplesPerSecond, int bitsPerSample);
    // The mixer's output format: 1 or 2 channels of 16 bits, 8,000 to 192,000
    // frames per second; kSoundInvalidArg for anything else (the format stays).
    SoundResult SetPrimaryFormat(int channels, int samplesPerSecond, int bitsPerSample);
    // Loads the WAVE file at `path` into a new sound with `count` voices.
    // A file that cannot be used is logged and gives kSoundFailed.
    SoundResult CreateSample(std::unique_ptr<SoundSample>* out, const std::string& path,
                             unsigned count);
    // The mixer standing for the device's sound object; null before Initialize.
    Mixer* GetDirectSound() const { return mixer_.get(); }

  private:
    void Release();

    Log& log_;
    AudioDevice& device_;
    std::unique_ptr<Mixer> mixer_;
    int channels_ = 2;
    int sampleRate_ = 22050;
    bool open_ = false;
};

}  // namespace tavrel
