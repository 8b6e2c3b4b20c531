/*
 * Shows one picture until either mouse button is down, then hands over to the main menu. The
 * picture sits in the kit's shared slot, so it is released before the next screen's Init can load
 * its own there.
 */
#include "engine/screens/CreditsScreen.h"

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

int CreditsScreen::Init() {
    kit_.general = kit_.LoadPicture("credits.jpg");
    if (kit_.general < 0) {
        kit_.GetLog().Write("Can't load 'credits'.\n");
        return 0;
    }
    kit_.SetState(game_state::kCredits);
    return 1;
}

void CreditsScreen::Run() {
    InputEngine& input = kit_.Input();
    if (input.IsLeftButtonDown() || input.IsRightButtonDown()) {
        kit_.PlaySoundOnce(kit_.sounds.click);
        kit_.SetState(game_state::kMainMenu);
        Release();
        if (!kit_.screens.mainMenu.Init())
            kit_.host.RequestExit("InitMainMenu failed");
        kit_.host.GetServices().Sleep(100);
    }
    // After a click the picture is already freed, so drawing must stop here, even when the main
    // menu failed to start.
    if (kit_.State() != game_state::kCredits)
        return;
    if (kit_.BlitFullScreen(kit_.general))
        kit_.DrawCursor();
}

void CreditsScreen::Release() {
    kit_.FreePicture(kit_.general);
}

}  // namespace tavrel
