/*
 * Derives every reading except the calendar time from one tick count, at a million ticks per
 * second, so counter and milliseconds agree.
 */
#include "platform/headless/ManualClock.h"

#include <cmath>

namespace tavrel {

bool ManualClock::QueryFrequency(uint64_t& frequency) {
    if (!hasCounter_)
        return false;
    frequency = kFrequency;
    return true;
}

bool ManualClock::QueryCounter(uint64_t& counter) {
    if (!hasCounter_)
        return false;
    counter = ticks_;
    return true;
}

uint32_t ManualClock::Milliseconds() {
    // 2,500 ticks read as 2 ms; the cast wraps at 32 bits.
    return static_cast<uint32_t>(ticks_ / (kFrequency / 1000));
}

void ManualClock::Sleep(uint32_t milliseconds) {
    slept_ += milliseconds;
    // Widened before multiplying so that long sleeps do not overflow 32 bits.
    ticks_ += uint64_t{milliseconds} * (kFrequency / 1000);
}

void ManualClock::AdvanceSeconds(double seconds) {
    ticks_ += static_cast<uint64_t>(std::llround(seconds * static_cast<double>(kFrequency)));
}

}  // namespace tavrel
