#include "engine/screens/ScreenKit.h"

#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

int ScreenKit::LoadPicture(std::string_view name) {
    return Gfx().LoadSurface(nullptr, name);
}

void ScreenKit::FreePicture(int& id) {
    if (id >= 0)
        Gfx().FreeSurface(id);
    id = -1;
}

int ScreenKit::LoadSound(std::string_view name) {
    return Sound().LoadSound(name);
}

void ScreenKit::ReleaseSound(int& id) {
    if (id >= 0 && host.GetSoundEngine())
        Sound().ReleaseSound(id);
    id = -1;
}

void ScreenKit::PlaySoundOnce(int id) {
    if (IsSoundOn())
        Sound().Play(id, 0);
}

int ScreenKit::BlitOrExit(int id, const Rect* source, const Rect* destination, int useColorKey,
                          std::source_location where) {
    if (Gfx().BlitToBack(id, source, destination, useColorKey))
        return 1;
    host.RequestExit(kBlitFailed, where);
    return 0;
}

int ScreenKit::BlitFullScreen(int id, std::source_location where) {
    return BlitOrExit(id, nullptr, nullptr, 0, where);
}

}  // namespace tavrel
