#pragma once

#include "objects/common/PingPongFrames.h"
#include "platform/Rect.h"
#include "platform/Surface.h"

namespace tavrel {

class GraphicsEngine;

// A gun's recoil on its sheet of 60 x 40 frames: out through its first three
// frames and back at 10 frames a second, coming to rest on frame 0. A gun
// that starts its recoil from the back (frame 2, backwards) first comes
// forward to 0 and then goes out again.
struct GunRecoil {
    // Frame 2 on the way back, where a gun that rests after the way out stands.
    static constexpr PingPongFrames kBack{.position = 2.0f, .backwards = 1};

    PingPongFrames frames;

    // Restarts from frame 0 outwards, or from frame 2 coming back.
    void StartOut() { frames = {}; }
    void StartBack() { frames = kBack; }
    // Advances the recoil and says where it turned.
    PingPongFrames::Turn Step(float frameTime);
    // Draws the current frame, kept on the sheet, into `dest`.
    int Draw(GraphicsEngine& gfx, SurfID sheet, Rect dest) const;
};

}  // namespace tavrel
