// Save slot files and the labels the load and save screen shows for them.
#include "engine/SaveSlot.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>

namespace tavrel {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

std::string SaveSlotPath(std::string_view programDir, int slot) {
    return std::string(programDir) + "s" + std::to_string(slot) + ".sav";
}

std::string FormatSaveSlotLabel(int level, const std::tm& local) {
    char minute[8];
    std::snprintf(minute, sizeof minute, "%02d", local.tm_min);
    return "Level " + std::to_string(level) + "  " + std::to_string(local.tm_mon + 1) + "." +
           std::to_string(local.tm_mday) + "." + std::to_string(local.tm_year + 1900) + " " +
           std::to_string(local.tm_hour) + ":" + minute;
}

std::string ReadSaveSlotLabel(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    std::tm local{};
    const std::time_t written = info.st_mtime;
    if (!::localtime_r(&written, &local))
        return {};
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return {};
    uint8_t word[2];
    if (std::fread(word, 1, 2, file.get()) != 2)
        return {};
    // Listed whatever level it names; loading it refuses a level the game lacks.
    return FormatSaveSlotLabel(word[0] | (word[1] << 8), local);
}

}  // namespace tavrel
