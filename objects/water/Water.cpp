/*
 * Runs a pool that deals heavy damage on touch and, once activated, empties into a lower basin.
 * While idle, Update draws one of three frames over rect_. Activate sets draining_ and a full
 * level; Update then lowers that level step by step and sizes the shrinking pool, the rising basin
 * water and the fall between them from it. At zero rect_ moves to the basin, so the idle drawing
 * goes on there. Serialize calls SetUp after a read to key the picture and load the waterfall.
 */
#include "objects/water/Water.h"

#include "actors/ActorType.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr Rect kBasin{119, 180, 255, 225};  // where the drained water stands
constexpr float kFullLevel = 25.0f;
constexpr float kDrown = 1000.0f;  // per second
constexpr int kFallFrames = 5;

}  // namespace

Water::Water() {
    SetIdentity(kId);
}

void Water::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    Actor::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(waterfall_);
}

int Water::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "water.bmp"))
            return 0;
        SetRect(102, 55, 221, 89);
        if (!LoadOwnSound(*this, sfx, 1, "water.wav") ||
            !LoadOwnSound(*this, sfx, 2, "waterfall.wav")) {
            return 0;
        }
    }
    if (!KeyAfterRead(0, gfx))
        return 0;
    // Without a graphics engine this succeeds but leaves waterfall_ unloaded, and Update returns 0
    // while it is -1.
    if (!gfx)
        return 1;
    waterfall_ = LoadKeyedPicture(*gfx, "waterfall.jpg");
    return waterfall_ == -1 ? 0 : 1;
}

int Water::Activate(Actor*) {
    draining_ = 1;
    waterLevel_ = kFullLevel;
    sound2Request_ = 1;
    return 0;
}

void Water::Touch(Actor* other, FrameTimer* timer) {
    if (other && timer && other->GetType() == ActorType::Player)
        other->TakeDamage(kDrown * timer->GetFrameTime(), this);
}

int Water::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1 || waterfall_ == -1)
        return 0;
    const int w = gfx.GetSurfaceWidth(surface_) / 3;
    const int h = gfx.GetSurfaceHeight(surface_);
    const float ft = timer.GetFrameTime();
    if (soundEnabled_) {
        LoopAtListenerVolume(sfx, sound1_, false);
        PlayRequestAtFullVolume(sfx, *this, sound2_, sound2Request_);
    }
    if (RunClock(frameClock_, 10.0f, ft, 3.0f) && ++frame_ > 2)
        frame_ = 0;
    const int f = ClampFrame(frame_, 3);
    const Rect src{f * w, 0, f * w + w, h};
    if (!draining_)
        return BlitKeyed(gfx, surface_, src, rect_);

    // The loop call above also runs on draining frames, so this stop has to come after it to
    // silence the pool.
    if (soundEnabled_ && sfx.IsPlaying(sound1_))
        sfx.Stop(sound1_);
    if (RunClock(drainClock_, 27.0f, ft, 1.0f))
        waterLevel_ -= 1.0f;
    if (waterLevel_ <= 0.0f) {
        draining_ = 0;
        SetRect(kBasin.left, kBasin.top, kBasin.right, kBasin.bottom);
        return 1;
    }
    // At level 10 the pool is 10 pixels deep above rect_'s bottom and rise is 20, so the basin
    // water spans y 200 to 225 and the fall ends at 196.
    const int depth = static_cast<int>(waterLevel_);
    const int rise = static_cast<int>(2.0f * waterLevel_);
    if (!BlitKeyed(gfx, surface_, src,
                   {rect_.left, rect_.bottom - depth, rect_.right, rect_.bottom}))
        return 0;
    // The basin's rectangle stays empty, and nothing shows, until the level is below 22.5.
    if (!BlitKeyed(gfx, surface_, src,
                   {kBasin.left, kBasin.top + rise, kBasin.right, kBasin.bottom}))
        return 0;
    // The frames run 0 1 2 3 4 3 2 1 0 1: each turn steps straight to the neighbour, so an end
    // frame is not shown twice running.
    if (RunClock(fallClock_, 10.0f, ft, 3.0f)) {
        if (!fallBackwards_ && ++fallFrame_ > kFallFrames - 1) {
            fallFrame_ = kFallFrames - 2;
            fallBackwards_ = 1;
        } else if (fallBackwards_ && --fallFrame_ < 0) {
            fallFrame_ = 1;
            fallBackwards_ = 0;
        }
    }
    const int k = ClampFrame(fallFrame_, kFallFrames);
    return BlitKeyed(gfx, waterfall_, {34 * k, 0, 34 * k + 34, 76}, {170, 89, 204, 176 + rise});
}

// Nothing of the drain is in the record: a pool saved while it drains is
// saved drained, else it would reload full where he could already pass.
int Water::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (write && draining_) {
        // rect_ is swapped for the write only; the live pool must keep its place to finish
        // draining.
        const Rect now = rect_;
        rect_ = kBasin;
        const int ok = Actor::Serialize(file, write, gfx, sfx);
        rect_ = now;
        return ok;
    }
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
