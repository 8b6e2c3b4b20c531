// Drawing on the back buffer: blits, the saved copy, fills and the flip.
#include <algorithm>
#include <cstring>

#include "platform/Blit.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/Presenter.h"

namespace tavrel {

int GraphicsEngine::BlitToBack(SurfID id, const Rect* source, const Rect* destination,
                               int useColorKey) {
    // Id -1 skips the search and leaves `s` null, which further down selects the saved copy; a
    // null `s` with any other id is an unknown picture.
    const Surface* s = id == -1 ? nullptr : FindSurface(id);
    if (!s && id != -1) {
        log_.Write("->Can't find surface.\n");
        return 0;
    }
    // Tested after the id, so an unknown id gives 0 even without buffers, while a known one gives
    // 1 with nothing drawn.
    if (back_.empty())
        return 1;
    const PixelView back{back_.data(), kScreenWidth, kScreenHeight, kScreenWidth};
    const Rect screen{0, 0, kScreenWidth, kScreenHeight};
    if (!s) {
        std::copy(copy_.begin(), copy_.end(), back_.begin());
        return 1;
    }
    const Rect whole{0, 0, s->GetWidth(), s->GetHeight()};
    const Surface& picture = *s;  // read only: shared pixels stay shared
    const ConstPixelView pic{picture.Pixels().data(), s->GetWidth(), s->GetHeight(), s->GetWidth()};
    // The key applies only when the caller asks for it and the picture has one; either alone gives
    // an opaque copy.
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
    // Black is 0 in RGB565, so zero bytes will do; the saved copy keeps its pixels.
    std::memset(front_.data(), 0, front_.size() * sizeof(uint16_t));
    std::memset(back_.data(), 0, back_.size() * sizeof(uint16_t));
    presenter_.Present(front_.data(), kScreenWidth, kScreenHeight, kScreenWidth);
    return 1;
}

int GraphicsEngine::Flip() {
    if (back_.empty())
        return 1;
    // Exchanges the storage, not the pixels: the back buffer now holds the previous front frame,
    // and a span taken from BackBuffer() earlier now views the front.
    front_.swap(back_);
    presenter_.Present(front_.data(), kScreenWidth, kScreenHeight, kScreenWidth);
    return 1;
}

}  // namespace tavrel
