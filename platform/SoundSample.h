#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Mixer.h"
#include "platform/SoundResult.h"
#include "platform/WaveReader.h"

namespace tavrel {

// One loaded sound: its mixer voices (the game uses one) over samples taken from
// its wave file. A second voice of the same sound shares the samples and the
// wave file but has its own position, volume and state.
class SoundSample {
  public:
    SoundSample() = default;
    // A loaded sound: fills the first voice from the wave file and rewinds all.
    SoundSample(Mixer& mixer, std::vector<std::unique_ptr<Voice>> buffers,
                std::shared_ptr<RiffWaveFile> waveFile);
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;
    virtual ~SoundSample();

    // Makes this a second voice of `source`: silent, at position 0, sharing the
    // source's samples. False when the source has nothing to share.
    bool CreateDuplicate(Mixer& mixer, const SoundSample& source);

    // Plays from the current position, once or looping; a playing sound goes on.
    SoundResult Play(bool looping);
    // Stops every voice; the position stays.
    SoundResult Stop();
    // Rewinds every voice to the start.
    SoundResult Reset();
    int IsPlaying() const;
    // Volume of the first voice in hundredths of a decibel, -10000 to 0;
    // kSoundInvalidArg outside that range.
    SoundResult SetVolume(long volume);

    // Converts the wave file's data into `buffer`'s samples; a short read is
    // padded with silence, or with the data again when `repeatIfShort`.
    SoundResult FillBuffer(Voice* buffer, bool repeatIfShort);
    // Mixer voices are never taken away, so there is nothing to restore:
    // kSoundNothingDone, and `restored` is cleared.
    SoundResult RestoreLostBuffer(Voice* buffer, bool* restored);
    // The first voice that is not playing, else any one of them.
    Voice* PickFreeBuffer();
    Voice* GetBuffer(unsigned index) const;

    // Drops the voices; the wave file goes with the last sample that uses it.
    void Free();

    const std::shared_ptr<RiffWaveFile>& GetWaveFile() const { return waveFile_; }
    // Bytes of wave data the voices were made from.
    uint32_t GetBufferSize() const { return bufferSize_; }
    int GetId() const { return id_; }
    void SetId(int id) { id_ = id; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string_view name) { name_ = name; }

  private:
    Mixer* mixer_ = nullptr;
    std::vector<std::unique_ptr<Voice>> buffers_;
    uint32_t bufferSize_ = 0;
    std::shared_ptr<RiffWaveFile> waveFile_;
    int id_ = -1;
    std::string name_;
};

}  // namespace tavrel
