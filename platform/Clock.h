#pragma once

#include <cstdint>

namespace tavrel {

// A calendar time in UTC, as the log stamps it.
struct UtcTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
};

// Where the game reads time: the performance counter with its millisecond
// fallback, the wall clock for the log, and the sleeps that debounce buttons.
class Clock {
  public:
    virtual ~Clock() = default;

    // Ticks per second of the counter; false when there is no counter.
    virtual bool QueryFrequency(uint64_t& frequency) = 0;
    // The counter; false when there is no counter.
    virtual bool QueryCounter(uint64_t& counter) = 0;
    // Milliseconds since some fixed moment, the fallback when there is no counter.
    virtual uint32_t Milliseconds() = 0;
    virtual UtcTime Now() = 0;
    virtual void Sleep(uint32_t milliseconds) = 0;
};

}  // namespace tavrel
