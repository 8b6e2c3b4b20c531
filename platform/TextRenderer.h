#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Blit.h"
#include "platform/Rect.h"

namespace tavrel {

// The screen font: DejaVu Sans through SDL2_ttf at a 16-pixel line, drawn
// without anti-aliasing so that every text pixel has exactly the text colour.
class TextRenderer {
  public:
    static constexpr int kLineHeight = 16;
    static const char* DefaultFontPath();

    // Null when the font cannot be opened.
    static std::unique_ptr<TextRenderer> Open(const std::string& fontPath);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Width and height of Windows-1252 `text`.
    Size Measure(std::string_view text) const;
    // Draws Windows-1252 `text` with its top-left corner at (x, y), clipped.
    void Draw(PixelView target, int x, int y, std::string_view text, uint16_t pixel) const;

  private:
    struct Font;
    explicit TextRenderer(std::unique_ptr<Font> font);
    std::unique_ptr<Font> font_;
};

}  // namespace tavrel
