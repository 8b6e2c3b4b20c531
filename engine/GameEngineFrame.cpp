// One frame: input, the current screen's handler, and the work every frame ends with.
#include "engine/GameEngine.h"
#include "engine/play/PlayOverlay.h"
#include "engine/play/PlayingState.h"
#include "engine/play/TeleportingState.h"
#include "engine/screens/Screens.h"

#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace gs = game_state;

// Drives the game one frame at a time. RunFrame polls the input, gives control to the handler of
// the current state, then does the shared work: overlay, flip, timer tick and the check for the
// hero's death. Handlers change screens by writing m_nGameState, and RunFrame compares it with its
// earlier value to decide whether to call OnStateEntered. A requested exit shuts the game down
// before the overlay is drawn.
void GameEngine::RunFrame() {
    services_.GetInputEngine()->Poll();
    const int shown = m_nGameState;
    switch (m_nGameState) {
        case gs::kPlaying:
            PlayingState(*this).Run();
            break;
        case gs::kTeleporting:
            TeleportingState(*this).Run();
            break;
        case gs::kLoadLevel:
            RunLoadLevelState();
            break;
        default:
            m_pScreens->Run(m_nGameState);
            break;
    }
    if (m_nGameState != shown)
        OnStateEntered();
    if (m_bExitRequested) {
        Shutdown();
        return;
    }
    // Read after the handler has run, so a frame that opens another screen draws no status bar
    // over it.
    const bool playing = m_nGameState == gs::kPlaying || m_nGameState == gs::kTeleporting;
    if (playing) {
        PlayOverlay overlay(*this);
        if (banner_.visible && !overlay.DrawBanner())
            return;
        if (!overlay.DrawStatusBar(m_pPlayer ? m_pPlayer->GetEnergy() : 100.0f))
            return;
    }
    // The two closing screens draw once and flip for themselves.
    if (m_nGameState != gs::kLevelCompleted && m_nGameState != gs::kGameOver)
        services_.GetGraphicsEngine()->Flip();
    services_.GetFrameTimer()->Tick();
    // Checked after the flip, so the frame in which the hero dies is still shown.
    if (playing && m_pPlayer && m_pPlayer->IsDead()) {
        if (m_pScreens->end.InitGameOver())
            StopPartSounds();
        else
            RequestExit("InitGameOver failed");
    }
}

void GameEngine::OnStateEntered() {
    // A screen answers only to a press that starts after it opened, so the
    // click or key that opened it never closes it. Play reads what is held.
    const bool playing = m_nGameState == gs::kPlaying || m_nGameState == gs::kTeleporting ||
                         m_nGameState == gs::kLoadLevel;
    if (playing)
        services_.GetInputEngine()->ClearHoldBack();
    else
        services_.GetInputEngine()->HoldBackHeld();
}

void GameEngine::ShowBanner(std::string_view text, int withSound) {
    // Text beyond 255 characters is cut. A new banner replaces the one showing, so of two items
    // taken together only the last is named.
    banner_.text.assign(text.substr(0, 255));
    banner_.timer = 0.0f;
    banner_.visible = 1;
    banner_.soundPending = withSound;
}

void GameEngine::RunLoadLevelState() {
    StopPartSounds();
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    gfx.ClearScreen();
    shared_.loading = media_.LoadPicture("loading.jpg");
    if (shared_.loading < 0) {
        RequestExit("Can't load 'loading.jpg'");
        return;
    }
    const int w = gfx.GetSurfaceWidth(shared_.loading);
    const int h = gfx.GetSurfaceHeight(shared_.loading);
    Rect dest{(640 - w) / 2, (480 - h) / 2, (640 - w) / 2 + w, (480 - h) / 2 + h};
    if (!media_.BlitOrExit(shared_.loading, nullptr, &dest, 0))
        return;
    // The picture is flipped to the screen before the slow work, so it is what the player sees
    // while the old level is freed and the new one read.
    gfx.Flip();
    UnloadLevel();
    if (LoadLevel(level_.number, 0))
        m_nGameState = gs::kPlaying;
    else
        RequestExit("Can't load the level");
}

}  // namespace tavrel
