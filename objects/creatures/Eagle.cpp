#include "objects/creatures/Eagle.h"

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

Eagle::Eagle() {
    SetIdentity(kId);
    frameCount_ = 4;
    pauseAtEnds_ = 0;
}

int Eagle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!WalkingCreature::Serialize(file, write, gfx, sfx) || !IoFloat(file, write, period_) ||
        !IoFloat(file, write, clock_)) {
        return 0;
    }
    // It flies only with its picture: one read without it would fail its first frame.
    return KeyAfterRead(write, gfx);
}

int Eagle::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!WalkingCreature::Update(gfx, sfx, timer))
        return 0;
    clock_ += timer.GetFrameTime();
    return 1;
}

}  // namespace tavrel
