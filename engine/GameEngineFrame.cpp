// One frame: input, the current screen's handler, and the work every frame ends with.
#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"

#include <algorithm>
#include <cmath>

#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace gs = game_state;

void GameEngine::RunFrame() {
    services_.GetInputEngine()->Poll();
    const int shown = m_nGameState;
    switch (m_nGameState) {
        case gs::kPlaying:
            InGame();
            break;
        case gs::kTeleporting:
            InTeleporting();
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
    const bool playing = m_nGameState == gs::kPlaying || m_nGameState == gs::kTeleporting;
    if (playing) {
        if (banner_.visible && !DrawMessageBanner())
            return;
        if (!DrawStatusBar(m_pPlayer ? m_pPlayer->GetEnergy() : 100.0f))
            return;
    }
    if (m_nGameState != gs::kLevelCompleted && m_nGameState != gs::kGameOver)
        services_.GetGraphicsEngine()->Flip();
    services_.GetFrameTimer()->Tick();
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
    banner_.text.assign(text.substr(0, 255));
    banner_.timer = 0.0f;
    banner_.visible = 1;
    banner_.soundPending = withSound;
}

int GameEngine::DrawMessageBanner() {
    if (services_.IsSoundOn() && banner_.timer == 0.0f && banner_.soundPending) {
        services_.GetSoundEngine()->Play(shared_.pickItemSound, 0);
        banner_.soundPending = 0;
    }
    banner_.timer += services_.GetFrameTimer()->GetFrameTime();
    if (banner_.timer > 5.0f) {
        banner_.timer = 0.0f;
        banner_.visible = 0;
    }
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    const int w = gfx.GetSurfaceWidth(shared_.itemPickedBack);
    const int h = gfx.GetSurfaceHeight(shared_.itemPickedBack);
    Rect dest{(640 - w) / 2, 40, (640 - w) / 2 + w, 40 + h};
    if (!media_.BlitOrExit(shared_.itemPickedBack, nullptr, &dest, 0))
        return 0;
    const ColorRef colour = gfx.GetTextColor();
    gfx.SetTextColor(Rgb(255, 0, 0));
    Size size;
    gfx.GetTextExtent(&size, banner_.text);
    if (!gfx.DrawText(banner_.text, (640 - size.cx) / 2, 47, -1))
        RequestExit("DrawText failed");
    gfx.SetTextColor(colour);
    return 1;
}

int GameEngine::DrawStatusBar(float energy) {
    GraphicsEngine& gfx = *services_.GetGraphicsEngine();
    Rect title{0, 0, 640, 38};
    if (!media_.BlitOrExit(shared_.title, nullptr, &title, 0))
        return 0;
    const int digits[2] = {level_.number / 10, level_.number % 10};
    for (int i = 0; i < 2; ++i) {
        const int d = digits[i];
        Rect source{15 * d, 0, 15 * d + 15, 20};
        Rect dest{190 + 20 * i, 12, 205 + 20 * i, 32};
        if (!media_.BlitOrExit(shared_.titleElements, &source, &dest, 1))
            return 0;
    }
    // A restored or developer-set energy can be far above 100: pips past the
    // screen's edge draw nothing, so they are not walked (and the float stays
    // in range for the conversion).
    const float shown = std::isnan(energy) ? 0.0f : std::clamp(energy, -1000.0f, 10000.0f);
    int pips = static_cast<int>(shown) / 10;
    if (pips < 1)
        pips += 1;
    constexpr int kPipsOnScreen = (640 - 420) / 10;
    for (int i = 0; i < pips && i < kPipsOnScreen; ++i) {
        Rect source{250, 0, 260, 14};
        Rect dest{420 + 10 * i, 14, 430 + 10 * i, 28};
        if (!media_.BlitOrExit(shared_.titleElements, &source, &dest, 1))
            return 0;
    }
    Rect face = energy >= 50.0f ? Rect{150, 0, 200, 32} : Rect{200, 0, 250, 32};
    Rect faceDest{546, 4, 596, 36};
    if (!gfx.BlitToBack(shared_.titleElements, &face, &faceDest, 1)) {
        RequestExit("BlitToBlack failed");
        return 0;
    }
    return 1;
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
    gfx.Flip();
    UnloadLevel();
    if (LoadLevel(level_.number, 0))
        m_nGameState = gs::kPlaying;
    else
        RequestExit("Can't load the level");
}

}  // namespace tavrel
