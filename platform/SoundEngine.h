#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/NodeList.h"
#include "platform/PackFile.h"
#include "platform/SoundDevice.h"
#include "platform/SoundResult.h"
#include "platform/SoundSample.h"

namespace tavrel {

// The game's sounds: WAVE files loaded by name from the sound pack through its
// cache directory, each named by a sound id (0 up, -1 for none). Every id is
// one voice; loading a loaded file again gives a second voice that shares the
// samples. Volumes are in hundredths of a decibel, 0 full down to -10000 silent.
class SoundEngine {
  public:
    SoundEngine(Log& log, AudioDevice& device) : log_(log), audio_(device) {}
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;
    // Closes the pack and drops every sound, then the device.
    virtual ~SoundEngine();

    // Starts the output (the game asks for 2 channels, 22,050 Hz, 16 bits);
    // 1 on success, 0 when there is no device or memory ran out.
    int Init(int channels, int samplesPerSecond, int bitsPerSample);

    // The new sound's id; -1 when the file is in neither the cache directory nor
    // the pack, or is not a usable WAVE file. A name already loaded gives a
    // second voice, which has no name of its own.
    int LoadSound(std::string_view fileName);
    // Plays from the current position, looping when `loop` is nonzero; a playing
    // sound goes on. A negative id: 1, nothing done. An unknown id logs
    // "->Sound not found." and gives 0.
    int Play(int id, int loop);
    // Stops; the position stays. 0 for an unknown id (nothing logged).
    int Stop(int id);
    // Rewinds to the start; 0 for an unknown id.
    int Reset(int id);
    // 1 while playing; 0 when not, or for an unknown id.
    int IsPlaying(int id);
    // 0 for an unknown id or a volume outside -10000 to 0.
    int SetVolume(int id, int volume);
    // Stops and frees the sound and sets `id` to -1; 1 and nothing done for a
    // negative id, 0 for an unknown one.
    int ReleaseSound(int& id);
    // Frees every sound and logs the former count and " sound(s) killed.".
    int KillAllSounds();
    // Drops what is left, logs the count and " object(s) released." and closes
    // the device.
    int ReleaseAll();
    SoundSample* FindSound(int id);
    // The first named sound, in load order, whose name matches in any case.
    SoundSample* FindSoundByName(std::string_view fileName);

    int OpenPack(const std::string& path) { return pack_.Open(path); }
    int ClosePack() { return pack_.Close(); }
    // `dir` ends in '/'.
    void SetCacheDir(std::string_view dir) { cacheDir_ = dir; }
    void SetProgramDir(std::string_view dir) { programDir_ = dir; }
    bool IsFileInCacheDir(std::string_view name);

    // The last failing result of the buffer layer, for diagnosis.
    SoundResult GetLastResult() const { return lastResult_; }

  private:
    int NextId() const;
    // A sound released lately from the same file bytes, to share instead of
    // reading and converting the file again; null when none.
    SoundSample* FindRetired(std::string_view fileName, const std::string& path);
    void Retire(std::unique_ptr<SoundSample> sample);

    Log& log_;
    AudioDevice& audio_;
    SoundResult lastResult_ = kSoundOk;
    std::unique_ptr<SoundDevice> device_;
    // Declared after the device: the sounds' voices go before the mixer.
    NodeList<SoundSample> sounds_;
    // Sounds released lately, silent, kept while their wave data stays under a
    // limit: a level loads the same sounds each time it starts. Oldest first,
    // one a name, found by the name folded.
    using Retired = std::list<std::unique_ptr<SoundSample>>;
    Retired retired_;
    std::unordered_map<std::string, Retired::iterator> retiredByName_;
    size_t retiredBytes_ = 0;
    std::string cacheDir_;
    std::string programDir_;
    PackFile pack_;
};

}  // namespace tavrel
