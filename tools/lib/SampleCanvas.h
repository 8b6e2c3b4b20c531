#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavrel {

// A picture being drawn for the sample data: 32-bit pixels 0x00RRGGBB, row by
// row, with flat fills, outlines and labels in a small block font.
class SampleCanvas {
  public:
    SampleCanvas(int width, int height, uint32_t background);

    int Width() const { return width_; }
    int Height() const { return height_; }
    uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }

    // Right and bottom are exclusive; everything is clipped to the canvas.
    void Fill(int left, int top, int right, int bottom, uint32_t colour);
    void Outline(int left, int top, int right, int bottom, uint32_t colour, int thickness = 1);
    // A line `thickness` pixels wide, and a filled disc.
    void Line(int x0, int y0, int x1, int y1, uint32_t colour, int thickness);
    void Disc(int cx, int cy, int radius, uint32_t colour);
    // Copies `picture` with its top-left corner at (x, y), clipped.
    void Paste(const SampleCanvas& picture, int x, int y);
    // The picture stretched to w x h, each pixel from its nearest, as a blit stretches it.
    SampleCanvas Resized(int w, int h) const;
    // Text in capitals, digits and a few signs; each font pixel becomes scale × scale,
    // with `gap` pixels between letters (scale when negative). Where `colour`
    // would not read 4.5 : 1 on what lies under the text, the text takes ink or
    // light instead (a key colour is no ground: what shows through is unknown).
    void Text(int x, int y, std::string_view text, uint32_t colour, int scale = 2, int gap = -1);
    // Text centred on the rectangle; closes up the letters, then shrinks the
    // scale until it fits; a word too long even then stands letter under letter.
    void Label(int left, int top, int right, int bottom, std::string_view text, uint32_t colour,
               int scale = 3);
    static int TextWidth(std::string_view text, int scale, int gap = -1) {
        const int n = static_cast<int>(text.size());
        return n * 5 * scale + (n - 1) * (gap < 0 ? scale : gap);
    }
    static int TextHeight(int scale) { return 7 * scale; }
    // Black ink or light text, whichever reads better on `fill`.
    static uint32_t TextOn(uint32_t fill);
    static constexpr uint32_t kKeyWhite = 0xFFFFFF;
    static constexpr uint32_t kKeyMagenta = 0xFF00FF;
    static constexpr double kTextContrast = 4.5;
    // A small sprite keyed by `key` around its one-pixel border: a box of
    // `fill` labelled with `text`, as the sample items and places are drawn.
    static SampleCanvas KeyedBox(int w, int h, uint32_t fill, std::string_view text,
                                 uint32_t key = 0xFF00FF);

    // Bytes in the order the picture writers take: red, green, blue, alpha per pixel.
    std::vector<uint8_t> Rgba() const;

  private:
    // The commonest colour of the rectangle, clipped; white when it is all off the canvas.
    uint32_t GroundUnder(int left, int top, int right, int bottom) const;

    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace tavrel
