/*
 * Runs the two closing screens, level completed and game over, which share one picture slot, one
 * sound and one timer. Load sets the timer to zero, which means not drawn yet; the first Run draws
 * and flips once, and later ones only add frame time. Past three seconds the screen frees its
 * media and moves on to the next level, the outro or the restart menu.
 */
#include "engine/screens/EndScreen.h"

#include "engine/GameState.h"
#include "engine/LoadedLevel.h"
#include "engine/screens/ScreenKit.h"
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

// With sound off no sound is loaded and the screen works silently; with sound on, a failed load
// fails the whole screen.
int EndScreen::Load(std::string_view picture, std::string_view sound, int playNow) {
    kit_.general = kit_.LoadPicture(picture);
    if (kit_.general < 0 || !kit_.Gfx().UseColorKey(kit_.general, kTopLeftColor))
        return 0;
    if (kit_.IsSoundOn()) {
        // Frees the sound of an earlier closing screen before its id is overwritten.
        kit_.ReleaseSound(sound_);
        sound_ = kit_.LoadSound(sound);
        if (sound_ < 0)
            return 0;
        if (playNow && !kit_.Sound().IsPlaying(sound_))
            kit_.Sound().Play(sound_, 0);
    }
    timer_ = 0.0f;
    return 1;
}

// Over what the back buffer holds, and shown once.
void EndScreen::Draw(int playSound) {
    if (kit_.general == -1) {
        kit_.host.RequestExit("GeneralSurfID is -1");
        return;
    }
    GraphicsEngine& gfx = kit_.Gfx();
    const int w = gfx.GetSurfaceWidth(kit_.general);
    const int h = gfx.GetSurfaceHeight(kit_.general);
    // Centred in the 442 rows below the top 38: a picture 242 high starts at 138.
    const int x = (640 - w) / 2, y = (442 - h) / 2 + 38;
    Rect dest{x, y, x + w, y + h};
    if (!kit_.BlitOrExit(kit_.general, nullptr, &dest, 1))
        return;
    if (playSound && kit_.IsSoundOn() && !kit_.Sound().IsPlaying(sound_))
        kit_.Sound().Play(sound_, 0);
    gfx.Flip();
    // Any value above zero marks the picture as drawn. The early returns leave zero, so the next
    // frame tries again.
    timer_ = 0.001f;
}

void EndScreen::Release() {
    kit_.FreePicture(kit_.general);
    kit_.ReleaseSound(sound_);
}

int EndScreen::InitLevelCompleted() {
    if (!Load("congratulations.bmp", "congratulations.wav", 1))
        return 0;
    kit_.SetState(gs::kLevelCompleted);
    return 1;
}

int EndScreen::InitGameOver() {
    if (!Load("gameover.bmp", "gameover.wav", 0))
        return 0;
    kit_.SetState(gs::kGameOver);
    return 1;
}

void EndScreen::RunLevelCompleted() {
    if (timer_ == 0.0f) {
        // No sound is asked for here because Load has already started it; game over starts its own
        // with the picture.
        Draw(0);
        return;
    }
    timer_ += kit_.Timer().GetFrameTime();
    if (timer_ <= kScreenSeconds)
        return;
    // Must come before the outro starts, since the kit's picture slot is shared.
    Release();
    if (kit_.host.Level().number >= kLastLevel) {
        // There is no level after the last: the game ends with the outro,
        // which returns to the main menu.
        kit_.host.StopPartSounds();
        kit_.host.UnloadLevel();
        if (!kit_.screens.story.InitOutro())
            kit_.host.RequestExit("InitOutro failed");
        return;
    }
    kit_.host.EnterLevel(kit_.host.Level().number + 1);
}

void EndScreen::RunGameOver() {
    if (timer_ == 0.0f) {
        Draw(1);
        return;
    }
    timer_ += kit_.Timer().GetFrameTime();
    if (timer_ <= kScreenSeconds)
        return;
    Release();
    if (!kit_.screens.restartMenu.Init())
        kit_.host.RequestExit("InitRestartLevelMenu failed");
}

}  // namespace tavrel
