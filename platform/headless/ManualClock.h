#pragma once

#include "platform/Clock.h"

namespace tavrel {

// A clock that moves only when told: tests advance it, and sleeps advance it
// instead of waiting.
class ManualClock : public Clock {
  public:
    static constexpr uint64_t kFrequency = 1'000'000;

    bool QueryFrequency(uint64_t& frequency) override;
    bool QueryCounter(uint64_t& counter) override;
    uint32_t Milliseconds() override;
    UtcTime Now() override { return now_; }
    void Sleep(uint32_t milliseconds) override;

    void AdvanceTicks(uint64_t ticks) { ticks_ += ticks; }
    void AdvanceSeconds(double seconds);
    void SetNow(const UtcTime& now) { now_ = now; }
    // Without a counter the frame timer falls back to milliseconds.
    void SetHasCounter(bool has) { hasCounter_ = has; }
    uint64_t Ticks() const { return ticks_; }
    uint64_t SleptMilliseconds() const { return slept_; }

  private:
    uint64_t ticks_ = 1;  // a real counter is never 0
    uint64_t slept_ = 0;
    bool hasCounter_ = true;
    UtcTime now_{2008, 7, 4, 9, 5};
};

}  // namespace tavrel
