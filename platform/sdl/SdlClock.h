#pragma once

#include "platform/Clock.h"

namespace tavrel {

// SDL's performance counter and the system's UTC time.
class SdlClock : public Clock {
  public:
    bool QueryFrequency(uint64_t& frequency) override;
    bool QueryCounter(uint64_t& counter) override;
    uint32_t Milliseconds() override;
    UtcTime Now() override;
    void Sleep(uint32_t milliseconds) override;
};

}  // namespace tavrel
