/*
 * Draws frames of 16-bit pixels, scaled, straight into the window's 32-bit surface and has SDL
 * present the part that changed. Open takes the surface; Refit then gives the scaler the frame and
 * surface sizes, which Show and ScaleMotion both rely on, so it belongs before the first Show and
 * after each resize.
 */
#include "platform/sdl/SdlSurfaceScreen.h"

#include <SDL.h>

#include <cmath>

namespace tavrel {

namespace {
bool IsXrgb(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    return f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000 && f->Gmask == 0x0000FF00 &&
           f->Bmask == 0x000000FF;
}
}  // namespace

bool SdlSurfaceScreen::Open(SDL_Window* window) {
    // A framebuffer of its own, not one drawn through a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = window;
    surface_ = SDL_GetWindowSurface(window);
    if (!surface_ || !IsXrgb(surface_)) {
        Close();
        return false;
    }
    return true;
}

void SdlSurfaceScreen::Close() {
    // The window owns its framebuffer and frees it with itself.
    surface_ = nullptr;
    window_ = nullptr;
}

bool SdlSurfaceScreen::Refit(int frameW, int frameH) {
    if (!window_)
        return false;
    // A resized window has a new framebuffer.
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_ || !IsXrgb(surface_))
        return false;
    SDL_FillRect(surface_, nullptr, 0);
    scaler_.Fit(frameW, frameH, surface_->w, surface_->h);
    return true;
}

void SdlSurfaceScreen::Show(const uint16_t* pixels, int pitch, int top, int bottom, bool whole) {
    if (!surface_)
        return;
    if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0)
        return;
    // SDL gives the pitch in bytes, while the scaler steps through 4-byte pixels.
    const ScreenScaler::Area area = scaler_.Scale(
        pixels, pitch, top, bottom, static_cast<uint32_t*>(surface_->pixels), surface_->pitch / 4);
    if (SDL_MUSTLOCK(surface_))
        SDL_UnlockSurface(surface_);
    // A whole update also sends the bars that Refit cleared, which lie outside the area the scaler
    // reports.
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else if (area.w > 0 && area.h > 0) {
        const SDL_Rect rect{area.x, area.y, area.w, area.h};
        SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
    }
}

void SdlSurfaceScreen::ScaleMotion(SDL_Event& event) {
    if (event.type != SDL_MOUSEMOTION || !surface_)
        return;
    const double k = scaler_.FramePixelsPerScreenPixel();
    const ScreenScaler::Area& view = scaler_.Viewport();
    event.motion.x = static_cast<int>((event.motion.x - view.x) * k);
    event.motion.y = static_cast<int>((event.motion.y - view.y) * k);
    // Whole pixels go into the event and the remainder waits for the next one, so slow motion is
    // not lost: at k = 0.5 a step of 3 gives 1 and keeps 0.5, and the next 3 gives 2.
    const double dx = event.motion.xrel * k + restX_, dy = event.motion.yrel * k + restY_;
    event.motion.xrel = static_cast<int>(std::trunc(dx));
    event.motion.yrel = static_cast<int>(std::trunc(dy));
    restX_ = dx - event.motion.xrel;
    restY_ = dy - event.motion.yrel;
}

}  // namespace tavrel
