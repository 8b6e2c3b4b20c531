/*
 * Remembers the source given at Open and mixes from it on the caller's thread.
 */
#include "platform/headless/HeadlessAudioDevice.h"

namespace tavrel {

bool HeadlessAudioDevice::Open(int sampleRate, int channels, AudioSource& source) {
    if (!present_)
        return false;
    source_ = &source;
    sampleRate_ = sampleRate;
    channels_ = channels;
    return true;
}

std::vector<int16_t> HeadlessAudioDevice::Pull(int frames) {
    // 100 stereo frames make 200 samples, which stay zero when no source is open.
    std::vector<int16_t> out(static_cast<size_t>(frames) * (channels_ > 0 ? channels_ : 1));
    if (source_)
        source_->Mix(out);
    return out;
}

}  // namespace tavrel
