/*
 * Turns a wave file into mixer samples and plays them through one or more voices. The constructor
 * converts the file once through FillBuffer and hands the same read-only samples to its voices,
 * while CreateDuplicate skips the conversion and borrows the samples of another sound. Calls that
 * need a voice answer kSoundNotInitialized while there is none, as after Free. The mixer is only
 * pointed to and must outlive the voices.
 */
#include "platform/SoundSample.h"

#include <cstdlib>

#include "platform/SampleConverter.h"

namespace tavrel {

// Members are initialized in the order they are declared, so bufferSize_ reads the waveFile
// argument before it is moved from.
SoundSample::SoundSample(Mixer& mixer, std::vector<std::unique_ptr<Voice>> buffers,
                         std::shared_ptr<RiffWaveFile> waveFile)
    : mixer_(&mixer),
      buffers_(std::move(buffers)),
      bufferSize_(waveFile ? waveFile->GetSize() : 0),
      waveFile_(std::move(waveFile)) {
    if (!buffers_.empty())
        FillBuffer(buffers_[0].get(), false);
    Reset();
}

SoundSample::~SoundSample() {
    Free();
}

// The source is checked before Free, so a refusal leaves this sound as it was. Id and name are not
// taken over; the caller sets them.
bool SoundSample::CreateDuplicate(Mixer& mixer, const SoundSample& source) {
    if (!source.waveFile_ || source.buffers_.empty())
        return false;
    Free();
    mixer_ = &mixer;
    waveFile_ = source.waveFile_;
    bufferSize_ = waveFile_->GetSize();
    buffers_.push_back(std::make_unique<Voice>(mixer, source.buffers_[0]->GetData()));
    return true;
}

SoundResult SoundSample::Play(bool looping) {
    if (buffers_.empty())
        return kSoundNotInitialized;
    Voice* buffer = PickFreeBuffer();
    if (!buffer)
        return kSoundFailed;
    bool restored = false;
    const SoundResult r = RestoreLostBuffer(buffer, &restored);
    if (!SoundSucceeded(r))
        return r;
    if (restored) {
        FillBuffer(buffer, false);
        Reset();
    }
    buffer->Play(looping);
    return kSoundOk;
}

SoundResult SoundSample::Stop() {
    if (buffers_.empty())
        return kSoundNotInitialized;
    for (auto& buffer : buffers_)
        buffer->Stop();
    return kSoundOk;
}

SoundResult SoundSample::Reset() {
    if (buffers_.empty())
        return kSoundNotInitialized;
    for (auto& buffer : buffers_)
        buffer->SetPosition(0);
    return kSoundOk;
}

int SoundSample::IsPlaying() const {
    for (const auto& buffer : buffers_) {
        if (buffer->IsPlaying())
            return 1;
    }
    return 0;
}

SoundResult SoundSample::SetVolume(long volume) {
    if (buffers_.empty())
        return kSoundNotInitialized;
    return buffers_[0]->SetVolume(volume) ? kSoundOk : kSoundInvalidArg;
}

// Reads bufferSize_ bytes from the start of the wave data, makes up what is lacking, and converts
// the whole to the mixer's format. The other voices are given the result too, whichever voice was
// passed.
SoundResult SoundSample::FillBuffer(Voice* buffer, bool repeatIfShort) {
    if (!buffer || !mixer_)
        return kSoundNotInitialized;
    if (const SoundResult r = RestoreLostBuffer(buffer, nullptr); !SoundSucceeded(r))
        return r;
    if (!waveFile_)
        return kSoundFailed;
    std::vector<uint8_t> bytes(bufferSize_);
    uint32_t read = 0;
    waveFile_->SeekToData();
    waveFile_->Read(bytes, &read);
    const WaveFormat& format = waveFile_->GetFormat();
    // 8-bit samples are unsigned with their middle at 128, which ConvertSamples turns into (128 -
    // 128) << 8 = 0; 16-bit silence is plain 0.
    const uint8_t silence = format.bitsPerSample == 8 ? 128 : 0;
    // With 1000 bytes wanted and 400 in each full read, repeating fills up to 400, 800 and then
    // 1000. A read that yields nothing ends in silence, which also keeps the loop from running for
    // ever.
    for (uint32_t at = read; at < bufferSize_;) {
        uint32_t more = 0;
        if (repeatIfShort && read > 0) {
            waveFile_->SeekToData();
            waveFile_->Read(std::span(bytes).subspan(at), &more);
        }
        if (more == 0) {
            std::fill(bytes.begin() + at, bytes.end(), silence);
            break;
        }
        at += more;
    }
    buffer->SetData(std::make_shared<const SampleData>(
        ConvertSamples(format, bytes, mixer_->Channels(), mixer_->SampleRate())));
    // Further voices of this sound share the first one's samples.
    for (auto& other : buffers_) {
        if (other.get() != buffer)
            other->SetData(buffer->GetData());
    }
    return kSoundOk;
}

SoundResult SoundSample::RestoreLostBuffer(Voice* buffer, bool* restored) {
    if (restored)
        *restored = false;
    if (!buffer)
        return kSoundNotInitialized;
    return kSoundNothingDone;
}

// With a single voice that voice comes back even while it plays, so Play then acts on the playing
// one. With several all busy, rand() picks which.
Voice* SoundSample::PickFreeBuffer() {
    if (buffers_.empty())
        return nullptr;
    for (auto& buffer : buffers_) {
        if (!buffer->IsPlaying())
            return buffer.get();
    }
    return buffers_[static_cast<size_t>(std::rand()) % buffers_.size()].get();
}

Voice* SoundSample::GetBuffer(unsigned index) const {
    return index < buffers_.size() ? buffers_[index].get() : nullptr;
}

// The mixer pointer, id and name stay; only the voices, the hold on the wave file and the size go.
void SoundSample::Free() {
    buffers_.clear();
    // The wave file goes when the last sample holding it lets go.
    waveFile_.reset();
    bufferSize_ = 0;
}

}  // namespace tavrel
