#pragma once

#include <source_location>
#include <string_view>

#include "platform/Rect.h"

namespace tavrel {

class ScreenHost;

// Loading, playing and blitting the packs' pictures and sounds, the one way
// the engine and every screen do it.
class MediaKit {
  public:
    explicit MediaKit(ScreenHost& host) : host_(host) {}
    MediaKit(const MediaKit&) = delete;
    MediaKit& operator=(const MediaKit&) = delete;

    // A picture from the graphics pack by name; -1 when it cannot be loaded.
    int LoadPicture(std::string_view name);
    void FreePicture(int& id);
    int LoadSound(std::string_view name);
    void ReleaseSound(int& id);
    void PlaySoundOnce(int id);
    // A blit to the back buffer that asks for the exit when it fails.
    static constexpr std::string_view kBlitFailed = "BlitToBack failed";
    int BlitOrExit(int id, const Rect* source, const Rect* destination, int useColorKey,
                   std::source_location where = std::source_location::current());
    int BlitFullScreen(int id, std::source_location where = std::source_location::current());

  private:
    ScreenHost& host_;
};

}  // namespace tavrel
