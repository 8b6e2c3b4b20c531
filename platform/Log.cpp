/*
 * Keeps one stdio stream; opening and closing both send their stamps through the ordinary write,
 * which does nothing while no stream is open.
 */
#include "platform/Log.h"

namespace tavrel {

std::string Log::Stamp(const UtcTime& t) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d.%d.%d %d:%02d", t.month, t.day, t.year, t.hour,
                  t.minute);
    return buffer;
}

int Log::Open(const std::string& path) {
    // An earlier log gets its closing stamp before the new open, which truncates the file.
    Close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        return 0;
    Write("\nLog file opened: " + Stamp(clock_.Now()) + "\n");
    return 1;
}

void Log::Write(std::string_view text) {
    if (!file_)
        return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
}

void Log::Close() {
    if (!file_)
        return;
    Write("Log file closed: " + Stamp(clock_.Now()) + "\n");
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace tavrel
