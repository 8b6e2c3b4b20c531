/*
 * Moves a float position up and down over a strip of frames, reporting each turn, while Frame
 * clamps it to a cell that exists.
 */
#include "objects/common/PingPongFrames.h"

#include "objects/common/FrameClock.h"

namespace tavrel {

PingPongFrames::Turn PingPongFrames::Step(int frames, float rate, float frameTime) {
    if (!backwards) {
        position += rate * frameTime;
        // With 3 frames, 3.0 still passes, while 3.2 turns the counter round at 2.0.
        if (position > static_cast<float>(frames)) {
            position = static_cast<float>(frames - 1);
            backwards = 1;
            return Turn::AtEnd;
        }
        return Turn::None;
    }
    position -= rate * frameTime;
    if (position < 0.0f) {
        // Starting again at 1 leaves out frame 0, where the way down ends.
        position = 1.0f;
        backwards = 0;
        return Turn::AtStart;
    }
    return Turn::None;
}

int PingPongFrames::Frame(int frames) const {
    return FrameAt(position, frames);
}

}  // namespace tavrel
