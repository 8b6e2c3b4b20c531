#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace tavrel {

// The program's text log, "tavrel.log": replaced at every start, stamped when
// opened and closed, flushed after every write so it survives a crash.
class Log {
  public:
    explicit Log(Clock& clock) : clock_(clock) {}
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    ~Log() { Close(); }

    // Creates or truncates the file; 1 when open, 0 when it cannot be created.
    int Open(const std::string& path);
    // Appends `text` as it stands; callers end their lines themselves.
    void Write(std::string_view text);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }

    // "month.day.year hour:minute", the minute always with two digits.
    static std::string Stamp(const UtcTime& time);

  private:
    Clock& clock_;
    std::FILE* file_ = nullptr;
};

}  // namespace tavrel
