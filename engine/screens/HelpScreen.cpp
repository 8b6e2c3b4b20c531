/*
 * Shows one picture over the whole screen until Escape is down; Run draws first and reads the key
 * afterwards, so a failed blit ends the frame before the key can close the screen.
 */
#include "engine/screens/HelpScreen.h"

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace {
constexpr int kEscape = 1;
}

int HelpScreen::Init() {
    picture_ = kit_.LoadPicture("helpscreen.jpg");
    if (picture_ < 0) {
        kit_.GetLog().Write("Can't load 'helpscreen'.\n");
        return 0;
    }
    kit_.SetState(game_state::kHelp);
    return 1;
}

void HelpScreen::Run() {
    if (!kit_.BlitFullScreen(picture_))
        return;
    if (kit_.Input().IsKeyDown(kEscape)) {
        Release();
        kit_.SetState(game_state::kPlaying);
    }
}

void HelpScreen::Release() {
    kit_.FreePicture(picture_);
}

}  // namespace tavrel
