/*
 * Plays a run of pictures forwards, holds the last one, plays them back and then starts the intro.
 * The flags animating_ and backward_ together name the four phases: a wait of 0.2 seconds, the way
 * up, a hold of 3 seconds and the way back, after which End frees the pictures.
 */
#include "engine/screens/LogoScreen.h"

#include <algorithm>
#include <string>

#include "engine/GameState.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/FrameTimer.h"

namespace tavrel {

LogoScreen::LogoScreen(ScreenKit& kit) : kit_(kit) {
    pictures_.fill(-1);
}

int LogoScreen::Init() {
    frame_ = 0.0f;
    wait_ = 0.0f;
    backward_ = 1;
    animating_ = 0;
    for (int i = 0; i < 23; ++i) {
        pictures_[i] = kit_.LoadPicture("vumo_logo" + std::to_string(i + 1) + ".jpg");
        if (pictures_[i] < 0)
            return 0;
    }
    if (kit_.IsSoundOn()) {
        sound_ = kit_.LoadSound("vumo_logo.wav");
        if (sound_ < 0)
            return 0;
    }
    kit_.SetState(game_state::kLogo);
    return 1;
}

void LogoScreen::Run() {
    const float ft = kit_.Timer().GetFrameTime();
    if (!animating_ && backward_) {
        wait_ += ft;
        if (wait_ > 0.2f) {
            animating_ = 1;
            backward_ = 0;
            // The same timer measures the later hold, so it has to start again from 0.
            wait_ = 0.0f;
            kit_.PlaySoundOnce(sound_);
        }
    } else if (animating_ && !backward_) {
        // Scaled by the frame time: 22 steps at ten a second take 2.2 seconds at any frame rate.
        frame_ += 10.0f * ft;
        if (frame_ > 22.0f) {
            frame_ = 22.0f;
            animating_ = 0;
        }
    } else if (!animating_) {
        wait_ += ft;
        if (wait_ > 3.0f) {
            animating_ = 1;
            backward_ = 1;
        }
    } else {
        frame_ -= 10.0f * ft;
        if (frame_ <= 0.0f)
            End();
    }
    if (kit_.State() != game_state::kLogo)
        return;
    const int frame = std::clamp(static_cast<int>(frame_), 0, 22);
    kit_.BlitFullScreen(pictures_[frame]);
}

void LogoScreen::End() {
    for (int& id : pictures_)
        kit_.FreePicture(id);
    if (kit_.IsSoundOn())
        kit_.ReleaseSound(sound_);
    if (!kit_.screens.story.InitIntro())
        kit_.host.RequestExit("InitIntro failed");
}

}  // namespace tavrel
