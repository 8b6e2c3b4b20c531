/*
 * Lets the base mover take its step, then serves the sound request by distance and draws the whole
 * picture at the resulting rect_.
 */
#include "objects/movers/NoisyMover.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"

namespace tavrel {

NoisyMover::NoisyMover() {
    SetIdentity(kId);
}

int NoisyMover::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    return MovingHazard::Serialize(file, write, gfx, sfx);
}

int NoisyMover::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // A missing picture or a failed step ends the update before anything is played or drawn.
    if (surface_ < 0 || !MovingHazard::Update(gfx, sfx, timer))
        return 0;
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_);
    return BlitWholeKeyed(gfx, surface_, rect_);
}

}  // namespace tavrel
