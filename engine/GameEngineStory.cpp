// The frame story: the firm logo, the intro before the main menu and the outro after the last
// level.
#include <algorithm>
#include <string>

#include "engine/GameEngine.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// Each sequence has an Init that loads its files and sets the game state last, an In method run
// per frame, and an End that frees the pictures and goes on: logo to intro, intro to InitGame,
// outro to main menu. Intro and outro share the background, scroll, picture index and music
// members, so one must be ended before the other is set up. The scroll, advanced by frame time,
// selects both the illustration and the rows of text in the window. A failed next step becomes an
// exit request.
constexpr int kEscape = 1;
// Pictures are shown stretched into this rectangle; the text scrolls up through a 100-row window.
constexpr int kPictureLeft = 88, kPictureTop = 76, kPictureRight = 552, kPictureBottom = 328;
constexpr int kWindowTop = 365, kWindowBottom = 465;

// Numbers are not padded: stem "intro_pic", 1 and ".jpg" give "intro_pic1.jpg". Callers pass i +
// 1, as the files count from 1 and the arrays from 0.
std::string Numbered(const char* stem, int n, const char* extension) {
    return stem + std::to_string(n) + extension;
}

}  // namespace

int GameEngine::InitLogo() {
    m_fLogoFrame = 0.0f;
    m_fLogoWait = 0.0f;
    // Together the two flags name the phase: standing still with backward set is the short wait
    // before the animation starts.
    m_bLogoBackward = 1;
    m_bLogoAnimating = 0;
    for (int i = 0; i < 23; ++i) {
        m_nLogoSurfID[i] = LoadPicture(Numbered("vumo_logo", i + 1, ".jpg"));
        if (m_nLogoSurfID[i] < 0)
            return 0;
    }
    if (m_bSoundOn) {
        m_nLogoSoundID = LoadSoundFile("vumo_logo.wav");
        if (m_nLogoSoundID < 0)
            return 0;
    }
    m_nGameState = game_state::kLogo;
    return 1;
}

// The flags step through four phases: wait, play forwards, hold the last frame, play backwards. At
// 10 frames per unit of frame time, the 22 steps take about 2.2 units each way, with a hold of 3
// between them.
void GameEngine::InLogo() {
    const float ft = m_pFrameTimer->GetFrameTime();
    if (!m_bLogoAnimating && m_bLogoBackward) {
        m_fLogoWait += ft;
        if (m_fLogoWait > 0.2f) {
            m_bLogoAnimating = 1;
            m_bLogoBackward = 0;
            // The hold phase adds to this same counter, so it has to start again from zero.
            m_fLogoWait = 0.0f;
            PlaySoundOnce(m_nLogoSoundID);
        }
    } else if (m_bLogoAnimating && !m_bLogoBackward) {
        m_fLogoFrame += 10.0f * ft;
        if (m_fLogoFrame > 22.0f) {
            m_fLogoFrame = 22.0f;
            m_bLogoAnimating = 0;
        }
    } else if (!m_bLogoAnimating) {
        m_fLogoWait += ft;
        if (m_fLogoWait > 3.0f) {
            m_bLogoAnimating = 1;
            m_bLogoBackward = 1;
        }
    } else {
        m_fLogoFrame -= 10.0f * ft;
        if (m_fLogoFrame <= 0.0f)
            EndLogo();
    }
    // EndLogo has freed the logo pictures and InitIntro has set the next state, so nothing of the
    // logo may be drawn in this frame.
    if (m_nGameState != game_state::kLogo)
        return;
    // The cast drops the fraction, so 21.9 still shows frame 21; the clamp keeps the index inside
    // the 23 pictures.
    const int frame = std::clamp(static_cast<int>(m_fLogoFrame), 0, 22);
    BlitFullScreen(m_nLogoSurfID[frame]);
}

void GameEngine::EndLogo() {
    for (int& id : m_nLogoSurfID)
        FreePicture(id);
    if (m_bSoundOn)
        ReleaseSoundId(m_nLogoSoundID);
    if (!InitIntro())
        RequestExit("InitIntro failed");
}

int GameEngine::InitIntro() {
    m_fStoryScroll = 0.0f;
    m_nStoryPicture = 0;
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    m_nStoryBackSurfID = LoadPicture("intro_bg.jpg");
    if (m_nStoryBackSurfID < 0)
        return 0;
    for (int i = 0; i < 2; ++i) {
        int& id = m_nIntroStorySurfID[i];
        id = LoadPicture(Numbered("intro_story", i + 1, ".png"));
        // DrawStoryRows blits with the colour key on, so the text sheets need one; the
        // illustrations are blitted without.
        if (id < 0 || !gfx.UseColorKey(id, kTopLeftColor))
            return 0;
    }
    for (int i = 0; i < 12; ++i) {
        m_nIntroPicSurfID[i] = LoadPicture(Numbered("intro_pic", i + 1, ".jpg"));
        if (m_nIntroPicSurfID[i] < 0)
            return 0;
    }
    if (m_bSoundOn) {
        m_nStoryMusicID = LoadSoundFile("intro.wav");
        if (m_nStoryMusicID < 0)
            return 0;
    }
    m_nGameState = game_state::kIntro;
    return 1;
}

// Source and destination have the same width, and callers pass as many rows as the destination is
// high, so the text is not stretched.
int GameEngine::DrawStoryRows(int surfId, int firstRow, int lastRow, int windowLeft, int top,
                              int bottom) {
    const int width = m_pGraphicsEngine->GetSurfaceWidth(surfId);
    Rect source{0, firstRow, width, lastRow};
    Rect dest{windowLeft, top, windowLeft + width, bottom};
    return m_pGraphicsEngine->BlitToBack(surfId, &source, &dest, 1);
}

void GameEngine::InIntro() {
    if (!BlitFullScreen(m_nStoryBackSurfID))
        return;
    // Music is started only during the first picture. Without that condition it would start again
    // whenever it ran out, and the ending below, which waits for silence, could be held up.
    if (m_bSoundOn && m_nStoryPicture == 0 && !m_pSoundEngine->IsPlaying(m_nStoryMusicID))
        m_pSoundEngine->Play(m_nStoryMusicID, 0);

    // Each picture lasts 45 rows of scroll: at 100 the index is 2, and from 495 on it stays at 11,
    // the last one.
    m_nStoryPicture = std::min(static_cast<int>(m_fStoryScroll) / 45, 11);
    Rect picture{kPictureLeft, kPictureTop, kPictureRight, kPictureBottom};
    if (!BlitOrExit(m_nIntroPicSurfID[m_nStoryPicture], nullptr, &picture, 0))
        return;
    m_fStoryScroll += 6.36f * m_pFrameTimer->GetFrameTime();

    constexpr int left = 93;
    const int s = static_cast<int>(m_fStoryScroll);
    const int text1 = m_nIntroStorySurfID[0];
    const int text2 = m_nIntroStorySurfID[1];
    bool first = true, second = true;
    // Text enters at the bottom edge: at s = 40, rows 0 to 40 fill 425 to 465.
    if (s < 100) {
        first = DrawStoryRows(text1, 0, s, left, kWindowBottom - s, kWindowBottom);
    } else if (s <= 316) {
        first = DrawStoryRows(text1, s - 100, s, left, kWindowTop, kWindowBottom);
    } else if (s <= 417) {
        // Both sheets share the window while the first one, used up to row 317, leaves it. At s =
        // 400 its rows 300 to 317 fill 365 to 382, and rows 0 to 83 of the second fill 382 to 465.
        first = DrawStoryRows(text1, s - 100, 317, left, kWindowTop, 782 - s);
        if (first)
            second = DrawStoryRows(text2, 0, s - 317, left, 782 - s, kWindowBottom);
    } else if (s <= 630) {
        second = DrawStoryRows(text2, s - 417, s - 317, left, kWindowTop, kWindowBottom);
    } else if (s <= 731) {
        // The second sheet is used up to row 313: at s = 700, rows 283 to 313 fill 365 to 395 and
        // the rest of the window stays empty.
        second = DrawStoryRows(text2, s - 417, 313, left, kWindowTop, 1095 - s);
    } else if (s > 750 && (!m_bSoundOn || !m_pSoundEngine->IsPlaying(m_nStoryMusicID))) {
        // The return matters: EndIntro has freed the pictures, and the Escape test below would
        // otherwise end the intro a second time.
        EndIntro();
        return;
    }
    if (!first) {
        RequestExit(kBlitFailed);
        return;
    }
    if (!second) {
        RequestExit("BliToBack failed");
        return;
    }
    // This is also reached after the text has gone and the music still plays, so Escape can cut
    // that wait short.
    if (m_pInputEngine->IsKeyDown(kEscape))
        EndIntro();
}

// The intro's pictures and music are released before InitGame loads the shared ones.
void GameEngine::EndIntro() {
    FreePicture(m_nStoryBackSurfID);
    for (int& id : m_nIntroStorySurfID)
        FreePicture(id);
    for (int& id : m_nIntroPicSurfID)
        FreePicture(id);
    if (m_bSoundOn)
        ReleaseSoundId(m_nStoryMusicID);
    if (!InitGame())
        RequestExit("InitGame failed");
}

int GameEngine::InitOutro() {
    m_fStoryScroll = 0.0f;
    m_nStoryPicture = 0;
    m_nStoryBackSurfID = LoadPicture("intro_bg.jpg");
    if (m_nStoryBackSurfID < 0)
        return 0;
    m_nOutroStorySurfID = LoadPicture("outro_story.png");
    if (m_nOutroStorySurfID < 0 ||
        !m_pGraphicsEngine->UseColorKey(m_nOutroStorySurfID, kTopLeftColor))
        return 0;
    for (int i = 0; i < 5; ++i) {
        m_nOutroPicSurfID[i] = LoadPicture(Numbered("outro_pic", i + 1, ".jpg"));
        if (m_nOutroPicSurfID[i] < 0)
            return 0;
    }
    if (m_bSoundOn) {
        m_nStoryMusicID = LoadSoundFile("outro.wav");
        if (m_nStoryMusicID < 0)
            return 0;
    }
    m_nGameState = game_state::kOutro;
    return 1;
}

// It works like InIntro with a single text sheet, but has no Escape test, so it runs until the
// text has passed and the music has stopped.
void GameEngine::InOutro() {
    if (!BlitFullScreen(m_nStoryBackSurfID))
        return;
    if (m_bSoundOn && m_nStoryPicture == 0 && !m_pSoundEngine->IsPlaying(m_nStoryMusicID))
        m_pSoundEngine->Play(m_nStoryMusicID, 0);

    // The outro ends before its fifth picture would be passed; the index stays on the sheet.
    m_nStoryPicture = std::min(static_cast<int>(m_fStoryScroll) / 55, 4);
    Rect picture{kPictureLeft, kPictureTop, kPictureRight, kPictureBottom};
    if (!BlitOrExit(m_nOutroPicSurfID[m_nStoryPicture], nullptr, &picture, 0))
        return;
    m_fStoryScroll += 5.95f * m_pFrameTimer->GetFrameTime();

    constexpr int left = 73;
    const int s = static_cast<int>(m_fStoryScroll);
    const int text = m_nOutroStorySurfID;
    bool drawn = true;
    if (s < 100) {
        drawn = DrawStoryRows(text, 0, s, left, kWindowBottom - s, kWindowBottom);
    } else if (s <= 126) {
        drawn = DrawStoryRows(text, s - 100, s, left, kWindowTop, kWindowBottom);
    } else if (s <= 226) {
        // The sheet is used up to row 126: at s = 150, rows 50 to 126 fill 365 to 441.
        drawn = DrawStoryRows(text, s - 100, 126, left, kWindowTop, 591 - s);
    } else if (s > 250 && (!m_bSoundOn || !m_pSoundEngine->IsPlaying(m_nStoryMusicID))) {
        // From 227 to 250, and for as long as the music plays after that, only the background and
        // the last picture are shown.
        EndOutro();
        return;
    }
    if (!drawn)
        RequestExit(kBlitFailed);
}

void GameEngine::EndOutro() {
    FreePicture(m_nStoryBackSurfID);
    FreePicture(m_nOutroStorySurfID);
    for (int& id : m_nOutroPicSurfID)
        FreePicture(id);
    m_nEnteringLevelSurfID = LoadPicture("entering_level.png");
    if (m_nEnteringLevelSurfID < 0 ||
        !m_pGraphicsEngine->UseColorKey(m_nEnteringLevelSurfID, kTopLeftColor)) {
        RequestExit("Can't load 'entering_level.png'");
        return;
    }
    if (m_bSoundOn)
        ReleaseSoundId(m_nStoryMusicID);
    if (!InitMainMenu())
        RequestExit("InitMainMenu failed");
}

}  // namespace tavrel
