#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>

#include <cstring>

namespace tavrel {

namespace {
constexpr int kWidth = 640;
constexpr int kHeight = 480;
// An unchanged frame is still drawn again after this long, should the window
// have been spoilt without a word.
constexpr uint64_t kRedrawSeconds = 5;

// True where the renderer draws with the processor: SDL's own software
// renderer, or OpenGL emulated by Mesa (llvmpipe, softpipe) or another
// software rasteriser.
bool RendererIsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0)
        return false;
    if (info.flags & SDL_RENDERER_SOFTWARE)
        return true;
    if (!info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name)
        return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, soft))
            return true;
    return false;
}
}  // namespace

bool SdlPresenter::Open() {
    if (window_)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    videoStarted_ = true;
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) {
        desktop.w = kWidth;
        desktop.h = kHeight;
    }
    // Desktop full screen, never a mode switch; nearest scaling keeps pixels square-edged.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    window_ = SDL_CreateWindow("Tavrel", 0, 0, desktop.w, desktop.h,
                               SDL_WINDOW_BORDERLESS | SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window_) {
        Close();
        return false;
    }
    SDL_RaiseWindow(window_);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Close();
        return false;
    }
    if (TakeWindowPixels()) {
        lastFrame_ = lastDrawn_ = SDL_GetPerformanceCounter();
        changes_.Forget();
        redraw_ = true;
        SDL_AddEventWatch(&SdlPresenter::OnEvent, this);
        watching_ = true;
        return true;
    }
    SDL_RendererInfo info{};
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 kWidth, kHeight);
    if (!texture_) {
        Close();
        return false;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    lastFrame_ = lastDrawn_ = SDL_GetPerformanceCounter();
    changes_.Forget();
    redraw_ = false;
    SDL_AddEventWatch(&SdlPresenter::OnEvent, this);
    watching_ = true;
    return true;
}

bool SdlPresenter::TakeWindowPixels() {
    // A renderer asked for by name is kept.
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || !RendererIsSoftware(renderer_))
        return false;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (screen_.Open(window_)) {
        direct_ = true;
        vsync_ = false;
        return true;
    }
    // No framebuffer of our kind: back to the renderer SDL picks.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_)
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
    return false;
}

int SdlPresenter::OnEvent(void* self, SDL_Event* event) {
    auto& presenter = *static_cast<SdlPresenter*>(self);
    // Watchers see an event before it is queued, so the motion reaches the
    // game in frame pixels, as the renderer's logical size makes it.
    if (presenter.direct_)
        presenter.screen_.ScaleMotion(*event);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        presenter.redraw_ = true;
    if (event->type == SDL_WINDOWEVENT && event->window.event != SDL_WINDOWEVENT_MOVED &&
        event->window.event != SDL_WINDOWEVENT_ENTER &&
        event->window.event != SDL_WINDOWEVENT_LEAVE)
        presenter.redraw_ = true;
    return 0;
}

void SdlPresenter::WaitForFrameSlot() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const uint64_t frame = frequency / 60;
    const uint64_t elapsed = SDL_GetPerformanceCounter() - lastFrame_;
    if (elapsed < frame)
        SDL_Delay(static_cast<uint32_t>((frame - elapsed) * 1000 / frequency));
}

void SdlPresenter::Present(const uint16_t* pixels, int width, int height, int pitch) {
    if ((!texture_ && !direct_) || !pixels)
        return;
    if (!focusAsked_) {
        // The window takes the keyboard once it is on the screen; under an X
        // server with no window manager nothing else would give it the focus.
        focusAsked_ = true;
        SDL_SetWindowInputFocus(window_);
    }
    if (direct_) {
        PresentDirect(pixels, width, height, pitch);
        return;
    }
    const int w = width < kWidth ? width : kWidth;
    const int h = height < kHeight ? height : kHeight;
    if (redraw_ ||
        SDL_GetPerformanceCounter() - lastDrawn_ > kRedrawSeconds * SDL_GetPerformanceFrequency()) {
        changes_.Forget();
        redraw_ = false;
    }
    const ChangedRows::Band band = changes_.Update(pixels, w, h, pitch);
    if (band.Empty()) {
        // The screen shows this frame already: only keep the pace.
        WaitForFrameSlot();
        lastFrame_ = SDL_GetPerformanceCounter();
        return;
    }
    const SDL_Rect area{0, band.top, w, band.bottom - band.top};
    SDL_UpdateTexture(texture_, &area, pixels + static_cast<size_t>(band.top) * pitch,
                      pitch * static_cast<int>(sizeof(uint16_t)));
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    // The game has no frame limiter of its own: without vsync hold it to 60 frames a second.
    if (!vsync_)
        WaitForFrameSlot();
    SDL_RenderPresent(renderer_);
    lastFrame_ = lastDrawn_ = SDL_GetPerformanceCounter();
}

void SdlPresenter::PresentDirect(const uint16_t* pixels, int width, int height, int pitch) {
    const int w = width < kWidth ? width : kWidth;
    const int h = height < kHeight ? height : kHeight;
    const bool whole = redraw_ || SDL_GetPerformanceCounter() - lastDrawn_ >
                                      kRedrawSeconds * SDL_GetPerformanceFrequency();
    if (whole) {
        changes_.Forget();
        redraw_ = false;
        if (!screen_.Refit(w, h))
            return;
    }
    const ChangedRows::Band band = changes_.Update(pixels, w, h, pitch);
    WaitForFrameSlot();
    if (!band.Empty())
        screen_.Show(pixels, pitch, band.top, band.bottom, whole);
    lastFrame_ = SDL_GetPerformanceCounter();
    if (!band.Empty())
        lastDrawn_ = lastFrame_;
}

void SdlPresenter::Close() {
    if (watching_)
        SDL_DelEventWatch(&SdlPresenter::OnEvent, this);
    watching_ = false;
    screen_.Close();
    direct_ = false;
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (window_)
        SDL_DestroyWindow(window_);
    texture_ = nullptr;
    renderer_ = nullptr;
    window_ = nullptr;
    if (videoStarted_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

}  // namespace tavrel
