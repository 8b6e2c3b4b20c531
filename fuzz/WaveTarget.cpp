// Sounds: a WAVE file in the cache directory, loaded, played and mixed.
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkDir.h"
#include "platform/CacheDir.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/ManualClock.h"

namespace tavrel::fuzz {

namespace {

// Runs each input through one sound engine, built on the first call and kept. The bytes go into
// the cache directory as in.wav, are loaded, played once, played looped and released. The rig's
// constructor makes the cache and opens the log before it starts the engine, and faults if any of
// the three fails.
struct SoundRig {
    WorkDir work{"wave"};
    std::string cache = work / "cache2/";
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice device;
    SoundEngine sfx{log, device};

    SoundRig() {
        if (!cache_dir::Create(cache) || !log.Open(work / "tavrel.log") || !sfx.Init(2, 22050, 16))
            Fault("can't start the sound engine");
        sfx.SetProgramDir(work.Path());
        sfx.SetCacheDir(cache);
    }
};

}  // namespace

Outcome Wave(std::span<const uint8_t> bytes) {
    static SoundRig rig;
    const std::string logPath = rig.work / "tavrel.log";
    if (FileSize(logPath) > (1 << 20))
        rig.log.Open(logPath);
    const long from = FileSize(logPath);
    WriteInput(rig.cache + "in.wav", bytes);

    Outcome outcome;
    int id = rig.sfx.LoadSound("in.wav");
    if (id >= 0) {
        outcome.loaded = true;
        // Once through and a little past the end, then looped across the end.
        rig.sfx.Play(id, 0);
        rig.device.Pull(512);
        rig.sfx.Stop(id);
        rig.sfx.Play(id, 1);
        rig.device.Pull(512);
        rig.sfx.ReleaseSound(id);
    }
    // Checked after a refused load too: a name still registered here would outlast its input and
    // meet the next one, which uses the same name.
    if (rig.sfx.FindSoundByName("in.wav"))
        Fault("the sound stayed after its release");
    if (LogKept())
        outcome.log = ReadFrom(logPath, from);
    return outcome;
}

}  // namespace tavrel::fuzz
