#include "objects/doors/Barrier.h"

#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "platform/FrameTimer.h"

namespace tavrel {
namespace {

constexpr float kDelayRate = 90.0f;
constexpr float kDelayLimit = 72.0f;  // 0.8 s

}  // namespace

Barrier::Barrier() {
    SetIdentity(kId);
}

int Barrier::Activate(Actor*) {
    if (level_ != 14) {
        active_ = 0;
        sound1Request_ = 1;
    }
    delayRunning_ = 1;
    return 1;
}

int Barrier::OnItemUsed() {
    active_ = 0;
    sound1Request_ = 1;
    return MenuAction::ActivateTargets;
}

int Barrier::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (level_ == 14 && delayRunning_) {
        delayClock_ += kDelayRate * timer.GetFrameTime();
        if (delayClock_ > kDelayLimit) {
            delayRunning_ = 0;
            active_ = 0;
            sound1Request_ = 1;
        }
    }
    return ActionActor::Update(gfx, sfx, timer);
}

int Barrier::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The delay is not in the record: a barrier saved while it waits to open
    // is saved open, or it would block for good once loaded.
    if (!write || !delayRunning_)
        return ActionActor::Serialize(file, write, gfx, sfx);
    const int live = active_;
    active_ = 0;
    const int ok = ActionActor::Serialize(file, write, gfx, sfx);
    active_ = live;
    return ok;
}

}  // namespace tavrel
