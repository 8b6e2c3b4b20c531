/*
 * Keeps the key bindings on disk as seven 32-bit integers in kFileOrder, lowest byte first, with
 * no header. A code out of range is replaced by its action's default as it is read, while a
 * missing or short file fails the whole load. At start-up a failed load is answered with the full
 * defaults, which are written back at once.
 */
#include "engine/Settings.h"

#include <cstdio>
#include <memory>

#include "platform/AtomicFile.h"

namespace tavrel {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool ReadInt32(std::FILE* f, int32_t& value) {
    uint8_t b[4];
    if (std::fread(b, 1, sizeof b, f) != sizeof b)
        return false;
    // Put together byte by byte, so the machine's own byte order does not matter: 200, 0, 0, 0
    // gives 200.
    value = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 |
                                 uint32_t{b[3]} << 24);
    return true;
}

bool WriteInt32(std::FILE* f, int32_t value) {
    const auto v = static_cast<uint32_t>(value);
    const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                          static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
    return std::fwrite(b, 1, sizeof b, f) == sizeof b;
}

bool IsKeyCode(int32_t code) {
    return code >= 1 && code <= 255;
}

}  // namespace

int KeyBindings::LoadSettings(const std::string& programDir, Log& log) {
    log.Write("Loading settings...\n");
    std::unique_ptr<std::FILE, FileCloser> file(
        std::fopen((programDir + kSettingsFileName).c_str(), "rb"));
    if (!file) {
        log.Write("Can't load settings.\n");
        return 0;
    }
    for (const KeyAction action : kFileOrder) {
        int32_t code = 0;
        if (!ReadInt32(file.get(), code)) {
            log.Write("Settings file too short.\n");
            // Actions read before this point keep their new codes; LoadSettingsOrDefaults then
            // overwrites them all.
            return 0;
        }
        // No key gives such a code; the action would be unusable.
        if (!IsKeyCode(code)) {
            log.Write("Bad key code in settings, using the default.\n");
            code = DefaultCode(action);
        }
        (*this)[action] = code;
    }
    return 1;
}

int KeyBindings::SaveSettings(const std::string& programDir, Log& log) const {
    log.Write("Saving settings...\n");
    AtomicFile file;
    bool ok = file.Open(programDir + kSettingsFileName);
    for (const KeyAction action : kFileOrder) {
        if (!ok)
            break;
        ok = WriteInt32(file.File(), (*this)[action]);
    }
    // Commit is reached only when all seven writes succeeded.
    if (!ok || !file.Commit()) {
        log.Write("Can't save settings.\n");
        return 0;
    }
    return 1;
}

void KeyBindings::LoadSettingsOrDefaults(const std::string& programDir, Log& log) {
    if (LoadSettings(programDir, log))
        return;
    *this = Defaults();
    // The result is dropped: the defaults hold in memory even when they could not be written.
    SaveSettings(programDir, log);
}

}  // namespace tavrel
