/*
 * Keeps the loaded sounds in a list and reaches them by id, passing play, stop and volume calls on
 * to each SoundSample. LoadSound takes the cheapest source that fits: a loaded sound of that name,
 * then a retired one whose file bytes still match, then the file itself. ReleaseSound feeds the
 * retired store, which is bounded by bytes and drops its oldest first. Init must succeed before
 * anything loads, and both live and retired sounds must go before the device, since their voices
 * belong to its mixer.
 */
#include "platform/SoundEngine.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "platform/CacheDir.h"
#include "platform/FileBytes.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {

// 8u << 20 is 8,388,608 bytes of wave file data; the converted samples are not counted. One sound
// may take at most a quarter, 2,097,152 bytes.
constexpr size_t kRetiredLimit = 8u << 20;

}  // namespace

SoundEngine::~SoundEngine() {
    pack_.Close();
    sounds_.Clear();
    retired_.clear();
    retiredByName_.clear();
    device_.reset();
}

// Sounds of an earlier Init go first, as their voices belong to the mixer that is about to be
// replaced. On failure device_ stays null, which makes LoadSound answer -1.
int SoundEngine::Init(int channels, int samplesPerSecond, int bitsPerSample) {
    sounds_.Clear();
    retired_.clear();
    retiredByName_.clear();
    retiredBytes_ = 0;
    device_.reset(new (std::nothrow) SoundDevice(log_, audio_));
    if (!device_)
        return 0;
    const SoundResult r = device_->Initialize(channels, samplesPerSecond, bitsPerSample);
    if (!SoundSucceeded(r)) {
        lastResult_ = r;
        device_.reset();
        return 0;
    }
    return 1;
}

// One past the highest id in the list, 0 when it is empty. With 0, 1 and 2 loaded, releasing 1
// makes the next id 3, but releasing 2 makes it 2 again, so an id must not be kept after its sound
// is released.
int SoundEngine::NextId() const {
    int id = -1;
    for (const SoundSample& sample : sounds_)
        id = std::max(id, sample.GetId());
    return id + 1;
}

int SoundEngine::LoadSound(std::string_view fileName) {
    if (!device_ || !device_->GetDirectSound())
        return -1;
    std::unique_ptr<SoundSample> sample;
    if (SoundSample* found = FindSoundByName(fileName)) {
        // The copy gets no name, so searches by name keep finding the first sound, and Retire
        // discards the copy when it is released.
        sample = std::make_unique<SoundSample>();
        if (!sample->CreateDuplicate(*device_->GetDirectSound(), *found))
            return -1;
    } else {
        const std::optional<std::string> path = cache_dir::Locate(pack_, cacheDir_, fileName);
        if (!path)
            return -1;
        if (SoundSample* retired = FindRetired(fileName, *path)) {
            // The retired sound stays in its store and only lends its samples; the new voice takes
            // the name below, so releasing it later replaces the older entry.
            sample = std::make_unique<SoundSample>();
            if (!sample->CreateDuplicate(*device_->GetDirectSound(), *retired))
                return -1;
        } else {
            const SoundResult r = device_->CreateSample(&sample, *path, 1);
            if (!SoundSucceeded(r)) {
                lastResult_ = r;
                return -1;
            }
        }
        sample->SetName(fileName);
    }
    const int id = NextId();
    sample->SetId(id);
    if (!sounds_.AddNode(std::move(sample)))
        return -1;
    return id;
}

int SoundEngine::Play(int id, int loop) {
    if (id < 0)
        return 1;
    SoundSample* sample = FindSound(id);
    if (!sample) {
        log_.Write("->Sound not found.\n");
        return 0;
    }
    const SoundResult r = sample->Play(loop != 0);
    if (!SoundSucceeded(r)) {
        lastResult_ = r;
        return 0;
    }
    return 1;
}

int SoundEngine::Stop(int id) {
    SoundSample* sample = FindSound(id);
    if (!sample)
        return 0;
    const SoundResult r = sample->Stop();
    if (!SoundSucceeded(r)) {
        lastResult_ = r;
        return 0;
    }
    return 1;
}

int SoundEngine::Reset(int id) {
    SoundSample* sample = FindSound(id);
    if (!sample)
        return 0;
    return SoundSucceeded(sample->Reset()) ? 1 : 0;
}

int SoundEngine::IsPlaying(int id) {
    SoundSample* sample = FindSound(id);
    return sample ? sample->IsPlaying() : 0;
}

int SoundEngine::SetVolume(int id, int volume) {
    SoundSample* sample = FindSound(id);
    if (!sample)
        return 0;
    const SoundResult r = sample->SetVolume(volume);
    if (!SoundSucceeded(r)) {
        lastResult_ = r;
        return 0;
    }
    return 1;
}

int SoundEngine::ReleaseSound(int& id) {
    if (id < 0)
        return 1;
    int index = 0;
    for (SoundSample& sample : sounds_) {
        if (sample.GetId() == id) {
            // Retire may keep the sample alive, so a voice left playing would go on sounding with
            // no id to stop it.
            if (sample.IsPlaying())
                sample.Stop();
            // Release takes the node out of the list being walked, so the function returns without
            // another step of the loop.
            Retire(sounds_.Release(index));
            id = -1;
            return 1;
        }
        ++index;
    }
    return 0;
}

// The device stays open here, so sounds can be loaded again at once; after ReleaseAll a new Init
// is needed first.
int SoundEngine::KillAllSounds() {
    const int count = sounds_.GetCount();
    for (SoundSample& sample : sounds_)
        sample.Free();
    sounds_.Clear();
    retired_.clear();
    retiredByName_.clear();
    retiredBytes_ = 0;
    log_.Write(std::to_string(count) + " sound(s) killed.\n");
    return 1;
}

int SoundEngine::ReleaseAll() {
    const int count = sounds_.GetCount();
    sounds_.Clear();
    retired_.clear();
    retiredByName_.clear();
    retiredBytes_ = 0;
    log_.Write(std::to_string(count) + " object(s) released.\n");
    device_.reset();
    return 1;
}

SoundSample* SoundEngine::FindSound(int id) {
    if (id < 0)
        return nullptr;
    for (SoundSample& sample : sounds_) {
        if (sample.GetId() == id)
            return &sample;
    }
    return nullptr;
}

SoundSample* SoundEngine::FindSoundByName(std::string_view fileName) {
    for (SoundSample& sample : sounds_) {
        if (!sample.GetName().empty() && EqualNoCase(sample.GetName(), fileName))
            return &sample;
    }
    return nullptr;
}

// The result still belongs to retired_, and the next Retire may destroy it, so the caller
// duplicates it straight away.
SoundSample* SoundEngine::FindRetired(std::string_view fileName, const std::string& path) {
    const auto found = retiredByName_.find(FoldCase(fileName));
    if (found == retiredByName_.end())
        return nullptr;
    SoundSample& retired = **found->second;
    // Only the very bytes it was made from: the file may have been replaced.
    if (!FileHolds(path, retired.GetWaveFile()->GetBytes()))
        return nullptr;
    return &retired;
}

// Takes ownership: on each early return the sample is destroyed. An entry of the same name is
// removed before the size check, so it goes even when the new sound turns out too big to keep.
void SoundEngine::Retire(std::unique_ptr<SoundSample> sample) {
    if (!sample || sample->GetName().empty() || !sample->GetWaveFile() || !sample->GetBuffer(0))
        return;
    std::string name = FoldCase(sample->GetName());
    if (const auto older = retiredByName_.find(name); older != retiredByName_.end()) {
        retiredBytes_ -= (*older->second)->GetWaveFile()->GetBytes().size();
        retired_.erase(older->second);
        retiredByName_.erase(older);
    }
    const size_t bytes = sample->GetWaveFile()->GetBytes().size();
    if (bytes > kRetiredLimit / 4)
        return;
    retired_.push_back(std::move(sample));
    // List iterators stay valid while other nodes come and go, so the map can hold them; an entry
    // must leave the map whenever its node leaves the list.
    retiredByName_[std::move(name)] = std::prev(retired_.end());
    retiredBytes_ += bytes;
    // The size and name are read from the front node before it is popped. The sound just added is
    // last and at most a quarter of the limit, so the loop ends before reaching it.
    while (retiredBytes_ > kRetiredLimit) {
        retiredBytes_ -= retired_.front()->GetWaveFile()->GetBytes().size();
        retiredByName_.erase(FoldCase(retired_.front()->GetName()));
        retired_.pop_front();
    }
}

bool SoundEngine::IsFileInCacheDir(std::string_view name) {
    return cache_dir::Contains(cacheDir_, name);
}

}  // namespace tavrel
