/*
 * Ties one mixer to the audio device and builds sounds on it. Initialize tears down what was open,
 * settles the format, makes the mixer and opens the device to pull from it; CreateSample then
 * needs that mixer and fails without it. The sounds hold references into the mixer, so their owner
 * must drop them before this object goes or is initialized again.
 */
#include "platform/SoundDevice.h"

#include <new>
#include <vector>

namespace tavrel {

SoundDevice::~SoundDevice() {
    Release();
}

// The device is closed while the mixer still exists, because an open output pulls from it. With
// nothing open this does no harm, so Initialize can start with it.
void SoundDevice::Release() {
    if (open_)
        device_.Close();
    open_ = false;
    if (mixer_)
        mixer_->SetDevice(nullptr);
    mixer_.reset();
}

SoundResult SoundDevice::Initialize(int channels, int samplesPerSecond, int bitsPerSample) {
    Release();
    // The output's format is fixed when it opens, so it is settled first; a
    // format the mixer cannot make leaves the usual one.
    SetPrimaryFormat(channels, samplesPerSecond, bitsPerSample);
    mixer_.reset(new (std::nothrow) Mixer(channels_, sampleRate_));
    if (!mixer_)
        return kSoundOutOfMemory;
    if (!device_.Open(sampleRate_, channels_, *mixer_)) {
        log_.Write("DirectSoundCreate failed.\n");
        mixer_.reset();
        return kSoundFailed;
    }
    open_ = true;
    mixer_->SetDevice(&device_);
    return kSoundOk;
}

SoundResult SoundDevice::SetPrimaryFormat(int channels, int samplesPerSecond, int bitsPerSample) {
    if (channels < 1 || channels > 2 || bitsPerSample != 16 || samplesPerSecond < 8000 ||
        samplesPerSecond > 192000) {
        return kSoundInvalidArg;
    }
    // An open output keeps the format it was opened with.
    if (open_)
        return channels == channels_ && samplesPerSecond == sampleRate_ ? kSoundOk : kSoundFailed;
    channels_ = channels;
    sampleRate_ = samplesPerSecond;
    return kSoundOk;
}

SoundResult SoundDevice::CreateSample(std::unique_ptr<SoundSample>* out, const std::string& path,
                                      unsigned count) {
    if (!mixer_)
        return kSoundNotInitialized;
    if (!out || path.empty() || count == 0)
        return kSoundInvalidArg;
    auto waveFile = std::make_shared<RiffWaveFile>();
    // Without a '/' find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    if (!SoundSucceeded(waveFile->Open(path))) {
        log_.Write("Can't load sound '" + name + "': " + waveFile->GetError() + ".\n");
        return kSoundFailed;
    }
    if (waveFile->GetSize() == 0) {
        log_.Write("Can't load sound '" + name + "': no sound data.\n");
        return kSoundFailed;
    }
    // The voices start with no samples; the SoundSample constructor fills the first and shares its
    // data with the rest.
    std::vector<std::unique_ptr<Voice>> buffers;
    for (unsigned i = 0; i < count; ++i)
        buffers.push_back(std::make_unique<Voice>(*mixer_, nullptr));
    *out = std::make_unique<SoundSample>(*mixer_, std::move(buffers), std::move(waveFile));
    return kSoundOk;
}

}  // namespace tavrel
