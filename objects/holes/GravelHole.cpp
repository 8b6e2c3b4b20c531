/*
 * Fills a floor hole with gravel in three timed steps kept in phase_ and clock_. Activate just
 * starts phase 1; Update then walks through phases 2 and 3 and back to 0, drawing the gravel
 * sprites over the hole that Hole::Update has drawn first. closed_ changes when the block lands,
 * so until then the hole stays deadly to the touch. SetUp serves both a new hole and one that
 * Serialize has read back.
 */
#include "objects/holes/GravelHole.h"

#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr Rect kHeapSource{0, 0, 51, 35};
constexpr Rect kHeap{527, 123, 578, 158};
constexpr Rect kLedgeSource{51, 30, 82, 37};
constexpr Rect kBlockSource{51, 0, 82, 30};
constexpr int kLedgeLeft = 527, kLedgeTop = 159, kLedgeRight = 578, kLedgeBottom = 174;

}  // namespace

GravelHole::GravelHole() {
    SetIdentity(kId);
}

void GravelHole::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    Hole::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(gravel_);
}

int GravelHole::Activate(Actor*) {
    phase_ = 1;
    return 0;
}

int GravelHole::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "hole.png"))
            return 0;
        SetRect(527, 225, 578, 242);
        if (!KeyAfterRead(0, gfx, kWhite) || !LoadOwnSound(*this, sfx, 1, "gravelfall.wav"))
            return 0;
    }
    // On a reload Hole::Serialize has already keyed the hole's own picture, so just the gravel
    // picture is left to load. Without a graphics engine the set-up still succeeds and gravel_
    // keeps its value.
    if (!gfx)
        return 1;
    gravel_ = LoadKeyedPicture(*gfx, "l5_specgravel.bmp");
    return gravel_ == -1 ? 0 : 1;
}

int GravelHole::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!Hole::Update(gfx, sfx, timer))
        return 0;
    const float ft = timer.GetFrameTime();
    switch (phase_) {
        case 0:
            // The heap is gone for good once its gravel lies in the hole.
            if (!closed_ && !BlitKeyed(gfx, gravel_, kHeapSource, kHeap))
                return 0;
            return BlitKeyed(gfx, gravel_, kLedgeSource,
                             {kLedgeLeft, kLedgeTop, kLedgeRight, kLedgeBottom});
        case 1: {
            if (!BlitKeyed(gfx, gravel_, kHeapSource, kHeap))
                return 0;
            clock_ += 50.0f * ft;
            // The ledge shrinks from the right by 50 pixels a second: at clock 20.6 right is 558.
            // At clock 51 it would be 527, so it is held at 528, one pixel wide, and the block
            // starts to fall.
            int right = kLedgeRight - static_cast<int>(clock_);
            if (right < kLedgeLeft + 1) {
                right = kLedgeLeft + 1;
                phase_ = 2;
                clock_ = 0.0f;
            }
            return BlitKeyed(gfx, gravel_, kLedgeSource,
                             {kLedgeLeft, kLedgeTop, right, kLedgeBottom});
        }
        case 2: {
            clock_ += 40.0f * ft;
            int top = 123 + static_cast<int>(clock_);
            if (top > 212) {
                top = 212;
                phase_ = 3;
                clock_ = 0.0f;
                // Hole::Update has already drawn the open half in this frame, so the closed half
                // shows from the next one. The fall takes about 2.25 seconds: at clock 90 top
                // would be 213, past its limit.
                closed_ = 1;
                if (soundEnabled_)
                    sfx.Play(sound1_, 0);
            }
            return BlitKeyed(gfx, gravel_, kBlockSource, {537, top, 568, top + 30});
        }
        case 3: {
            clock_ += 50.0f * ft;
            int right = kLedgeLeft + static_cast<int>(clock_);
            if (right > kLedgeRight) {
                right = kLedgeRight;
                phase_ = 0;
                clock_ = 0.0f;
            }
            return BlitKeyed(gfx, gravel_, kLedgeSource,
                             {kLedgeLeft, kLedgeTop, right, kLedgeBottom});
        }
        default:
            return 1;
    }
}

int GravelHole::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Hole::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
