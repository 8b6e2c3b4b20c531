/*
 * Keeps the pixels in one block with a table of pointers to its rows. Create and copying both
 * rebuild that table; PixelAt and SetPixel go through it, so x and y must lie inside the picture.
 */
#include "platform/Bitmap.h"

namespace tavrel {

Bitmap& Bitmap::operator=(const Bitmap& other) {
    if (this == &other)
        return *this;
    width_ = other.width_;
    height_ = other.height_;
    alpha_ = other.alpha_;
    bytes_ = other.bytes_;
    // Copied pointers would still lead into the other bitmap's bytes, so the rows are pointed into
    // this one's own block.
    lines_.resize(static_cast<size_t>(height_));
    for (int y = 0; y < height_; ++y)
        lines_[static_cast<size_t>(y)] = bytes_.data() + static_cast<size_t>(y) * width_ * 4;
    return *this;
}

bool Bitmap::Create(int width, int height, bool alpha) {
    // Emptied before the size is tested, so a refused size leaves no old picture behind.
    bytes_.clear();
    lines_.clear();
    width_ = height_ = 0;
    alpha_ = alpha;
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide)
        return false;
    width_ = width;
    height_ = height;
    bytes_.assign(static_cast<size_t>(width) * height * 4, 0);
    lines_.resize(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        lines_[static_cast<size_t>(y)] = bytes_.data() + static_cast<size_t>(y) * width * 4;
    return true;
}

uint32_t Bitmap::PixelAt(int x, int y) const {
    const uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    // Bytes 10 20 30 FF (hex) give 0xFF302010; widening first keeps the shift by 24 out of signed
    // int.
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

void Bitmap::SetPixel(int x, int y, uint32_t argb) {
    uint8_t* p = Row(y) + static_cast<size_t>(x) * 4;
    p[0] = static_cast<uint8_t>(argb);
    p[1] = static_cast<uint8_t>(argb >> 8);
    p[2] = static_cast<uint8_t>(argb >> 16);
    p[3] = static_cast<uint8_t>(argb >> 24);
}

}  // namespace tavrel
