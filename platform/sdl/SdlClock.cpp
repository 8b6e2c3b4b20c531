/*
 * Answers time queries from SDL's performance counter and tick count, and calendar time from the C
 * library in UTC.
 */
#include "platform/sdl/SdlClock.h"

#include <SDL.h>

#include <ctime>

namespace tavrel {

bool SdlClock::QueryFrequency(uint64_t& frequency) {
    frequency = SDL_GetPerformanceFrequency();
    return frequency != 0;
}

bool SdlClock::QueryCounter(uint64_t& counter) {
    counter = SDL_GetPerformanceCounter();
    return true;
}

uint32_t SdlClock::Milliseconds() {
    return SDL_GetTicks();
}

UtcTime SdlClock::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min};
}

void SdlClock::Sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

}  // namespace tavrel
