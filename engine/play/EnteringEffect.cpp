// The teleport effect a level start plays over the hero: a delay, the start
// sound, then the sheet's frames forward and back.
#include "engine/GameEngine.h"
#include "engine/play/PlayFrame.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kEnteringFps = 13.0f;
constexpr float kEnteringTurn = 17.0f;
constexpr float kEnteringReverseStart = 16.0f;

}  // namespace

// Runs one frame of the effect from the state kept in play_: first the delay, then the frames
// upward, then back down. Returns 0 only when the blit fails, which ends the frame in Draw.
int PlayFrame::DrawEnteringEffect() {
    const float ft = ft_;
    if (play_.enteringDelay > 0.0f) {
        play_.enteringDelay -= ft;
        // The delay crosses zero just once, so the sound plays once.
        if (play_.enteringDelay <= 0.0f && engine_.IsSoundOn())
            sfx_.Play(engine_.shared_.teleportSound, 0);
    } else if (!play_.enteringReverse) {
        play_.enteringFrame += kEnteringFps * ft;
        if (play_.enteringFrame > kEnteringTurn) {
            play_.enteringFrame = kEnteringReverseStart;
            play_.enteringReverse = 1;
        }
    } else {
        play_.enteringFrame -= kEnteringFps * ft;
        if (play_.enteringFrame < 0.0f) {
            // Clamped so the cast below still yields cell 0 for this last draw; from the next
            // frame on the hero is drawn and can move again.
            play_.enteringFrame = 0.0f;
            play_.entering = 0;
        }
    }
    const int f = static_cast<int>(play_.enteringFrame);
    // Six cells to a row: frame 16 is row 2, column 4, so its source starts at (200, 90).
    const int row = f / 6, column = f - 6 * row;
    const Rect source = {column * 50, row * 45, column * 50 + 50, row * 45 + 45};
    const Rect r = hero_.GetRect();
    const Rect destination = {r.left - 14, r.top - 5, r.left + 31, r.top + 35};
    if (!engine_.media_.BlitOrExit(engine_.shared_.enteringLevel, &source, &destination, 1))
        return 0;
    return 1;
}

}  // namespace tavrel
