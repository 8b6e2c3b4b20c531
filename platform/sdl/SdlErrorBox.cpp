#include "platform/sdl/SdlErrorBox.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace tavrel {

void SdlErrorBox::Show(std::string_view caption, std::string_view text) {
    const std::string c(caption), t(text);
    std::fprintf(stderr, "%s: %s\n", c.c_str(), t.c_str());
    // Without a display the box cannot show; stderr has the text already.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, c.c_str(), t.c_str(), nullptr);
}

}  // namespace tavrel
