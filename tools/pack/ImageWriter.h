#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrel {

class GraphicsEngine;
class Surface;

// A picture to write: rows top to bottom of 0xAARRGGBB pixels.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h, uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
    uint32_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    // Fills [left, right) x [top, bottom), clipped.
    void Fill(int left, int top, int right, int bottom, uint32_t argb);
};

enum class PngKind { Rgb, Rgba, Palette, Gray };

struct PngOptions {
    PngKind kind = PngKind::Rgb;
    bool interlaced = false;
    bool sixteenBits = false;  // Rgb and Gray only
};

struct BmpOptions {
    int bits = 24;     // 1, 4, 8 (paletted), 24 or 32
    bool rle = false;  // with 4 or 8 bits
    bool topDown = false;
    bool coreHeader = false;  // the old 12-byte header (not with rle)
};

// Empty on failure (a paletted picture of more colours than its depth holds).
std::vector<uint8_t> EncodePng(const Image& image, const PngOptions& options = {});
std::vector<uint8_t> EncodeJpeg(const Image& image, int quality = 90, bool gray = false);
std::vector<uint8_t> EncodeBmp(const Image& image, const BmpOptions& options = {});

bool WriteBytes(const std::string& path, std::span<const uint8_t> bytes);

// RGB565 pixels widened back to 8 bits per channel (low bits repeated).
Image ImageFromRgb565(std::span<const uint16_t> pixels, int width, int height, int pitch);

// For looking at a frame: a surface or the engine's back buffer as a PNG file.
bool WriteSurfacePng(const std::string& path, const Surface& surface);
bool WriteBackBufferPng(const std::string& path, const GraphicsEngine& graphics);

}  // namespace tavrel
