/*
 * Runs a platform through waiting, sinking and rising. Touch counts the wait down while the hero
 * is on top and starts the descent; Update moves the platform, turns it at the bottom and restores
 * the full wait at the top. The two talk through touched_, which Touch sets and Update clears, so
 * contact has to be reported anew between updates. Sounds are only requested during the motion and
 * are served once the rectangle is in place.
 */
#include "objects/terrain/SinkingPlatform.h"

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

// The delay runs down five times as fast as the clock: half a second standing.
constexpr float kStandingDelay = 2.5f;
constexpr float kStandingRate = 5.0f;
constexpr float kSinkSpeed = 20.0f;

bool CoversTop(RectSide side) {
    return side == RectSide::Top || side == RectSide::TopRight || side == RectSide::TopLeft;
}

}  // namespace

SinkingPlatform::SinkingPlatform() : standingDelay_(kStandingDelay) {
    SetIdentity(kId);
}

void SinkingPlatform::Touch(Actor* other, FrameTimer* timer) {
    if (sinking_ || rising_ || !other || other->GetType() != ActorType::Player || !timer)
        return;
    touched_ = 1;
    const Rect h = other->GetRect();
    // Contact at a side or from below has already set touched_, so it holds the wait where it is:
    // the delay neither runs down nor resets.
    if (!CoversTop(GetTouchSide(h.left, h.top, h.right, h.bottom)))
        return;
    standingDelay_ -= kStandingRate * timer->GetFrameTime();
    if (standingDelay_ < 0.0f) {
        sinking_ = 1;
        rising_ = 0;
        sound1Request_ = 1;
    }
}

void SinkingPlatform::PlayRequested(SoundEngine& sfx, int& request, int sound) {
    if (!request)
        return;
    // The request is dropped whatever happens next, so a sound that is out of earshot or already
    // playing is not made up for later.
    request = 0;
    if (sound == -1)
        return;
    const int volume = GetListenerVolume();
    if (volume <= -10000) {
        if (sfx.IsPlaying(sound))
            sfx.Stop(sound);
    } else if (!sfx.IsPlaying(sound)) {
        sfx.SetVolume(sound, volume);
        sfx.Play(sound, 0);
    }
}

int SinkingPlatform::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    const float ft = timer.GetFrameTime();
    const int height = rect_.Height();
    if (sinking_) {
        y_ += kSinkSpeed * ft;
        // The range limits the platform's lower edge, while y_ is its top. With rangeMax_ 300 and
        // a height of 20 it turns at y_ 280.
        const float bottom = static_cast<float>(rangeMax_ - height);
        if (bottom <= y_) {
            y_ = bottom;
            sinking_ = 0;
            rising_ = 1;
            sound2Request_ = 1;
        }
    } else if (rising_) {
        y_ -= kSinkSpeed * ft;
        const float top = static_cast<float>(rangeMin_);
        if (top >= y_) {
            y_ = top;
            rising_ = 0;
            standingDelay_ = kStandingDelay;
        }
    } else if (!touched_) {
        // No contact since the last update, so the hero has to stand the whole delay again.
        standingDelay_ = kStandingDelay;
    }
    rect_.top = static_cast<int>(y_);
    rect_.bottom = rect_.top + height;
    touched_ = 0;
    if (soundEnabled_) {
        PlayRequested(sfx, sound1Request_, sound1_);
        PlayRequested(sfx, sound2Request_, sound2_);
    }
    return DrawWhole(gfx);
}

int SinkingPlatform::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    // Both motion flags are stored, so a platform saved on its way carries on after loading. The
    // standing delay is not in the record.
    if (!IoWord(file, write, sinking_) || !IoWord(file, write, rising_) ||
        !IoCoord(file, write, rangeMin_) || !IoCoord(file, write, rangeMax_)) {
        return 0;
    }
    KeyAfterRead(write, gfx, kWhite);  // it may do without
    return 1;
}

}  // namespace tavrel
