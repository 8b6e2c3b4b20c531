/*
 * Sums 16-bit voices into 32-bit totals, then clamps those into the device's buffer. Voices add
 * themselves to the mixer's list when built and leave it when destroyed, so the mixer must outlive
 * them. Changes to a voice run under the device's lock, which mixing relies on its caller to hold.
 */
#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace tavrel {

Voice::Voice(Mixer& mixer, std::shared_ptr<const SampleData> data)
    : mixer_(mixer), data_(std::move(data)) {
    Mixer::Guard guard(mixer_);
    mixer_.voices_.push_back(this);
}

Voice::~Voice() {
    Mixer::Guard guard(mixer_);
    std::erase(mixer_.voices_, this);
}

void Voice::Play(bool looping) {
    Mixer::Guard guard(mixer_);
    playing_ = true;
    looping_ = looping;
}

void Voice::Stop() {
    Mixer::Guard guard(mixer_);
    playing_ = false;
}

void Voice::SetPosition(size_t frame) {
    Mixer::Guard guard(mixer_);
    // The end itself is allowed: a playing voice set there rewinds at the next mix, then stops or
    // loops.
    position_ = std::min(frame, FrameCount());
}

size_t Voice::GetPosition() const {
    Mixer::Guard guard(mixer_);
    return position_;
}

bool Voice::SetVolume(long volume) {
    if (volume < -10000 || volume > 0)
        return false;
    const int32_t gain = Mixer::GainOf(volume);
    Mixer::Guard guard(mixer_);
    volume_ = volume;
    gain_ = gain;
    return true;
}

long Voice::GetVolume() const {
    Mixer::Guard guard(mixer_);
    return volume_;
}

bool Voice::IsPlaying() const {
    Mixer::Guard guard(mixer_);
    return playing_;
}

bool Voice::IsLooping() const {
    Mixer::Guard guard(mixer_);
    return looping_;
}

void Voice::SetData(std::shared_ptr<const SampleData> data) {
    Mixer::Guard guard(mixer_);
    data_ = std::move(data);
    // Shorter data could leave the position past the end, and the unsigned subtraction in MixVoice
    // would wrap.
    position_ = std::min(position_, FrameCount());
}

size_t Voice::FrameCount() const {
    return data_ ? data_->samples.size() / static_cast<size_t>(mixer_.channels_) : 0;
}

Mixer::Mixer(int channels, int sampleRate)
    : channels_(channels > 0 ? channels : 1), sampleRate_(sampleRate) {}

int Mixer::VoiceCount() const {
    Guard guard(*this);
    return static_cast<int>(voices_.size());
}

int32_t Mixer::GainOf(long volume) {
    if (volume <= -10000)
        return 0;
    if (volume >= 0)
        return 65536;
    // At -2000 the factor is 0.1, so 6553.6 rounds to 6554.
    return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, volume / 2000.0)));
}

// Called by the device with its lock held.
void Mixer::Mix(std::span<int16_t> out) {
    const size_t frames = out.size() / static_cast<size_t>(channels_);
    if (sum_.size() < out.size())
        sum_.resize(out.size());
    std::fill(sum_.begin(), sum_.begin() + static_cast<std::ptrdiff_t>(out.size()), 0);
    for (Voice* voice : voices_) {
        if (voice->playing_)
            MixVoice(*voice, frames);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(sum_[i], -32768, 32767));
    }
}

void Mixer::MixVoice(Voice& voice, size_t frames) {
    const size_t length = voice.FrameCount();
    // With no frames each run would be 0, and a looping voice would never leave the loop below.
    if (length == 0) {
        voice.playing_ = false;
        voice.position_ = 0;
        return;
    }
    const int16_t* samples = voice.data_->samples.data();
    const size_t channels = static_cast<size_t>(channels_);
    const int32_t gain = voice.gain_;
    int32_t* sum = sum_.data();
    size_t done = 0;
    while (done < frames) {
        // A run ends where the request or the data does: at frame 90 of 100 with 64 wanted it
        // takes 10, and a looping voice then takes 54 from the start.
        const size_t run = std::min(frames - done, length - voice.position_);
        const int16_t* from = samples + voice.position_ * channels;
        int32_t* to = sum + done * channels;
        // A silent voice still advances, so it keeps its place in time.
        if (gain != 0) {
            for (size_t i = 0; i < run * channels; ++i) {
                // Even -32768 at full gain gives -2^31, which still fits 32 bits.
                to[i] += static_cast<int32_t>((from[i] * gain) >> 16);
            }
        }
        done += run;
        voice.position_ += run;
        if (voice.position_ >= length) {
            // A sound played once stops at its end and starts over when played again.
            voice.position_ = 0;
            if (!voice.looping_) {
                voice.playing_ = false;
                return;
            }
        }
    }
}

}  // namespace tavrel
