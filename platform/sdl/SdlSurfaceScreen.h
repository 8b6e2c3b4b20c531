#pragma once

#include <cstdint>

#include "platform/ScreenScaler.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace tavrel {

// Shows frames by writing the window's own pixels (its framebuffer in system
// memory), scaled by nearest pixel: where the only renderer is a graphics
// processor emulated in software, this costs a fraction of a texture upload
// and its draw. Only the rows that changed are written and sent to the screen.
class SdlSurfaceScreen {
  public:
    // Takes the window's framebuffer; false if it has none of 32-bit XRGB.
    bool Open(SDL_Window* window);
    void Close();

    // The window was resized or damaged: fit the frame anew and clear the bars.
    bool Refit(int frameW, int frameH);
    // Writes frame rows [top, bottom) and shows them; `whole` shows the whole window.
    void Show(const uint16_t* pixels, int pitch, int top, int bottom, bool whole);
    // Mouse motion in window pixels, made frame pixels as a renderer's logical
    // size would, keeping the fractions.
    void ScaleMotion(SDL_Event& event);

  private:
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    ScreenScaler scaler_;
    double restX_ = 0, restY_ = 0;
};

}  // namespace tavrel
