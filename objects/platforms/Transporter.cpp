/*
 * Runs the shared shuttle for a carrier with its own speed, sound handling and picture key. Update
 * repeats the base's steps instead of calling it, since the base version would reach its own
 * private, non-virtual ServeSounds.
 */
#include "objects/platforms/Transporter.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kTransporterSpeed = 18.0f;

}  // namespace

Transporter::Transporter() : MovingPlatform(kTransporterSpeed) {
    SetIdentity(kId);
}

int Transporter::Activate(Actor* source) {
    // Returning here keeps the reveal from also toggling enabled_; another kind of source, or
    // none, switches the carrier off or on.
    if (level_ == 25 && source && source->GetType() == ActorType::ActionActor) {
        hidden_ = 0;
        return 0;
    }
    return MovingPlatform::Activate(source);
}

// Unlike the lift's, its moving sound is never rewound.
void Transporter::ServeSounds(SoundEngine& sfx) {
    if (!soundEnabled_)
        return;
    if (sound1Request_) {
        LoopAtListenerVolume(sfx, sound1_, false);
        sound1Request_ = 0;
    }
    if (sound2Request_) {
        PlayRequestedByDistance(sfx, *this, sound2_, sound2Request_,
                                {.rewindWhenSilent = false, .restart = true});
        if (sfx.IsPlaying(sound1_))
            sfx.Stop(sound1_);
    }
}

int Transporter::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ == -1)
        return 0;
    if (!DrawWhole(gfx))
        return 0;
    if (!enabled_)
        return 1;
    if (motionAxis_ != 0) {
        // On axis 2 the step is refused, so no end is reached and no new pause starts.
        Shuttle(timer.GetFrameTime(), motionAxis_ == 1);
        if (paused_ && soundEnabled_ && sfx.IsPlaying(sound1_))
            sfx.Stop(sound1_);
    }
    ServeSounds(sfx);
    return 1;
}

int Transporter::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingPlatform::Serialize(file, write, gfx, sfx))
        return 0;
    return KeyAfterRead(write, gfx, kWhite);
}

}  // namespace tavrel
