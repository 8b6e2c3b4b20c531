#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tavrel {

// Decoders refuse pictures wider or taller than this.
inline constexpr int kMaxPictureSide = 4096;

// A decoded picture: 32 bits per pixel, bytes B, G, R, A, rows top to bottom,
// with a table of row pointers.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(const Bitmap& other) { *this = other; }
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    virtual ~Bitmap() = default;

    // Makes the bitmap anew, all bytes zero; false (and empty) for a size
    // outside 1 .. kMaxPictureSide on either side.
    bool Create(int width, int height, bool alpha = false);

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    int GetBitsPerPixel() const { return 32; }
    bool HasAlpha() const { return alpha_; }
    void SetAlpha(bool alpha) { alpha_ = alpha; }
    bool IsEmpty() const { return width_ == 0; }

    std::span<uint8_t* const> GetLineArray() const { return lines_; }
    uint8_t* Row(int y) { return lines_[static_cast<size_t>(y)]; }
    const uint8_t* Row(int y) const { return lines_[static_cast<size_t>(y)]; }
    // The four bytes of a pixel packed as 0xAARRGGBB.
    uint32_t PixelAt(int x, int y) const;
    void SetPixel(int x, int y, uint32_t argb);

  private:
    int width_ = 0;
    int height_ = 0;
    bool alpha_ = false;
    std::vector<uint8_t> bytes_;
    std::vector<uint8_t*> lines_;
};

}  // namespace tavrel
