/*
 * Runs one clock through waiting, firing and hidden phases, drawing the picture only in the first
 * two. Activate merely rewinds the clock and flags; Update advances them and raises the flag that
 * IsFiring reports.
 */
#include "objects/switches/DelayedTrigger.h"

#include "actors/ActorType.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kFireAt = 5.0f;
constexpr float kHideAt = 6.0f;

}  // namespace

DelayedTrigger::DelayedTrigger() {
    SetIdentity(kId);
}

int DelayedTrigger::Activate(Actor*) {
    // Only a hidden trigger asks for the sound; an activation during the count restarts the five
    // seconds silently.
    if (hidden_)
        sound1Request_ = 1;
    clock_ = 0.0f;
    firing_ = 0;
    hidden_ = 0;
    return 0;
}

int DelayedTrigger::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    clock_ += timer.GetFrameTime();
    if (clock_ > kFireAt)
        firing_ = 1;
    if (clock_ > kHideAt) {
        firing_ = 0;
        hidden_ = 1;
        // A hidden trigger leaves here with success, before the picture is needed.
        return 1;
    }
    if (surface_ == -1)
        return 0;
    Rect dest = rect_;
    if (!gfx.BlitToBack(surface_, nullptr, &dest, 1))
        return 0;
    if (sound1Request_ && soundEnabled_) {
        const int volume = GetListenerVolume();
        if (volume >= -9999) {
            sfx.SetVolume(sound1_, volume);
            sfx.Play(sound1_, 0);
        } else {
            sfx.Stop(sound1_);
            sfx.Reset(sound1_);
        }
        // The request is dropped even out of earshot, so the sound does not start late when the
        // volume rises again.
        sound1Request_ = 0;
    }
    return 1;
}

int DelayedTrigger::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoWord(file, write, firing_) || !IoFloat(file, write, clock_))
        return 0;
    return KeyAfterRead(write, gfx, kWhite);
}

}  // namespace tavrel
