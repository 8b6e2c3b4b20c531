// The settings file, read into the key bindings.
#include "engine/Settings.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkDir.h"
#include "platform/headless/ManualClock.h"

namespace tavrel::fuzz {

// Writes the input as the settings file and reads it into fresh key bindings, whose codes must all
// lie in 1 to 255 afterwards, even when the file is refused.
Outcome Settings(std::span<const uint8_t> bytes) {
    static const WorkDir work("settings");
    static ManualClock clock;
    static Log log(clock);
    const std::string logPath = work / "tavrel.log";
    if (!log.IsOpen() || FileSize(logPath) > (1 << 20))
        log.Open(logPath);
    // Measured after any reopening, so the returned log begins with this input's lines.
    const long from = FileSize(logPath);
    WriteInput(work / kSettingsFileName, bytes);

    Outcome outcome;
    KeyBindings keys;
    outcome.loaded = keys.LoadSettings(work.Path(), log) == 1;
    for (int i = 0; i < KeyBindings::kCount; ++i)
        if (keys[i] < 1 || keys[i] > 255)
            Fault("a key code outside 1 to 255 was taken");
    if (LogKept())
        outcome.log = ReadFrom(logPath, from);
    return outcome;
}

}  // namespace tavrel::fuzz
