/*
 * Burns the player on contact and, once activated, plays a water animation that puts the fire out.
 * Activate clears active_ and sets extinguishing_, which moves Update from the flame branch to the
 * pouring one. Both branches share frames_ and rect_, so Activate resets the frames and resizes
 * the rectangle. When the last cycle ends, Update hides the object and leaves a low rectangle for
 * the embers.
 */
#include "objects/fire/Fire.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr int kFrames = 5;
constexpr int kFrameWidth = 34;
constexpr int kFlameHeight = 54;
constexpr int kWaterHeight = 76;
constexpr int kLastCycle = 3;  // the water pours four cycles
constexpr int kWaterTop = 98, kWaterBottom = 174;
constexpr int kEmberTop = 166, kEmberBottom = 177;

}  // namespace

Fire::Fire() {
    SetIdentity(kId);
    damage_ = 1.0f;
}

void Fire::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    Hazard::Release(gfx, sfx);
    if (gfx)
        gfx->FreeSurface(water_);
    // Released under the same soundEnabled_ condition as it was loaded in SetUp.
    if (sfx && soundEnabled_)
        sfx->ReleaseSound(afterfire_);
}

int Fire::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, "fire.bmp") || !LoadOwnSound(*this, sfx, 1, "fire.wav") ||
            !LoadOwnSound(*this, sfx, 2, "waterfall.wav")) {
            return 0;
        }
    }
    if (!KeyAfterRead(0, gfx))
        return 0;
    if (soundEnabled_ && sfx) {
        afterfire_ = sfx->LoadSound("afterfire.wav");
        if (afterfire_ == -1)
            return 0;
    }
    // Without graphics the set-up succeeds and water_ stays unloaded.
    if (!gfx)
        return 1;
    water_ = LoadKeyedPicture(*gfx, "waterfall.jpg");
    return water_ == -1 ? 0 : 1;
}

int Fire::Activate(Actor*) {
    // A fire already out or being put out ignores further activations, so the pouring cannot start
    // over.
    if (!active_)
        return 0;
    // The flame's animation may be at any frame; starting afresh makes the first water cycle a
    // whole one.
    frames_ = {};
    cycles_ = 0;
    extinguishing_ = 1;
    // 98 to 174 is 76 rows, the height of a water frame, so the water is not stretched vertically.
    rect_.top = kWaterTop;
    rect_.bottom = kWaterBottom;
    active_ = 0;
    return 0;
}

// Once per update of contact, whatever the frame time.
void Fire::Touch(Actor* other, FrameTimer* timer) {
    if (active_ && timer && other && other->GetType() == ActorType::Player)
        other->TakeDamage(damage_, this);
}

int Fire::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    if (active_) {
        LoopByDistance(sfx, *this, sound1_, false);
        frames_.Step(kFrames, 10.0f, ft);
        const int left = kFrameWidth * frames_.Frame(kFrames);
        source_ = {left, 0, left + kFrameWidth, kFlameHeight};
        return BlitKeyed(gfx, surface_, source_, rect_);
    }
    if (soundEnabled_) {
        if (sfx.IsPlaying(sound1_))
            sfx.Stop(sound1_);
        if (!sfx.IsPlaying(sound2_))
            sfx.Play(sound2_, 1);
    }
    if (!extinguishing_)
        return 1;
    // The count goes up only when the animation is back at its start: 1, 2 and 3 go on, and 4
    // exceeds kLastCycle and ends the pouring.
    if (frames_.Step(kFrames, 10.0f, ft) == PingPongFrames::Turn::AtStart &&
        ++cycles_ > kLastCycle) {
        extinguishing_ = 0;
        hidden_ = 1;
        if (soundEnabled_) {
            sfx.Stop(sound2_);
            sfx.Play(afterfire_, 0);
        }
        rect_.top = kEmberTop;
        rect_.bottom = kEmberBottom;
    }
    const int left = kFrameWidth * frames_.Frame(kFrames);
    source_ = {left, 0, left + kFrameWidth, kWaterHeight};
    return BlitKeyed(gfx, water_, source_, rect_);
}

// The pouring water is not in the record: a fire saved while it pours is saved
// out, hidden over its embers, so no water sound is left looping after a load.
int Fire::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (write && extinguishing_) {
        // The final state is put in place only for the write, then the live values return, even
        // after a failed write, so the pouring goes on undisturbed.
        const Rect now = rect_;
        const int hidden = hidden_;
        rect_.top = kEmberTop;
        rect_.bottom = kEmberBottom;
        hidden_ = 1;
        const int ok = Hazard::Serialize(file, write, gfx, sfx);
        rect_ = now;
        hidden_ = hidden;
        return ok;
    }
    if (!Hazard::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
