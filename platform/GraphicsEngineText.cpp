// Text on the back buffer or a picture, in the text colour.
#include "platform/GraphicsEngine.h"
#include "platform/TextRenderer.h"

namespace tavrel {

int GraphicsEngine::DrawText(std::string_view text, int x, int y, SurfID id) {
    PixelView target;
    if (id == -1) {
        if (back_.empty())
            return 0;
        target = {back_.data(), kScreenWidth, kScreenHeight, kScreenWidth};
    } else {
        Surface* s = FindSurface(id);
        if (!s)
            return 0;
        // Text writes into the picture, so this takes the non-const Pixels(), where a blit keeps
        // to the read-only one.
        target = {s->Pixels().data(), s->GetWidth(), s->GetHeight(), s->GetWidth()};
    }
    // There is no font before Init or after ReleaseAll.
    if (!text_)
        return 0;
    // The colour is converted at each call, so SetTextColor affects only later text.
    text_->Draw(target, x, y, text, ColorToPixel(textColor_));
    return 1;
}

Size* GraphicsEngine::GetTextExtent(Size* out, std::string_view text) const {
    // A null `out` comes straight back; without a font the size is 0 x 0.
    if (!out)
        return out;
    *out = text_ ? text_->Measure(text) : Size{0, 0};
    return out;
}

}  // namespace tavrel
