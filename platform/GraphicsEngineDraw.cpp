// Drawing on the back buffer: blits, the saved copy, fills and the flip.
#include <algorithm>

#include "platform/Blit.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/Presenter.h"

namespace tavrel {

int GraphicsEngine::BlitToBack(SurfID id, const Rect* source, const Rect* destination,
                               int useColorKey) {
    const Surface* s = id == -1 ? nullptr : FindSurface(id);
    if (!s && id != -1) {
        log_.Write("->Can't find surface.\n");
        return 0;
    }
    if (back_.empty())
        return 1;
    const PixelView back{back_.data(), kScreenWidth, kScreenHeight, kScreenWidth};
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    if (!s) {
        std::copy(copy_.begin(), copy_.end(), back_.begin());
        return 1;
    }
    const Rect whole{0, 0, s->GetWidth(), s->GetHeight()};
    const ConstPixelView pic{s->Pixels().data(), s->GetWidth(), s->GetHeight(), s->GetWidth()};
    BlitPixels(pic, source ? *source : whole, back, destination ? *destination : screen,
               useColorKey != 0 && s->IsKeyed(), s->GetKeyPixel());
    return 1;
}

int GraphicsEngine::SaveBackBuffer() {
    std::copy(back_.begin(), back_.end(), copy_.begin());
    return 1;
}

int GraphicsEngine::ClearBackBuffer(uint16_t pixel) {
    if (back_.empty())
        return 0;
    std::fill(back_.begin(), back_.end(), pixel);
    return 1;
}

int GraphicsEngine::ClearScreen() {
    if (back_.empty())
        return 1;
    std::fill(front_.begin(), front_.end(), uint16_t{0});
    std::fill(back_.begin(), back_.end(), uint16_t{0});
    presenter_.Present(front_.data(), kScreenWidth, kScreenHeight, kScreenWidth);
    return 1;
}

int GraphicsEngine::Flip() {
    if (back_.empty())
        return 1;
    front_.swap(back_);
    presenter_.Present(front_.data(), kScreenWidth, kScreenHeight, kScreenWidth);
    return 1;
}

}  // namespace tavrel
