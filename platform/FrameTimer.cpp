#include "platform/FrameTimer.h"

namespace tavrel {

FrameTimer::FrameTimer(Clock& clock) : clock_(clock) {
    uint64_t frequency = 0;
    hasCounter_ = clock_.QueryFrequency(frequency) && frequency != 0;
    frequency_ = hasCounter_ ? frequency : 1000;
    frequencyF_ = static_cast<float>(frequency_);
}

void FrameTimer::Start(float targetFps) {
    fps_ = targetFps;
    frameTime_[0] = frameTime_[1] = frameTime_[2] = 1.0f / targetFps;
    lastCounter_ = GetCounter();
}

void FrameTimer::Tick() {
    const uint64_t now = GetCounter();
    if (now == lastCounter_)
        return;  // no time the counter can show has passed
    ticks_ = now - lastCounter_;
    lastCounter_ = now;
    fps_ = frequencyF_ / static_cast<float>(ticks_);
    if (fps_ < 1.0f)
        fps_ = 1.0f;
    frameTime_[2] = frameTime_[1];
    frameTime_[1] = frameTime_[0];
    frameTime_[0] = 1.0f / fps_;
}

uint64_t FrameTimer::GetCounter() {
    if (hasCounter_) {
        uint64_t counter = 0;
        // A counter that reads 0 is read again, as the real one can glitch; a
        // bounded number of times so a broken clock cannot hang the game.
        for (int tries = 0; tries < 1000; ++tries) {
            if (!clock_.QueryCounter(counter))
                break;
            if (counter != 0)
                return counter;
        }
    }
    return clock_.Milliseconds();
}

}  // namespace tavrel
