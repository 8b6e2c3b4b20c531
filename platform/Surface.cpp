/*
 * Holds a picture as 16-bit pixels in a buffer that several surfaces may share. The Load methods
 * decode a file into a TransformBitmap, turn or resize it if asked, and end in Create and
 * DrawBitmap, which make a new buffer and convert into it. CopyPicture shares a buffer, and Pixels
 * separates it again before handing out write access. Each of these steps advances the version, by
 * which stretched copies made earlier can be recognised as stale.
 */
#include "platform/Surface.h"

#include <algorithm>
#include <string>

#include "platform/ImageDecoder.h"
#include "platform/TextCompare.h"
#include "platform/TransformBitmap.h"

namespace tavrel {

namespace {

// The hero's sheet: one row of 39 frames of 29 x 53, folded into two rows.
constexpr std::string_view kHeroSheet = "tavrel.png";
constexpr int kHeroSheetWidth = 580;
// The fold puts 20 frames (20 * 29 = 580) in the upper row and the other 19 in the lower, with 2 *
// 53 = 106 rows in all. The last place of the lower row stays zero.
constexpr int kHeroSheetHeight = 106;

bool Decode(const std::string& path, TransformBitmap& bitmap) {
    Bitmap decoded;
    std::string why;
    // On failure `bitmap` is left alone and the reason is dropped; the caller returns 0 with its
    // old picture intact.
    if (!DecodePictureFile(path, decoded, why))
        return false;
    bitmap = TransformBitmap(std::move(decoded));
    return true;
}

bool Decode(std::span<const uint8_t> file, TransformBitmap& bitmap) {
    Bitmap decoded;
    std::string why;
    if (!DecodePicture(file, decoded, why))
        return false;
    bitmap = TransformBitmap(std::move(decoded));
    return true;
}

}  // namespace

void Surface::SetName(std::string_view name) {
    name_.assign(name.substr(0, 255));
}

int Surface::Create(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxPictureSide || height > kMaxPictureSide)
        return 0;
    // A new buffer is made rather than the old one resized, because other surfaces may still share
    // the old one.
    pixels_ = std::make_shared<std::vector<uint16_t>>(static_cast<size_t>(width) * height, 0);
    ++version_;
    width_ = width;
    height_ = height;
    return 1;
}

void Surface::DrawBitmap(const Bitmap& bitmap, int srcX, int w, int dstX, int dstY) {
    // Clips in source columns so that the target column dstX - srcX + x stays within 0 .. width_ -
    // 1. With srcX 0 and dstX -5, copying starts at source column 5.
    const int x0 = std::max({0, srcX, srcX - dstX});
    const int x1 = std::min({srcX + w, bitmap.GetWidth(), srcX + width_ - dstX});
    for (int y = 0; y < bitmap.GetHeight(); ++y) {
        const int ty = dstY + y;
        if (ty < 0 || ty >= height_)
            continue;
        const uint8_t* src = bitmap.Row(y);
        // Writes to the buffer directly, without the separation done in Pixels, so it may only
        // follow a Create that has just made an unshared buffer.
        uint16_t* dst = pixels_->data() + static_cast<size_t>(ty) * width_;
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = src + static_cast<size_t>(x) * 4;
            dst[dstX - srcX + x] = RgbToPixel(p[2], p[1], p[0]);
        }
    }
}

int Surface::FromBitmap(const Bitmap& bitmap) {
    if (!Create(bitmap.GetWidth(), bitmap.GetHeight()))
        return 0;
    DrawBitmap(bitmap, 0, bitmap.GetWidth(), 0, 0);
    return 1;
}

std::span<uint16_t> Surface::Pixels() {
    if (!pixels_)
        return {};
    // The version advances on every call, even if the caller then writes nothing, since writes
    // through the span cannot be noticed later.
    ++version_;
    if (pixels_.use_count() > 1)
        pixels_ = std::make_shared<std::vector<uint16_t>>(*pixels_);
    return *pixels_;
}

int Surface::CopyPicture(const Surface& other) {
    if (!other.HasPixels())
        return 0;
    // Only the buffer is shared, so this is cheap at any size. The name and the colour key of this
    // surface stay as they were.
    pixels_ = other.pixels_;
    ++version_;
    width_ = other.width_;
    height_ = other.height_;
    scaled_ = other.scaled_;
    return 1;
}

int Surface::Load(const std::string& path, int /*ignored*/) {
    TransformBitmap bitmap;
    return Decode(path, bitmap) ? FromDecoded(bitmap) : 0;
}

int Surface::Load(std::span<const uint8_t> file) {
    TransformBitmap bitmap;
    return Decode(file, bitmap) ? FromDecoded(bitmap) : 0;
}

int Surface::LoadRotated(const std::string& path, int degrees, int /*ignored*/) {
    TransformBitmap bitmap;
    return Decode(path, bitmap) ? FromRotated(bitmap, degrees) : 0;
}

int Surface::LoadRotated(std::span<const uint8_t> file, int degrees) {
    TransformBitmap bitmap;
    return Decode(file, bitmap) ? FromRotated(bitmap, degrees) : 0;
}

int Surface::LoadScaled(const std::string& path, int height, int /*ignored*/) {
    TransformBitmap bitmap;
    return Decode(path, bitmap) ? FromScaled(bitmap, height) : 0;
}

int Surface::LoadScaled(std::span<const uint8_t> file, int height) {
    TransformBitmap bitmap;
    return Decode(file, bitmap) ? FromScaled(bitmap, height) : 0;
}

int Surface::FromDecoded(const TransformBitmap& bitmap) {
    // The name decides the layout, so SetName must come before Load for this sheet.
    if (EqualNoCase(name_, kHeroSheet)) {
        if (!Create(kHeroSheetWidth, kHeroSheetHeight))
            return 0;
        DrawBitmap(bitmap, 0, kHeroSheetWidth, 0, 0);
        DrawBitmap(bitmap, kHeroSheetWidth, 1131 - kHeroSheetWidth, 0, bitmap.GetHeight());
        return 1;
    }
    return FromBitmap(bitmap);
}

int Surface::FromRotated(TransformBitmap& bitmap, int degrees) {
    bitmap.RotateQuarter(degrees, 1, 0);
    if (!FromBitmap(bitmap))
        return 0;
    scaled_ = true;
    return 1;
}

int Surface::FromScaled(TransformBitmap& bitmap, int height) {
    // The ratio is a float; the quotient is taken wider before it is truncated,
    // so 20 rows of a 60 x 40 picture give 29 columns, as they always did.
    const float ratio =
        static_cast<float>(bitmap.GetHeight()) / static_cast<float>(bitmap.GetWidth());
    const double exact = static_cast<double>(height) / static_cast<double>(ratio);
    // Written as a negation so that a NaN, as from a 0 x 0 bitmap, is refused too. The check must
    // precede the cast, which is undefined for values an int cannot hold.
    if (!(exact >= 1.0 && exact <= kMaxPictureSide))
        return 0;
    const int width = static_cast<int>(exact);
    if (height < 1 || height > kMaxPictureSide)
        return 0;
    bitmap.Resize(width, height);
    // Resize gives no result here, so the size it left behind shows whether it worked.
    if (bitmap.GetWidth() != width || bitmap.GetHeight() != height)
        return 0;
    if (!FromBitmap(bitmap))
        return 0;
    scaled_ = true;
    return 1;
}

int32_t Surface::GdiColorToPixel(ColorRef colour) const {
    // The result is wider than a pixel so that -1 cannot be mistaken for one.
    if (!HasPixels())
        return -1;
    if (colour == kTopLeftColor)
        return (*pixels_)[0];
    return ColorToPixel(colour);
}

int Surface::SetColorKey(ColorRef colour) {
    if (!HasPixels())
        return 0;
    // The key is fixed now: with kTopLeftColor, later changes to the first pixel do not move it.
    // The check above keeps the -1 answer from being cut down to a valid-looking key.
    key_ = static_cast<uint16_t>(GdiColorToPixel(colour));
    keyed_ = true;
    return 1;
}

}  // namespace tavrel
