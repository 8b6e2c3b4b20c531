#pragma once

#include <cstdint>

#include "platform/Clock.h"

namespace tavrel {

// Measures frames: every movement multiplies its rate per second by the frame
// time, the mean of the last three frames, never more than one second.
class FrameTimer {
  public:
    explicit FrameTimer(Clock& clock);

    // Starts a run of frames as if every earlier frame had taken 1 / targetFps.
    void Start(float targetFps);
    // Called once at the end of every frame.
    void Tick();

    float GetFrameTime() const {
        return (frameTime_[0] + frameTime_[1] + frameTime_[2]) * 0.33333334f;
    }
    float GetFps() const { return fps_; }
    uint64_t GetFrequency() const { return frequency_; }
    uint64_t GetCounter();

  private:
    Clock& clock_;
    uint64_t frequency_ = 1000;
    float frequencyF_ = 1000.0f;
    bool hasCounter_ = false;
    float fps_ = 30.0f;
    float frameTime_[3] = {1.0f / 30.0f, 1.0f / 30.0f, 1.0f / 30.0f};
    uint64_t lastCounter_ = 0;
    uint64_t ticks_ = 0;
};

}  // namespace tavrel
