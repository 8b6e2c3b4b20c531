#pragma once

#include <cstdint>

#include "platform/ChangedRows.h"
#include "platform/Presenter.h"
#include "platform/sdl/SdlSurfaceScreen.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace tavrel {

// The game's window: "Tavrel", borderless, the size of the desktop at (0, 0)
// and full-screen on the desktop, showing 640 x 480 frames scaled by nearest
// pixel through one RGB565 streaming texture. Without vsync it waits out the
// rest of 1/60 s after each frame.
//
// Scaling the frame up to the desktop is most of the cost of a frame (on a
// software renderer, most of a core), so only the rows that changed are
// uploaded, and a frame like the one on the screen is not drawn again: the
// presenter only waits out its 1/60 s. After an event on the window, and every
// few seconds in any case, the frame is drawn whole again.
//
// Where the renderer is a graphics processor emulated in software (a display
// without one, as under Xvfb), the frame is written straight into the
// window's framebuffer instead (SdlSurfaceScreen): that costs a few per cent
// of a core, where the emulated renderer takes a quarter of one.
class SdlPresenter : public Presenter {
  public:
    SdlPresenter() = default;
    SdlPresenter(const SdlPresenter&) = delete;
    SdlPresenter& operator=(const SdlPresenter&) = delete;
    ~SdlPresenter() override { Close(); }

    bool Open() override;
    void Present(const uint16_t* pixels, int width, int height, int pitch) override;
    void Close() override;

    SDL_Window* Window() const { return window_; }
    bool HasVsync() const { return vsync_; }

  private:
    static int OnEvent(void* self, SDL_Event* event);
    // Sleeps until 1/60 s after the last frame.
    void WaitForFrameSlot();
    // Changes to the window's framebuffer when the renderer SDL chose is
    // software; false keeps the renderer.
    bool TakeWindowPixels();
    void PresentDirect(const uint16_t* pixels, int width, int height, int pitch);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    bool focusAsked_ = false;
    uint64_t lastFrame_ = 0;  // when the last frame was shown or skipped
    uint64_t lastDrawn_ = 0;  // when the last frame was drawn
    bool watching_ = false;
    bool redraw_ = false;  // the window must be drawn again
    ChangedRows changes_;
    bool direct_ = false;
    SdlSurfaceScreen screen_;
};

}  // namespace tavrel
