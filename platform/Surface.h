#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Color.h"

namespace tavrel {

class TransformBitmap;

// A surface id: names a picture in the graphics engine; -1 is none.
using SurfID = int;

// One loaded picture: RGB565 pixels in system memory, the file name it was
// loaded under, its id, size and colour key.
class Surface {
  public:
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Makes the pixels (black) and keeps the size; 1 on success, 0 for a size
    // outside 1 .. kMaxPictureSide.
    int Create(int width, int height);
    // Decodes the file and makes the surface from it; 1 on success, 0 on failure.
    // The hero's sheet "tavrel.png" (by the name set before) is folded into two rows.
    int Load(const std::string& path, int ignored = 0);
    // As Load, the picture first turned by quarter turns; marks the record scaled.
    int LoadRotated(const std::string& path, int degrees, int ignored = 0);
    // As Load, the picture first resized to `height` rows with its aspect kept;
    // marks the record scaled.
    int LoadScaled(const std::string& path, int height, int ignored = 0);
    // The same from a file's bytes already read.
    int Load(std::span<const uint8_t> file);
    int LoadRotated(std::span<const uint8_t> file, int degrees);
    int LoadScaled(std::span<const uint8_t> file, int height);
    // Makes the surface from a decoded picture, one pixel per pixel.
    int FromBitmap(const Bitmap& bitmap);
    // Takes the size, pixels (shared until drawn on) and scaled mark of
    // `other`, not its name, id or colour key; 0 when `other` has no pixels.
    int CopyPicture(const Surface& other);

    // Sets the source colour key; 1 on success, 0 when there is no surface.
    int SetColorKey(ColorRef colour);
    // The surface's pixel value for a colour; kTopLeftColor gives the value of
    // the top-left pixel; -1 when there is no surface.
    int32_t GdiColorToPixel(ColorRef colour) const;

    bool HasPixels() const { return pixels_ && !pixels_->empty(); }
    SurfID GetId() const { return id_; }
    void SetId(SurfID id) { id_ = id; }
    const std::string& GetName() const { return name_; }
    void SetName(std::string_view name);
    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    bool IsScaled() const { return scaled_; }
    bool IsKeyed() const { return keyed_; }
    uint16_t GetKeyPixel() const { return key_; }

    // Rows of `GetWidth()` pixels, top to bottom. Writing through the first
    // makes the pixels this surface's own when they are shared.
    std::span<uint16_t> Pixels();
    std::span<const uint16_t> Pixels() const {
        return pixels_ ? std::span<const uint16_t>(*pixels_) : std::span<const uint16_t>();
    }
    // Changes whenever the pixels may have: what is made from them is made again.
    uint64_t GetPixelsVersion() const { return version_; }
    uint16_t PixelAt(int x, int y) const { return (*pixels_)[static_cast<size_t>(y) * width_ + x]; }

  private:
    // The last step of Load, LoadRotated and LoadScaled, on the decoded picture.
    int FromDecoded(const TransformBitmap& bitmap);
    int FromRotated(TransformBitmap& bitmap, int degrees);
    int FromScaled(TransformBitmap& bitmap, int height);
    // Draws columns [srcX, srcX + w) of `bitmap` at (dstX, dstY), clipped.
    void DrawBitmap(const Bitmap& bitmap, int srcX, int w, int dstX, int dstY);

    // Shared with the surfaces and cached pictures loaded from the same bytes
    // until one of them is drawn on.
    std::shared_ptr<std::vector<uint16_t>> pixels_;
    std::string name_;
    bool keyed_ = false;
    uint16_t key_ = 0;
    SurfID id_ = -1;
    int width_ = 0;
    int height_ = 0;
    bool scaled_ = false;
    uint64_t version_ = 0;
};

}  // namespace tavrel
