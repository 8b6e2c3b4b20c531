// The two single-picture screens: the credits over the main menu, the help over play.
#include "engine/GameEngine.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"

namespace tavrel {

namespace {
constexpr int kEscape = 1;
}

// The state changes only once the picture is loaded, so after a failure the current screen stays
// in charge.
int GameEngine::InitCredits() {
    GeneralSurfID = LoadPicture("credits.jpg");
    if (GeneralSurfID < 0) {
        m_pLog->Write("Can't load 'credits'.\n");
        return 0;
    }
    m_nGameState = game_state::kCredits;
    return 1;
}

void GameEngine::InCredits() {
    if (m_pInputEngine->IsLeftButtonDown() || m_pInputEngine->IsRightButtonDown()) {
        PlaySoundOnce(m_nClickSoundID);
        m_nGameState = game_state::kMainMenu;
        // GeneralSurfID is shared between screens, so the credits picture is freed before the menu
        // sets itself up.
        ReleaseCredits();
        if (!InitMainMenu())
            RequestExit("InitMainMenu failed");
        Sleep(100);
    }
    // A click has already freed the picture and left this state, so drawing must stop here.
    if (m_nGameState != game_state::kCredits)
        return;
    if (BlitFullScreen(GeneralSurfID))
        DrawMouseCursor();
}

void GameEngine::ReleaseCredits() {
    FreePicture(GeneralSurfID);
}

int GameEngine::InitHelp() {
    m_nHelpSurfID = LoadPicture("helpscreen.jpg");
    if (m_nHelpSurfID < 0) {
        m_pLog->Write("Can't load 'helpscreen'.\n");
        return 0;
    }
    m_nGameState = game_state::kHelp;
    return 1;
}

// The picture is drawn before the key is tested. On Escape the state is already kPlaying when
// RunFrame goes on, so the status bar is drawn over the help in that last frame.
void GameEngine::InHelp() {
    if (!BlitFullScreen(m_nHelpSurfID))
        return;
    if (m_pInputEngine->IsKeyDown(kEscape)) {
        ReleaseHelp();
        m_nGameState = game_state::kPlaying;
    }
}

void GameEngine::ReleaseHelp() {
    FreePicture(m_nHelpSurfID);
}

}  // namespace tavrel
