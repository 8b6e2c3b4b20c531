/*
 * Cycles a mine through sinking, resting and exploding, steered by armed_, pausing_ and
 * exploding_. Update lowers an armed mine to its lower limit and starts a rest there; Rest counts
 * that pause, may call Explode, and arms the mine again at its end. Touch can also explode it and
 * starts a rest of its own, since only Rest sets armed_ back. When the explosion runs out, Update
 * puts the mine back at the upper limit.
 */
#include "objects/traps/MovingMine.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr const char* kExtraSound = "car_repair.wav";
constexpr float kExplodesAfter = 2.0f;  // seconds into a rest, while armed
constexpr float kBlastTime = 2.0f;      // explosion clock: the first 0.2 s
constexpr int kBlastReach = 35;
constexpr int kMine = 22;

}  // namespace

MovingMine::MovingMine() {
    SetIdentity(kId);
    motionAxis_ = 2;
    direction_ = 1;
}

void MovingMine::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    if (gfx)
        gfx->FreeSurface(explosionSurface_);
    // The extra sound is loaded only with sound enabled, so it is released under the same
    // condition.
    if (sfx && soundEnabled_)
        sfx->ReleaseSound(extraSound_);
}

int MovingMine::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, armed_) ||
        !IoInt32(file, write, exploding_) || !IoFloat(file, write, explosion_.clock)) {
        return 0;
    }
    if (write)
        return 1;
    // A read without a graphics or sound engine still succeeds and skips what that engine would
    // load.
    if (gfx) {
        if (!KeyAfterRead(write, gfx))
            return 0;
        if ((explosionSurface_ = LoadKeyedPicture(*gfx, ExplosionSheet::kPicture)) == -1)
            return 0;
    }
    if (soundEnabled_ && sfx && (extraSound_ = sfx->LoadSound(kExtraSound)) == -1)
        return 0;
    return 1;
}

void MovingMine::Explode() {
    armed_ = 0;
    exploding_ = 1;
    explosion_.Start();
    sound2Request_ = 1;
}

// Both limits are looked at every frame: a rest of 2 s or less ends before the
// mine blows up, and one long frame can cross both, blowing it up and
// re-arming it at once.
void MovingMine::Rest(float ft) {
    pauseTimer_ += ft;
    if (armed_ && pauseTimer_ > kExplodesAfter)
        Explode();
    if (pauseTimer_ > pauseDuration_) {
        pausing_ = 0;
        armed_ = 1;
        sound1Request_ = 1;
    }
}

int MovingMine::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotFromStart);
    PlayRequestedByDistance(sfx, *this, sound2_, sound2Request_, kOneShotFromStart);
    PlayRequestedByDistance(sfx, *this, extraSound_, extraSoundRequest_, kOneShotFromStart);
    width_ = rect_.right - rect_.left;
    height_ = rect_.bottom - rect_.top;
    // Rest runs before the armed test, so a mine that blows up in this frame is no longer drawn as
    // whole.
    if (pausing_)
        Rest(ft);
    if (armed_) {
        if (!pausing_) {
            y_ += speed_ * ft;
            // The stop is a top position: with a limit of 200 and a height of 22 the mine halts at
            // 178, its bottom on the limit.
            const float bottom = static_cast<float>(rangeMax_ - height_);
            if (y_ >= bottom) {
                y_ = bottom;
                pausing_ = 1;
                pauseTimer_ = 0.0f;
                extraSoundRequest_ = 1;
            }
        }
        rect_.top = static_cast<int>(y_);
        rect_.bottom = rect_.top + height_;
        if (!BlitKeyed(gfx, surface_, {0, 17, kMine, 39}, rect_))
            return 0;
    }
    if (exploding_) {
        if (explosion_.Advance(ft)) {
            // The blast is 34 pixels square, 6 more than the 22-pixel mine on each side.
            const Rect blast{rect_.left - 6, rect_.top - 6, rect_.left + 28, rect_.top + 28};
            if (!explosion_.Draw(gfx, explosionSurface_, blast))
                return 0;
        } else {
            // Back at the top of the chain.
            exploding_ = 0;
            y_ = static_cast<float>(rangeMin_);
            rect_.top = rangeMin_;
            rect_.bottom = rangeMin_ + kMine;
        }
    }
    // The top 17 rows of the picture stay at the upper limit in every state, so they are drawn
    // last and apart from the moving part.
    return BlitKeyed(gfx, surface_, {0, 0, kMine, 17},
                     {rect_.left, rangeMin_, rect_.left + kMine, rangeMin_ + 17});
}

void MovingMine::Touch(Actor* other, FrameTimer* timer) {
    if (!other)
        return;
    if (armed_) {
        other->TakeDamage(damage_, this);
        Explode();
        // Half of the rest is skipped: with a duration of 6 s the timer starts at 3 and the mine
        // is armed again 3 s later. Starting past the 2 s limit sets off no second blast, because
        // Explode has cleared armed_.
        pauseTimer_ = pauseDuration_ / 2.0f;
        pausing_ = 1;
    } else if (exploding_ && explosion_.clock < kBlastTime && timer) {
        // The blast fades to nothing 35 pixels from the mine's centre.
        const int d = GetListenerDistance();
        // The harm is a rate per second: at distance 10 it is 35 - 10 = 25, so a 0.02 s frame
        // takes 0.5.
        if (d < kBlastReach)
            other->TakeDamage(timer->GetFrameTime() * static_cast<float>(kBlastReach - d), this);
    }
}

}  // namespace tavrel
