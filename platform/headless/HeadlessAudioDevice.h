#pragma once

#include <cstdint>
#include <vector>

#include "platform/AudioDevice.h"

namespace tavrel {

// An audio device that nobody listens to: it mixes only when a test pulls.
class HeadlessAudioDevice : public AudioDevice {
  public:
    // `present` false stands for a machine without a sound device.
    explicit HeadlessAudioDevice(bool present = true) : present_(present) {}

    bool Open(int sampleRate, int channels, AudioSource& source) override;
    void Close() override { source_ = nullptr; }
    void Lock() override {}
    void Unlock() override {}

    bool IsOpen() const { return source_ != nullptr; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    // Mixes `frames` frames, as the device thread would.
    std::vector<int16_t> Pull(int frames);

  private:
    bool present_;
    AudioSource* source_ = nullptr;
    int sampleRate_ = 0;
    int channels_ = 0;
};

}  // namespace tavrel
