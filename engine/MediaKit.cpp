/*
 * Passes picture and sound requests to the engines held by the host's services, fetching them on
 * each call so that no engine pointer is kept here. The ids belong to the callers. Both release
 * methods set the caller's id to -1, which turns a second release into a no-op.
 */
#include "engine/MediaKit.h"

#include "engine/EngineServices.h"
#include "engine/screens/ScreenHost.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

int MediaKit::LoadPicture(std::string_view name) {
    return host_.GetServices().GetGraphicsEngine()->LoadSurface(nullptr, name);
}

void MediaKit::FreePicture(int& id) {
    if (id >= 0)
        host_.GetServices().GetGraphicsEngine()->FreeSurface(id);
    id = -1;
}

int MediaKit::LoadSound(std::string_view name) {
    return host_.GetServices().GetSoundEngine()->LoadSound(name);
}

void MediaKit::ReleaseSound(int& id) {
    // Without a sound engine nothing is released, yet the id is still reset.
    if (id >= 0 && host_.GetServices().GetSoundEngine())
        host_.GetServices().GetSoundEngine()->ReleaseSound(id);
    id = -1;
}

void MediaKit::PlaySoundOnce(int id) {
    if (host_.GetServices().IsSoundOn())
        host_.GetServices().GetSoundEngine()->Play(id, 0);
}

int MediaKit::BlitOrExit(int id, const Rect* source, const Rect* destination, int useColorKey,
                         std::source_location where) {
    if (host_.GetServices().GetGraphicsEngine()->BlitToBack(id, source, destination, useColorKey))
        return 1;
    // The location passed on is the outer caller's.
    host_.RequestExit(kBlitFailed, where);
    return 0;
}

int MediaKit::BlitFullScreen(int id, std::source_location where) {
    return BlitOrExit(id, nullptr, nullptr, 0, where);
}

}  // namespace tavrel
