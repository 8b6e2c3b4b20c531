#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/AudioDevice.h"

namespace tavrel {

// A sound's samples in the mixer's own format (signed 16-bit, interleaved in the
// mixer's channel count, at its rate). Shared by a sound and its second voices.
struct SampleData {
    std::vector<int16_t> samples;
};

class Mixer;

// One voice of the mixer: plays its samples from its own position at its own
// volume. Every change is made under the device's lock, since the device may
// mix on another thread.
class Voice {
  public:
    Voice(Mixer& mixer, std::shared_ptr<const SampleData> data);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Starts or keeps playing; a voice that plays is not restarted, only its
    // looping changes. A voice played once stops at its end and rewinds.
    void Play(bool looping);
    // Stops; the position stays where it was.
    void Stop();
    void SetPosition(size_t frame);
    size_t GetPosition() const;
    // Hundredths of a decibel, 0 (full) down to -10000 (silent); false and no
    // change outside that range.
    bool SetVolume(long volume);
    long GetVolume() const;
    bool IsPlaying() const;
    bool IsLooping() const;

    const std::shared_ptr<const SampleData>& GetData() const { return data_; }
    void SetData(std::shared_ptr<const SampleData> data);
    size_t FrameCount() const;

  private:
    friend class Mixer;
    Mixer& mixer_;
    std::shared_ptr<const SampleData> data_;
    size_t position_ = 0;
    int32_t gain_ = 65536;  // 16.16 fixed point
    long volume_ = 0;
    bool playing_ = false;
    bool looping_ = false;
};

// Adds up every playing voice into the device's buffer, clipped to 16 bits.
class Mixer : public AudioSource {
  public:
    Mixer(int channels, int sampleRate);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() override = default;

    // The device whose lock guards changes to the voices; none in tests that
    // pull the mixer themselves.
    void SetDevice(AudioDevice* device) { device_ = device; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }
    int VoiceCount() const;

    void Mix(std::span<int16_t> out) override;

    // The 16.16 gain of a volume in hundredths of a decibel: 10^(v / 2000),
    // exactly 0 at -10000.
    static int32_t GainOf(long volume);

  private:
    friend class Voice;
    // Holds the device's lock for one change.
    class Guard {
      public:
        explicit Guard(const Mixer& mixer) : device_(mixer.device_) {
            if (device_)
                device_->Lock();
        }
        ~Guard() {
            if (device_)
                device_->Unlock();
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

      private:
        AudioDevice* device_;
    };
    void MixVoice(Voice& voice, size_t frames);

    int channels_;
    int sampleRate_;
    AudioDevice* device_ = nullptr;
    std::vector<Voice*> voices_;
    std::vector<int32_t> sum_;
};

}  // namespace tavrel
