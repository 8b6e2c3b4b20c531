#pragma once

#include <cstdint>

#include "platform/Presenter.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace tavrel {

// The game's window: "Tavrel", borderless, the size of the desktop at (0, 0)
// and full-screen on the desktop, showing 640 x 480 frames scaled by nearest
// pixel through one RGB565 streaming texture. Without vsync it waits out the
// rest of 1/60 s after each frame.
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
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    bool videoStarted_ = false;
    bool vsync_ = false;
    bool focusAsked_ = false;
    uint64_t lastPresent_ = 0;
};

}  // namespace tavrel
