#include "engine/MediaKit.h"

#include "engine/screens/ScreenHost.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

int MediaKit::LoadPicture(std::string_view name) {
    return host_.GetGraphicsEngine()->LoadSurface(nullptr, name);
}

void MediaKit::FreePicture(int& id) {
    if (id >= 0)
        host_.GetGraphicsEngine()->FreeSurface(id);
    id = -1;
}

int MediaKit::LoadSound(std::string_view name) {
    return host_.GetSoundEngine()->LoadSound(name);
}

void MediaKit::ReleaseSound(int& id) {
    if (id >= 0 && host_.GetSoundEngine())
        host_.GetSoundEngine()->ReleaseSound(id);
    id = -1;
}

void MediaKit::PlaySoundOnce(int id) {
    if (host_.IsSoundOn())
        host_.GetSoundEngine()->Play(id, 0);
}

int MediaKit::BlitOrExit(int id, const Rect* source, const Rect* destination, int useColorKey,
                         std::source_location where) {
    if (host_.GetGraphicsEngine()->BlitToBack(id, source, destination, useColorKey))
        return 1;
    host_.RequestExit(kBlitFailed, where);
    return 0;
}

int MediaKit::BlitFullScreen(int id, std::source_location where) {
    return BlitOrExit(id, nullptr, nullptr, 0, where);
}

}  // namespace tavrel
