/*
 * Draws flat shapes and block-font text into an in-memory picture and hands it out as RGBA bytes.
 * The shapes, pasted pictures and glyphs all end in Fill, which does the clipping, so callers may
 * pass coordinates off the canvas. Label picks a scale, letter gap and position and leaves the
 * drawing to Text, which first looks at the pixels already there and may change the colour to keep
 * it readable. Backgrounds therefore have to be drawn before the text that goes on them.
 */
#include "tools/lib/SampleCanvas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "tools/lib/Contrast.h"

namespace tavrel {

namespace {

struct Glyph {
    char ch;
    uint8_t rows[7];  // bit 4 is the leftmost column
};

constexpr Glyph kGlyphs[] = {
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'\'', {0x04, 0x04, 0x08, 0x00, 0x00, 0x00, 0x00}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'*', {0x00, 0x15, 0x0E, 0x1F, 0x0E, 0x15, 0x00}},
    {'+', {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00}},
    {',', {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'/', {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}},
    {'=', {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}},
};

// Stands in for white, which is a colour key and would vanish from the picture.
constexpr uint32_t kLight = 0xF0F0E0;

// The colour a tenth darker.
uint32_t Darker(uint32_t rgb) {
    uint32_t out = 0;
    // Each channel is scaled alone and rounded down, so 0x70 (112) becomes 100, and a channel
    // above zero drops by at least one.
    for (int shift = 0; shift <= 16; shift += 8)
        out |= ((rgb >> shift & 0xFF) * 9 / 10) << shift;
    return out;
}

// Lower case finds the capital's glyph. The cast to unsigned char matters because toupper is
// undefined for negative values other than EOF. Null means the character has no glyph, as with a
// space.
const Glyph* FindGlyph(char c) {
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& glyph : kGlyphs)
        if (glyph.ch == upper)
            return &glyph;
    return nullptr;
}

}  // namespace

SampleCanvas::SampleCanvas(int width, int height, uint32_t background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background) {}

// An empty or reversed rectangle, or one wholly off the canvas, leaves the loops without a turn
// and draws nothing.
void SampleCanvas::Fill(int left, int top, int right, int bottom, uint32_t colour) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

// The border lies inside the rectangle, so a thicker one grows inwards.
void SampleCanvas::Outline(int left, int top, int right, int bottom, uint32_t colour,
                           int thickness) {
    Fill(left, top, right, top + thickness, colour);
    Fill(left, bottom - thickness, right, bottom, colour);
    Fill(left, top, left + thickness, bottom, colour);
    Fill(right - thickness, top, right, bottom, colour);
}

void SampleCanvas::Line(int x0, int y0, int x1, int y1, uint32_t colour, int thickness) {
    // One step per pixel of the longer axis leaves no gaps; the minimum of 1 keeps a line of a
    // single point from dividing by zero.
    const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    // An odd thickness centres on the line: 3 gives lo 1 and hi 2, covering x - 1 to x + 1.
    const int lo = thickness / 2, hi = thickness - lo;
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        Fill(x - lo, y - lo, x + hi, y + hi, colour);
    }
}

// Adding the radius to its square puts the edge about half a pixel further out and rounds it. With
// radius 2 the limit is 6, so (2, 1) at 5 is drawn and (2, 2) at 8 is not.
void SampleCanvas::Disc(int cx, int cy, int radius, uint32_t colour) {
    for (int y = -radius; y <= radius; ++y)
        for (int x = -radius; x <= radius; ++x)
            if (x * x + y * y <= radius * radius + radius)
                Fill(cx + x, cy + y, cx + x + 1, cy + y + 1, colour);
}

// Every pixel is copied, key colours included; nothing is treated as transparent here.
void SampleCanvas::Paste(const SampleCanvas& picture, int x, int y) {
    for (int row = 0; row < picture.Height(); ++row)
        for (int col = 0; col < picture.Width(); ++col)
            Fill(x + col, y + row, x + col + 1, y + row + 1, picture.At(col, row));
}

uint32_t SampleCanvas::GroundUnder(int left, int top, int right, int bottom) const {
    std::map<uint32_t, int> counts;
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y)
        for (int x = std::max(left, 0); x < std::min(right, width_); ++x)
            ++counts[At(x, y)];
    // Text takes white for a key colour, so text wholly off the canvas skips the contrast check.
    if (counts.empty())
        return kKeyWhite;
    // The map is ordered by colour and max_element keeps the first maximum, so a tie goes to the
    // lowest colour value.
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

SampleCanvas SampleCanvas::Resized(int w, int h) const {
    SampleCanvas out(w, h, 0);
    // Source positions round down: shrinking 4 columns to 2 takes columns 0 and 2, and widening 2
    // to 4 takes 0, 0, 1, 1. The index stays below the source size because x is at most w - 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.pixels_[static_cast<size_t>(y) * w + x] = At(x * width_ / w, y * height_ / h);
    return out;
}

void SampleCanvas::Text(int x, int y, std::string_view text, uint32_t colour, int scale, int gap) {
    // Measured before any letter is drawn, or the text's own pixels would count as ground. One
    // colour is then chosen for the whole string.
    const uint32_t ground =
        GroundUnder(x, y, x + TextWidth(text, scale, gap), y + TextHeight(scale));
    // White is the sample pictures' colour key: text never takes it.
    if (colour == kKeyWhite)
        colour = kLight;
    if (ground != kKeyWhite && ground != kKeyMagenta &&
        ContrastRatio(colour, ground) < kTextContrast) {
        colour = TextOn(ground);
        // A middle tone neither reads on: a darker plate of it under light text.
        if (ContrastRatio(colour, ground) < kTextContrast) {
            // Black needs a ground luminance of at least 0.175 and the light tone about 0.15 or
            // less, so only grounds between them get here. 0x707070 is one: a single darkening to
            // 0x646464 brings light text to about 5.1.
            uint32_t plate = ground;
            for (int i = 0; i < 30 && ContrastRatio(kLight, plate) < kTextContrast; ++i)
                plate = Darker(plate);
            colour = kLight;
            Fill(x - 1, y - 1, x + TextWidth(text, scale, gap) + 1, y + TextHeight(scale) + 1,
                 plate);
        }
    }
    // Must agree with TextWidth, which Label uses to centre. At scale 2 with the default gap each
    // letter advances 12, and three letters measure 34 without the trailing gap.
    const int advance = 5 * scale + (gap < 0 ? scale : gap);
    for (char c : text) {
        if (const Glyph* glyph = FindGlyph(c)) {
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (glyph->rows[row] & (0x10 >> col))
                        Fill(x + col * scale, y + row * scale, x + (col + 1) * scale,
                             y + (row + 1) * scale, colour);
        }
        // A character without a glyph still takes its place, which is how spaces come out.
        x += advance;
    }
}

void SampleCanvas::Label(int left, int top, int right, int bottom, std::string_view text,
                         uint32_t colour, int scale) {
    // Keeps one pixel free on each side, the room Text's darker plate needs around the letters.
    const int w = right - left - 2, h = bottom - top - 2;
    int gap = -1;
    // At each scale the normal gap is tried first, then a gap of 1, and only then a smaller scale.
    // Six letters at scale 3 measure 105, or 95 closed up, so a width of 100 keeps scale 3. Scale
    // 1 ends the loop untested; the check after it catches a word still too wide.
    for (; scale > 1; --scale) {
        if (TextHeight(scale) > h)
            continue;
        if (TextWidth(text, scale) <= w)
            break;
        if (TextWidth(text, scale, 1) <= w) {
            gap = 1;
            break;
        }
    }
    const int n = static_cast<int>(text.size());
    if (TextWidth(text, scale, gap) > w && n > 1) {
        // Too long for the width: the letters one under another, as large as the height allows.
        int s = std::max(1, h / (8 * n - 1));
        while (s > 1 && 5 * s > w)
            --s;
        const int step = 8 * s;
        const int x0 = left + (right - left - 5 * s) / 2;
        const int y0 = top + (bottom - top - (step * n - s)) / 2;
        // Each letter is a Text call of its own, so its colour is judged against the ground under
        // that letter alone.
        for (int i = 0; i < n; ++i)
            Text(x0, y0 + step * i, text.substr(static_cast<size_t>(i), 1), colour, s);
        return;
    }
    const int x = left + (right - left - TextWidth(text, scale, gap)) / 2;
    const int y = top + (bottom - top - TextHeight(scale)) / 2;
    Text(x, y, text, colour, scale, gap);
}

uint32_t SampleCanvas::TextOn(uint32_t fill) {
    constexpr uint32_t kInk = 0x000000;
    // Equal contrast goes to the light tone.
    return ContrastRatio(kInk, fill) > ContrastRatio(kLight, fill) ? kInk : kLight;
}

SampleCanvas SampleCanvas::KeyedBox(int w, int h, uint32_t fill, std::string_view text,
                                    uint32_t key) {
    SampleCanvas c(w, h, key);
    // The outermost pixel on each side keeps the key colour. With Label's own margin, a box 40
    // wide leaves 36 for the text.
    c.Fill(1, 1, w - 1, h - 1, fill);
    c.Label(1, 1, w - 1, h - 1, text, TextOn(fill), 2);
    return c;
}

std::vector<uint8_t> SampleCanvas::Rgba() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels_.size() * 4);
    for (uint32_t p : pixels_) {
        bytes.push_back(static_cast<uint8_t>(p >> 16));
        bytes.push_back(static_cast<uint8_t>(p >> 8));
        bytes.push_back(static_cast<uint8_t>(p));
        // Alpha is opaque even for key-coloured pixels; transparency rests on the key colour
        // alone.
        bytes.push_back(0xFF);
    }
    return bytes;
}

}  // namespace tavrel
