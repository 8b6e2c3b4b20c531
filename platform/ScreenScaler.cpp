/*
 * Fit works out the centred viewport and a table of frame columns, and Scale uses both to convert
 * a band of frame rows, so Fit must run first and again whenever either size changes. Scale is
 * const but writes the shared scratch row `row_`, so calls on one object must not overlap.
 */
#include "platform/ScreenScaler.h"

#include <algorithm>
#include <cstring>

namespace tavrel {

namespace {
uint32_t ToXrgb(uint16_t p) {
    // The top bits are repeated in the low ones so that full intensity stays full: 31 becomes 248
    // | 7 = 255.
    const uint32_t r = (p >> 11) & 0x1F, g = (p >> 5) & 0x3F, b = p & 0x1F;
    return 0xFF000000u | ((r << 3 | r >> 2) << 16) | ((g << 2 | g >> 4) << 8) | (b << 3 | b >> 2);
}
}  // namespace

void ScreenScaler::Fit(int frameW, int frameH, int screenW, int screenH) {
    frameW_ = std::max(frameW, 0);
    frameH_ = std::max(frameH, 0);
    viewport_ = {};
    columnSource_.clear();
    // The viewport is already empty here, which makes Scale return an empty area.
    if (frameW_ == 0 || frameH_ == 0 || screenW <= 0 || screenH <= 0)
        return;
    // The whole frame as large as it fits, as SDL's logical size letterboxes.
    const double want = static_cast<double>(frameW_) / frameH_;
    const double real = static_cast<double>(screenW) / screenH;
    viewport_.w = screenW;
    viewport_.h = screenH;
    if (want - real > 0.0001)
        viewport_.h =
            std::max(1, static_cast<int>(static_cast<int64_t>(frameH_) * screenW / frameW_));
    else if (real - want > 0.0001)
        viewport_.w =
            std::max(1, static_cast<int>(static_cast<int64_t>(frameW_) * screenH / frameH_));
    // A 640 x 480 frame on a 1920 x 1080 screen gets a viewport 1440 wide, so x is 240 and y is 0.
    viewport_.x = (screenW - viewport_.w) / 2;
    viewport_.y = (screenH - viewport_.h) / 2;
    columnSource_.resize(viewport_.w);
    for (int x = 0; x < viewport_.w; ++x)
        columnSource_[x] = static_cast<int>(static_cast<int64_t>(x) * frameW_ / viewport_.w);
    row_.resize(frameW_);
}

double ScreenScaler::FramePixelsPerScreenPixel() const {
    return viewport_.w > 0 ? static_cast<double>(frameW_) / viewport_.w : 1.0;
}

ScreenScaler::Area ScreenScaler::Scale(const uint16_t* frame, int framePitch, int top, int bottom,
                                       uint32_t* screen, int screenPitch) const {
    top = std::max(top, 0);
    bottom = std::min(bottom, frameH_);
    if (!frame || !screen || top >= bottom || viewport_.w == 0)
        return {};
    // Screen row r shows frame row r * frameH / h: the band's rows are the
    // first row at or past `top` up to the first at or past `bottom`.
    const auto firstAt = [&](int frameRow) {
        // Rounding up makes neighbouring bands meet without gap or overlap. With 480 rows shown on
        // 1080, frame row 1 starts at (1080 + 479) / 480 = 3 and row 2 at 5, so band [1, 2) fills
        // screen rows 3 and 4. When shrinking, a band may cover no row at all.
        return static_cast<int>((static_cast<int64_t>(frameRow) * viewport_.h + frameH_ - 1) /
                                frameH_);
    };
    const int r0 = firstAt(top), r1 = firstAt(bottom);
    int shown = -1;
    const uint32_t* last = nullptr;
    for (int r = r0; r < r1; ++r) {
        uint32_t* out = screen + static_cast<size_t>(viewport_.y + r) * screenPitch + viewport_.x;
        const int source = static_cast<int>(static_cast<int64_t>(r) * frameH_ / viewport_.h);
        // An enlarged frame repeats rows, so a repeat is copied from the screen row just written
        // instead of being converted again.
        if (source == shown && last) {
            std::memcpy(out, last, viewport_.w * sizeof(uint32_t));
        } else {
            const uint16_t* in = frame + static_cast<size_t>(source) * framePitch;
            for (int x = 0; x < frameW_; ++x)
                row_[x] = ToXrgb(in[x]);
            for (int x = 0; x < viewport_.w; ++x)
                out[x] = row_[columnSource_[x]];
            shown = source;
        }
        last = out;
    }
    return {viewport_.x, viewport_.y + r0, viewport_.w, r1 - r0};
}

}  // namespace tavrel
