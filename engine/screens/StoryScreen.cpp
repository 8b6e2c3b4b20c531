/*
 * Plays the intro and the outro, each a row of pictures above a text that scrolls up through a
 * small window while music plays. The Init methods load everything and then set the state; the Run
 * methods advance scroll_ by the frame time and derive both the picture and the visible text rows
 * from it. When the text has passed and the music is over, EndIntro goes on to InitGame and
 * EndOutro to the main menu. Both stories use the same background, music and scroll fields, so one
 * has to be over before the other is loaded.
 */
#include "engine/screens/StoryScreen.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr int kEscape = 1;
// Pictures are shown stretched into this rectangle; the text scrolls up through a 100-row window.
constexpr int kPictureLeft = 88, kPictureTop = 76, kPictureRight = 552, kPictureBottom = 328;
constexpr int kWindowTop = 365, kWindowBottom = 465;

// Numbered("intro_pic", 3, ".jpg") gives "intro_pic3.jpg"; callers pass i + 1 because the files
// count from 1.
std::string Numbered(const char* stem, int n, const char* extension) {
    return stem + std::to_string(n) + extension;
}

}  // namespace

StoryScreen::StoryScreen(ScreenKit& kit) : kit_(kit) {
    introPictures_.fill(-1);
}

// A failed load returns 0 before the state changes. picture_ has to start at 0, since RunIntro
// starts the music only during the first picture.
int StoryScreen::InitIntro() {
    scroll_ = 0.0f;
    picture_ = 0;
    GraphicsEngine& gfx = kit_.Gfx();
    back_ = kit_.LoadPicture("intro_bg.jpg");
    if (back_ < 0)
        return 0;
    for (int i = 0; i < 2; ++i) {
        int& id = introText_[i];
        id = kit_.LoadPicture(Numbered("intro_story", i + 1, ".png"));
        if (id < 0 || !gfx.UseColorKey(id, kTopLeftColor))
            return 0;
    }
    for (int i = 0; i < 12; ++i) {
        introPictures_[i] = kit_.LoadPicture(Numbered("intro_pic", i + 1, ".jpg"));
        if (introPictures_[i] < 0)
            return 0;
    }
    if (kit_.IsSoundOn()) {
        music_ = kit_.LoadSound("intro.wav");
        if (music_ < 0)
            return 0;
    }
    kit_.SetState(game_state::kIntro);
    return 1;
}

// The rows keep their height only if the caller passes as many source rows as there are between
// top and bottom.
int StoryScreen::DrawRows(int surfId, int firstRow, int lastRow, int windowLeft, int top,
                          int bottom) {
    const int width = kit_.Gfx().GetSurfaceWidth(surfId);
    Rect source{0, firstRow, width, lastRow};
    Rect dest{windowLeft, top, windowLeft + width, bottom};
    return kit_.Gfx().BlitToBack(surfId, &source, &dest, 1);
}

void StoryScreen::RunIntro() {
    if (!kit_.BlitFullScreen(back_))
        return;
    const int soundOn = kit_.IsSoundOn();
    // picture_ still has the previous frame's value here. Past the first picture the music is not
    // started again, so its end can be seen below as the end of the intro.
    if (soundOn && picture_ == 0 && !kit_.Sound().IsPlaying(music_))
        kit_.Sound().Play(music_, 0);

    // Each picture lasts 45 rows of scrolling: 100 rows give index 2, and from 495 on the twelfth
    // picture stays.
    picture_ = std::min(static_cast<int>(scroll_) / 45, 11);
    Rect picture{kPictureLeft, kPictureTop, kPictureRight, kPictureBottom};
    if (!kit_.BlitOrExit(introPictures_[picture_], nullptr, &picture, 0))
        return;
    scroll_ += 6.36f * kit_.Timer().GetFrameTime();

    constexpr int left = 93;
    const int s = static_cast<int>(scroll_);
    const int text1 = introText_[0];
    const int text2 = introText_[1];
    bool first = true, second = true;
    if (s < 100) {
        // The text comes in from below: at s = 40, rows 0 to 40 go to 425 to 465.
        first = DrawRows(text1, 0, s, left, kWindowBottom - s, kWindowBottom);
    } else if (s <= 316) {
        first = DrawRows(text1, s - 100, s, left, kWindowTop, kWindowBottom);
    } else if (s <= 417) {
        // The end of the first text and the start of the second meet at 782 - s. At s = 350, rows
        // 250 to 317 of the first go to 365 to 432, and rows 0 to 33 of the second to 432 to 465.
        first = DrawRows(text1, s - 100, 317, left, kWindowTop, 782 - s);
        if (first)
            second = DrawRows(text2, 0, s - 317, left, 782 - s, kWindowBottom);
    } else if (s <= 630) {
        second = DrawRows(text2, s - 417, s - 317, left, kWindowTop, kWindowBottom);
    } else if (s <= 731) {
        // The last rows leave at the top: at s = 700, rows 283 to 313 go to 365 to 395.
        second = DrawRows(text2, s - 417, 313, left, kWindowTop, 1095 - s);
    } else if (s > 750 && (!soundOn || !kit_.Sound().IsPlaying(music_))) {
        // Up to 750 the window stays empty for a moment; after that the intro lasts as long as the
        // music, or ends at once with the sound off.
        EndIntro();
        return;
    }
    if (!first) {
        kit_.host.RequestExit(ScreenKit::kBlitFailed);
        return;
    }
    if (!second) {
        kit_.host.RequestExit("BliToBack failed");
        return;
    }
    // Asked after the drawing, because EndIntro gives back the pictures used above.
    if (kit_.Input().IsKeyDown(kEscape))
        EndIntro();
}

void StoryScreen::EndIntro() {
    kit_.FreePicture(back_);
    for (int& id : introText_)
        kit_.FreePicture(id);
    for (int& id : introPictures_)
        kit_.FreePicture(id);
    if (kit_.IsSoundOn())
        kit_.ReleaseSound(music_);
    if (!kit_.host.InitGame())
        kit_.host.RequestExit("InitGame failed");
}

int StoryScreen::InitOutro() {
    scroll_ = 0.0f;
    picture_ = 0;
    back_ = kit_.LoadPicture("intro_bg.jpg");
    if (back_ < 0)
        return 0;
    outroText_ = kit_.LoadPicture("outro_story.png");
    if (outroText_ < 0 || !kit_.Gfx().UseColorKey(outroText_, kTopLeftColor))
        return 0;
    for (int i = 0; i < 5; ++i) {
        outroPictures_[i] = kit_.LoadPicture(Numbered("outro_pic", i + 1, ".jpg"));
        if (outroPictures_[i] < 0)
            return 0;
    }
    if (kit_.IsSoundOn()) {
        music_ = kit_.LoadSound("outro.wav");
        if (music_ < 0)
            return 0;
    }
    kit_.SetState(game_state::kOutro);
    return 1;
}

void StoryScreen::RunOutro() {
    if (!kit_.BlitFullScreen(back_))
        return;
    const int soundOn = kit_.IsSoundOn();
    if (soundOn && picture_ == 0 && !kit_.Sound().IsPlaying(music_))
        kit_.Sound().Play(music_, 0);

    // The outro ends before its fifth picture would be passed; the index stays on the sheet.
    picture_ = std::min(static_cast<int>(scroll_) / 55, 4);
    Rect picture{kPictureLeft, kPictureTop, kPictureRight, kPictureBottom};
    if (!kit_.BlitOrExit(outroPictures_[picture_], nullptr, &picture, 0))
        return;
    // The frame time keeps the scrolling speed independent of the frame rate.
    scroll_ += 5.95f * kit_.Timer().GetFrameTime();

    constexpr int left = 73;
    const int s = static_cast<int>(scroll_);
    const int text = outroText_;
    bool drawn = true;
    if (s < 100) {
        drawn = DrawRows(text, 0, s, left, kWindowBottom - s, kWindowBottom);
    } else if (s <= 126) {
        drawn = DrawRows(text, s - 100, s, left, kWindowTop, kWindowBottom);
    } else if (s <= 226) {
        // The single text ends at row 126: at s = 200, rows 100 to 126 go to 365 to 391.
        drawn = DrawRows(text, s - 100, 126, left, kWindowTop, 591 - s);
    } else if (s > 250 && (!soundOn || !kit_.Sound().IsPlaying(music_))) {
        EndOutro();
        return;
    }
    if (!drawn)
        kit_.host.RequestExit(ScreenKit::kBlitFailed);
}

void StoryScreen::EndOutro() {
    kit_.FreePicture(back_);
    kit_.FreePicture(outroText_);
    for (int& id : outroPictures_)
        kit_.FreePicture(id);
    if (!kit_.host.ReloadEnteringLevelPicture()) {
        kit_.host.RequestExit("Can't load 'entering_level.png'");
        return;
    }
    if (kit_.IsSoundOn())
        kit_.ReleaseSound(music_);
    // Comes last, once the outro's pictures and music are given back, because it sets the next
    // state itself.
    if (!kit_.screens.mainMenu.Init())
        kit_.host.RequestExit("InitMainMenu failed");
}

}  // namespace tavrel
