// Drawing on the back buffer: blits, the saved copy, fills and the flip.
#include <algorithm>
#include <cstring>

#include "platform/Blit.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/Presenter.h"

namespace tavrel {

namespace {

// Both rectangles drawable, of different sizes, and the target on the screen.
bool Stretches(const Rect& from, const Rect& to) {
    constexpr int kFar = 1 << 28;  // beyond this a rectangle's size would not fit an int
    const auto sane = [](const Rect& r) {
        return r.left > -kFar && r.top > -kFar && r.right < kFar && r.bottom < kFar;
    };
    if (from.IsEmpty() || to.IsEmpty() || !sane(from) || !sane(to))
        return false;
    if (to.right <= 0 || to.bottom <= 0 || to.left >= kScreenWidth || to.top >= kScreenHeight)
        return false;
    return from.Width() != to.Width() || from.Height() != to.Height();
}

}  // namespace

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
    const Rect& from = source ? *source : whole;
    const Rect& to = destination ? *destination : screen;
    const bool keyed = useColorKey != 0 && s->IsKeyed();
    if (Stretches(from, to)) {
        // Drawn at a size of its own again: copied from the picture stretched once.
        Slot& slot = byId_[static_cast<size_t>(id)];
        if (!slot.scaled)
            slot.scaled = std::make_unique<ScaledPictures>();
        if (const auto block = slot.scaled->Find(*s, from, to, maps_)) {
            BlitPixels(block->pixels, block->source, back, block->destination, keyed,
                       s->GetKeyPixel());
            return 1;
        }
    }
    const Surface& picture = *s;  // read only: shared pixels stay shared
    const ConstPixelView pic{picture.Pixels().data(), s->GetWidth(), s->GetHeight(), s->GetWidth()};
    BlitPixels(pic, from, back, to, keyed, s->GetKeyPixel(), &maps_);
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
