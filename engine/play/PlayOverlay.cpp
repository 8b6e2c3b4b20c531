// The banner and the status bar over the playing states.
#include "engine/play/PlayOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/GameEngine.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

// Advances the banner's timer and draws it centred. A failed backing blit returns 0, while failed
// text only requests the exit and still returns 1.
int PlayOverlay::DrawBanner() {
    GameEngine& engine = engine_;
    GameEngine::Banner& banner = engine.banner_;
    const auto& shared = engine.shared_;
    // The timer is exactly zero only before a banner's first step, so the sound belongs to its
    // first frame; with sound off, soundPending stays set.
    if (engine.services_.IsSoundOn() && banner.timer == 0.0f && banner.soundPending) {
        engine.services_.GetSoundEngine()->Play(shared.pickItemSound, 0);
        banner.soundPending = 0;
    }
    banner.timer += engine.services_.GetFrameTimer()->GetFrameTime();
    if (banner.timer > 5.0f) {
        // Back to zero so the next banner starts afresh; this one is still drawn a last time
        // below.
        banner.timer = 0.0f;
        banner.visible = 0;
    }
    GraphicsEngine& gfx = *engine.services_.GetGraphicsEngine();
    const int w = gfx.GetSurfaceWidth(shared.itemPickedBack);
    const int h = gfx.GetSurfaceHeight(shared.itemPickedBack);
    Rect dest{(640 - w) / 2, 40, (640 - w) / 2 + w, 40 + h};
    if (!engine.media_.BlitOrExit(shared.itemPickedBack, nullptr, &dest, 0))
        return 0;
    const ColorRef colour = gfx.GetTextColor();
    gfx.SetTextColor(Rgb(255, 0, 0));
    Size size;
    gfx.GetTextExtent(&size, banner.text);
    if (!gfx.DrawText(banner.text, (640 - size.cx) / 2, 47, -1))
        engine.RequestExit("DrawText failed");
    // The text colour is shared drawing state, so the caller's colour is put back.
    gfx.SetTextColor(colour);
    return 1;
}

int PlayOverlay::DrawStatusBar(float energy) {
    GameEngine& engine = engine_;
    const auto& shared = engine.shared_;
    const LoadedLevel& level = engine.level_;
    GraphicsEngine& gfx = *engine.services_.GetGraphicsEngine();
    Rect title{0, 0, 640, 38};
    if (!engine.media_.BlitOrExit(shared.title, nullptr, &title, 0))
        return 0;
    // Always two digits: level 7 shows 0 and 7, the latter cut from x 105 to 120. The digit cells
    // end at x 150, where the faces begin, so the number must stay within 0 to 99.
    const int digits[2] = {level.number / 10, level.number % 10};
    for (int i = 0; i < 2; ++i) {
        const int d = digits[i];
        Rect source{15 * d, 0, 15 * d + 15, 20};
        Rect dest{190 + 20 * i, 12, 205 + 20 * i, 32};
        if (!engine.media_.BlitOrExit(shared.titleElements, &source, &dest, 1))
            return 0;
    }
    // A restored or developer-set energy can be far above 100: pips past the
    // screen's edge draw nothing, so they are not walked (and the float stays
    // in range for the conversion).
    const float shown = std::isnan(energy) ? 0.0f : std::clamp(energy, -1000.0f, 10000.0f);
    // One pip for each full ten: 57 gives 5. Anything between -10 and 10 truncates to 0 and is
    // raised to one pip, while -10 and below give none.
    int pips = static_cast<int>(shown) / 10;
    if (pips < 1)
        pips += 1;
    constexpr int kPipsOnScreen = (640 - 420) / 10;
    for (int i = 0; i < pips && i < kPipsOnScreen; ++i) {
        Rect source{250, 0, 260, 14};
        Rect dest{420 + 10 * i, 14, 430 + 10 * i, 28};
        if (!engine.media_.BlitOrExit(shared.titleElements, &source, &dest, 1))
            return 0;
    }
    // Tests the raw energy, so a NaN compares false and takes the second face. Drawn after the
    // pips, it lies over those that reach x 546.
    Rect face = energy >= 50.0f ? Rect{150, 0, 200, 32} : Rect{200, 0, 250, 32};
    Rect faceDest{546, 4, 596, 36};
    if (!gfx.BlitToBack(shared.titleElements, &face, &faceDest, 1)) {
        engine.RequestExit("BlitToBlack failed");
        return 0;
    }
    return 1;
}

}  // namespace tavrel
