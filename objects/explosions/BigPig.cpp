/*
 * Drops a box from above and sets off the explosion when it lands. SetUp must have loaded the
 * pictures and the sound first. Activate arms the fall, Update moves the box after the base class
 * update, and the landing starts the blast and clears active_, which also ends the drawing of the
 * box.
 */
#include "objects/explosions/BigPig.h"

#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kDropEnd = 36.0f;  // the box lands on the pig

}  // namespace

BigPig::BigPig() {
    SetIdentity(kId);
    MakeBigPig();
}

void BigPig::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    ToggleActor::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(box_);
}

int BigPig::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "bigpig.png"))
            return 0;
        SetRect(546, 259, 604, 310);
        if (!LoadOwnSound(*this, sfx, 1, "explosion1.wav") || !KeyAfterRead(0, gfx) ||
            !LoadExplosionSheet(gfx)) {
            return 0;
        }
    }
    // A read has keyed the picture and loaded the sheet already.
    if (!gfx)
        return 1;
    box_ = LoadKeyedPicture(*gfx, "l16_TNTBox.png");
    return box_ == -1 ? 0 : 1;
}

int BigPig::Activate(Actor*) {
    falling_ = 1;
    // Back at the top, so an activation in mid-fall starts the fall over.
    drop_ = 0.0f;
    return 0;
}

int BigPig::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!ToggleActor::Update(gfx, sfx, timer))
        return 0;
    if (falling_) {
        // At 50 pixels a second the 36 pixels take 0.72 seconds at any frame rate.
        drop_ += 50.0f * timer.GetFrameTime();
        if (drop_ > kDropEnd) {
            drop_ = kDropEnd;
            falling_ = 0;
            active_ = 0;
            StartExplosion();
            if (soundEnabled_) {
                sfx.SetVolume(sound1_, 0);
                sfx.Play(sound1_, 0);
            }
        }
    }
    if (!active_)
        return 1;
    // The fraction is cut off: a drop of 12.7 draws the box from 217 to 235.
    const int d = static_cast<int>(drop_);
    return BlitWholeKeyed(gfx, box_, {556, 205 + d, 588, 223 + d});
}

int BigPig::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
