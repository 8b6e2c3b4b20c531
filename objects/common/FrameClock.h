#pragma once

#include <algorithm>

namespace tavrel {

// A frame index kept on its sheet of `frames` cells, however its clock ran:
// the clocks compare with "above", so they rest on their limit for a frame.
constexpr int ClampFrame(int frame, int frames) {
    return std::clamp(frame, 0, std::max(frames - 1, 0));
}

// The cell a float clock or counter stands on, kept on a sheet of `frames`
// cells; a clock read from a file may hold anything, even no number.
constexpr int FrameAt(float position, int frames) {
    if (!(position >= 0.0f))
        return 0;
    if (position >= static_cast<float>(frames))
        return ClampFrame(frames - 1, frames);
    return static_cast<int>(position);
}

// A clock that runs at `rate` a second and starts again from 0 once it is
// above `limit`; true in the update that restarted it.
inline bool RunClock(float& clock, float rate, float frameTime, float limit) {
    clock += rate * frameTime;
    if (clock > limit) {
        clock = 0.0f;
        return true;
    }
    return false;
}

}  // namespace tavrel
