#pragma once

#include <cstdint>
#include <vector>

namespace tavrel {

// Scales 640 x 480 RGB565 frames by nearest pixel into a 32-bit XRGB8888
// screen, kept in aspect and centred as a renderer's logical size would be.
// It serves presenters that write the window's pixels themselves, where the
// system has no graphics processor to scale with: only the rows a frame
// changed need converting.
class ScreenScaler {
  public:
    // Where the frame lands on the screen.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
    };

    // Fits a frame of `frameW` x `frameH` into a screen of `screenW` x `screenH`.
    void Fit(int frameW, int frameH, int screenW, int screenH);
    const Area& Viewport() const { return viewport_; }
    // Mouse motion in screen pixels is this many frame pixels.
    double FramePixelsPerScreenPixel() const;

    // Writes frame rows [top, bottom) to `screen` (`screenPitch` pixels a row)
    // and returns the screen area they cover (empty for an empty band).
    Area Scale(const uint16_t* frame, int framePitch, int top, int bottom, uint32_t* screen,
               int screenPitch) const;

  private:
    int frameW_ = 0, frameH_ = 0;
    Area viewport_;
    std::vector<int> columnSource_;  // per viewport column, its frame column
    mutable std::vector<uint32_t> row_;
};

}  // namespace tavrel
