/*
 * Steps a three-frame recoil and draws its current frame. The position lives in `frames`, and the
 * gun that owns it decides from the returned turn when to stop.
 */
#include "objects/machines/GunRecoil.h"

#include <algorithm>

#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr int kFrameWidth = 60;
constexpr int kFrameHeight = 40;
constexpr int kRecoilFrames = 3;
constexpr float kRate = 10.0f;

}  // namespace

PingPongFrames::Turn GunRecoil::Step(float frameTime) {
    const PingPongFrames::Turn turn = frames.Step(kRecoilFrames, kRate, frameTime);
    if (turn == PingPongFrames::Turn::AtStart)
        frames.position = 0.0f;  // it rests on its first frame
    return turn;
}

int GunRecoil::Draw(GraphicsEngine& gfx, SurfID sheet, Rect dest) const {
    // The count is at least 1, even for a sheet narrower than a frame. A sheet 180 wide has 3
    // frames, and frame 2 is cut from 120 to 180.
    const int count = std::max(1, gfx.GetSurfaceWidth(sheet) / kFrameWidth);
    const int f = frames.Frame(count);
    const Rect source{f * kFrameWidth, 0, (f + 1) * kFrameWidth, kFrameHeight};
    return gfx.BlitToBack(sheet, &source, &dest, 1);
}

}  // namespace tavrel
