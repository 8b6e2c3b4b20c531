// The screens that close a level: level completed, game over, and the
// restart question that follows a game over.
#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

namespace gs = game_state;

constexpr int kLastLevel = 25;
// Seconds a closing screen stays up before the game moves on.
constexpr float kScreenSeconds = 3.0f;

}  // namespace

int GameEngine::LoadEndScreen(std::string_view picture, std::string_view sound, int playNow) {
    m_pScreens->kit.general = LoadPicture(picture);
    if (m_pScreens->kit.general < 0 ||
        !m_pGraphicsEngine->UseColorKey(m_pScreens->kit.general, kTopLeftColor))
        return 0;
    if (m_bSoundOn) {
        ReleaseSoundId(m_nScreenSoundID);
        m_nScreenSoundID = LoadSoundFile(sound);
        if (m_nScreenSoundID < 0)
            return 0;
        if (playNow && !m_pSoundEngine->IsPlaying(m_nScreenSoundID))
            m_pSoundEngine->Play(m_nScreenSoundID, 0);
    }
    m_fScreenTimer = 0.0f;
    return 1;
}

// Centred below the status bar, over what the back buffer holds, and shown
// once: the frame loop does not flip in these states.
void GameEngine::DrawEndScreen(int playSound) {
    if (m_pScreens->kit.general == -1) {
        RequestExit("m_pScreens->kit.general is -1");
        return;
    }
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    const int w = gfx.GetSurfaceWidth(m_pScreens->kit.general);
    const int h = gfx.GetSurfaceHeight(m_pScreens->kit.general);
    const int x = (640 - w) / 2, y = (442 - h) / 2 + 38;
    Rect dest{x, y, x + w, y + h};
    if (!BlitOrExit(m_pScreens->kit.general, nullptr, &dest, 1))
        return;
    if (playSound && m_bSoundOn && !m_pSoundEngine->IsPlaying(m_nScreenSoundID))
        m_pSoundEngine->Play(m_nScreenSoundID, 0);
    gfx.Flip();
    m_fScreenTimer = 0.001f;
}

void GameEngine::ReleaseEndScreen() {
    FreePicture(m_pScreens->kit.general);
    ReleaseSoundId(m_nScreenSoundID);
}

int GameEngine::InitCongratulations() {
    if (!LoadEndScreen("congratulations.bmp", "congratulations.wav", 1))
        return 0;
    m_nGameState = gs::kLevelCompleted;
    return 1;
}

void GameEngine::DrawCongratulations() {
    DrawEndScreen(0);
}

void GameEngine::ReleaseCongratulations() {
    ReleaseEndScreen();
}

int GameEngine::InitGameOver() {
    if (!LoadEndScreen("gameover.bmp", "gameover.wav", 0))
        return 0;
    m_nGameState = gs::kGameOver;
    return 1;
}

void GameEngine::DrawGameOver() {
    DrawEndScreen(1);
}

void GameEngine::ReleaseGameOver() {
    ReleaseEndScreen();
}

void GameEngine::RunLevelCompletedState() {
    if (m_fScreenTimer == 0.0f) {
        DrawCongratulations();
        return;
    }
    m_fScreenTimer += m_pFrameTimer->GetFrameTime();
    if (m_fScreenTimer <= kScreenSeconds)
        return;
    ReleaseCongratulations();
    if (m_nLevel >= kLastLevel) {
        // There is no level after the last: the game ends with the outro,
        // which returns to the main menu.
        StopPartSounds();
        UnloadLevel();
        if (!m_pScreens->story.InitOutro())
            RequestExit("InitOutro failed");
        return;
    }
    ++m_nLevel;
    m_nGameState = gs::kLoadLevel;
}

void GameEngine::RunGameOverState() {
    if (m_fScreenTimer == 0.0f) {
        DrawGameOver();
        return;
    }
    m_fScreenTimer += m_pFrameTimer->GetFrameTime();
    if (m_fScreenTimer <= kScreenSeconds)
        return;
    ReleaseGameOver();
    if (!InitRestartLevelMenu())
        RequestExit("InitRestartLevelMenu failed");
}

}  // namespace tavrel
