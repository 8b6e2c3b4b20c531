#include "platform/ScaledPictures.h"

#include "platform/StretchMaps.h"
#include "platform/Surface.h"

namespace tavrel {

namespace {

// A copy larger than this (pixels) is not kept: such a picture is drawn stretched.
constexpr long long kMostPixels = 1 << 21;

}  // namespace

void ScaledPictures::Make(Copy& copy, const Surface& picture, StretchMaps& maps) {
    const int w = copy.columns * copy.width, h = copy.rows * copy.height;
    copy.pixels.assign(static_cast<size_t>(w) * h, 0);
    const ConstPixelView from{picture.Pixels().data(), picture.GetWidth(), picture.GetHeight(),
                              picture.GetWidth()};
    const PixelView to{copy.pixels.data(), w, h, w};
    for (int by = 0; by < copy.rows; ++by)
        for (int bx = 0; bx < copy.columns; ++bx) {
            const int sx = copy.phaseX + bx * copy.srcWidth, sy = copy.phaseY + by * copy.srcHeight;
            const int dx = bx * copy.width, dy = by * copy.height;
            BlitPixels(from, {sx, sy, sx + copy.srcWidth, sy + copy.srcHeight}, to,
                       {dx, dy, dx + copy.width, dy + copy.height}, false, 0, &maps);
        }
    copy.version = picture.GetPixelsVersion();
    copy.made = true;
}

std::optional<ScaledPictures::Block> ScaledPictures::Find(const Surface& picture,
                                                          const Rect& source, int width, int height,
                                                          StretchMaps& maps) {
    const int pw = picture.GetWidth(), ph = picture.GetHeight();
    if (source.IsEmpty() || source.left < 0 || source.top < 0 || source.right > pw ||
        source.bottom > ph || width < 1 || height < 1 || width > kMaxPictureSide ||
        height > kMaxPictureSide || !picture.HasPixels())
        return std::nullopt;
    const int sw = source.Width(), sh = source.Height();
    const int phaseX = source.left % sw, phaseY = source.top % sh;
    ++clock_;
    Copy* found = nullptr;
    Copy* oldest = &copies_[0];
    for (Copy& c : copies_) {
        if (c.used != 0 && c.srcWidth == sw && c.srcHeight == sh && c.width == width &&
            c.height == height && c.phaseX == phaseX && c.phaseY == phaseY) {
            found = &c;
            break;
        }
        if (c.used < oldest->used)
            oldest = &c;
    }
    if (!found) {
        // Seen once: drawn stretched this time, kept if it comes again.
        Copy& c = *oldest;
        c.srcWidth = sw;
        c.srcHeight = sh;
        c.width = width;
        c.height = height;
        c.phaseX = phaseX;
        c.phaseY = phaseY;
        c.made = false;
        c.used = clock_;
        return std::nullopt;
    }
    found->used = clock_;
    if (!found->made || found->version != picture.GetPixelsVersion()) {
        // Made anew from the pixels as they are now, whose size may have changed.
        found->columns = (pw - phaseX) / sw;
        found->rows = (ph - phaseY) / sh;
        if (static_cast<long long>(found->columns) * width * found->rows * height > kMostPixels)
            return std::nullopt;
        Make(*found, picture, maps);
    }
    const int w = found->columns * width;
    const int left = (source.left - phaseX) / sw * width, top = (source.top - phaseY) / sh * height;
    return Block{{found->pixels.data(), w, found->rows * height, w},
                 {left, top, left + width, top + height}};
}

}  // namespace tavrel
