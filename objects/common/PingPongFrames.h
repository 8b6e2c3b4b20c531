#pragma once

namespace tavrel {

// A frame counter that runs through n frames and back: forwards until its
// position passes n, then from n - 1 backwards until it falls below 0, then
// from 1 forwards again. The position may rest exactly on n for a frame, so
// the frame drawn is kept on the sheet.
struct PingPongFrames {
    enum class Turn { None, AtEnd, AtStart };

    float position = 0.0f;
    int backwards = 0;

    // Advances by `rate` frames a second over `frameTime` seconds and says
    // whether the counter turned.
    Turn Step(int frames, float rate, float frameTime);
    // The frame to draw, 0 to frames - 1.
    int Frame(int frames) const;
};

}  // namespace tavrel
