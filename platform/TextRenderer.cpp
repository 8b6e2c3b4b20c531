/*
 * Opens a font at a size that fits a fixed line, then measures strings and draws them into 16-bit
 * pixels. Both paths convert the text to UTF-8 first, because that is what the SDL_ttf calls take.
 * The font handle and the library's start-up count live together in one owned object, so dropping
 * the renderer releases both.
 */
#include "platform/TextRenderer.h"

#include <SDL_ttf.h>

#include <cstddef>

#include "platform/Cp1252.h"

namespace tavrel {

struct TextRenderer::Font {
    TTF_Font* font = nullptr;
    int height = kLineHeight;
    // The font has to be closed before TTF_Quit. The handle is still null when Open gives up
    // before finding a size that fits.
    ~Font() {
        if (font)
            TTF_CloseFont(font);
        TTF_Quit();
    }
};

const char* TextRenderer::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

TextRenderer::TextRenderer(std::unique_ptr<Font> font) : font_(std::move(font)) {}
// Defined here, where Font is a complete type, because unique_ptr needs that to delete it.
TextRenderer::~TextRenderer() = default;

std::unique_ptr<TextRenderer> TextRenderer::Open(const std::string& fontPath) {
    if (TTF_Init() != 0)
        return nullptr;
    auto font = std::make_unique<Font>();  // from here on TTF_Quit balances TTF_Init
    // The largest size whose line still fits the 16 pixels of the old screen font.
    for (int points = 16; points >= 6; --points) {
        TTF_Font* f = TTF_OpenFont(fontPath.c_str(), points);
        if (!f)
            return nullptr;
        if (TTF_FontHeight(f) <= kLineHeight) {
            font->font = f;
            break;
        }
        TTF_CloseFont(f);
    }
    if (!font->font)
        return nullptr;
    TTF_SetFontHinting(font->font, TTF_HINTING_MONO);
    font->height = TTF_FontHeight(font->font);
    return std::unique_ptr<TextRenderer>(new TextRenderer(std::move(font)));
}

Size TextRenderer::Measure(std::string_view text) const {
    Size size{0, kLineHeight};
    if (text.empty())
        return size;
    int w = 0, h = 0;
    // The height stays at the fixed line height whatever the font reports, and a failed
    // measurement leaves the width 0.
    if (TTF_SizeUTF8(font_->font, Cp1252ToUtf8(text).c_str(), &w, &h) == 0)
        size.cx = w;
    return size;
}

void TextRenderer::Draw(PixelView target, int x, int y, std::string_view text,
                        uint16_t pixel) const {
    if (text.empty() || !target.pixels || x >= target.width || y >= target.height)
        return;
    const SDL_Color white{255, 255, 255, 255};
    // White only fills the glyph palette and never reaches the target, which gets `pixel` instead.
    SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font_->font, Cp1252ToUtf8(text).c_str(), white);
    if (!glyphs)
        return;
    // Solid rendering gives an 8-bit surface: index 0 is the background.
    if (SDL_LockSurface(glyphs) == 0) {
        const auto* rows = static_cast<const uint8_t*>(glyphs->pixels);
        // Centre the font's own height in the 16-pixel line.
        const int top = y + (kLineHeight - font_->height) / 2;
        for (int row = 0; row < glyphs->h; ++row) {
            const int ty = top + row;
            if (ty < 0 || ty >= target.height)
                continue;
            // The glyph pitch counts bytes and the target pitch counts 16-bit pixels; either may
            // be wider than its visible row.
            const uint8_t* src = rows + static_cast<std::ptrdiff_t>(row) * glyphs->pitch;
            uint16_t* dst = target.pixels + static_cast<std::ptrdiff_t>(ty) * target.pitch;
            for (int col = 0; col < glyphs->w; ++col) {
                const int tx = x + col;
                if (tx >= 0 && tx < target.width && src[col] != 0)
                    dst[tx] = pixel;
            }
        }
        SDL_UnlockSurface(glyphs);
    }
    SDL_FreeSurface(glyphs);
}

}  // namespace tavrel
