#include "objects/terrain/CrumblingTile.h"

#include <algorithm>

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr float kCrumbleDelay = 0.4f;
// The crumble sound is asked for while the delay lies in this last stretch below 0.
constexpr float kSoundWindow = -0.1f;
constexpr float kFramesPerSecond = 5.0f;
constexpr float kLastFrame = 7.0f;
constexpr int kCellWidth = 34;
constexpr int kCellHeight = 17;

}  // namespace

CrumblingTile::CrumblingTile() : crumbleDelay_(kCrumbleDelay) {
    SetIdentity(kId);
}

void CrumblingTile::Touch(Actor* other, FrameTimer* timer) {
    if (!other || other->GetType() != ActorType::Player || !timer)
        return;
    const Rect h = other->GetRect();
    const RectSide side = GetTouchSide(h.left, h.top, h.right, h.bottom);
    if (side == RectSide::Top || side == RectSide::TopRight || side == RectSide::TopLeft)
        triggered_ = 1;
}

int CrumblingTile::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (done_)
        return 1;
    if (surface_ == -1)
        return 0;
    const float ft = timer.GetFrameTime();
    if (triggered_) {
        crumbleDelay_ -= ft;
        if (crumbleDelay_ < 0.0f) {
            if (crumbleDelay_ > kSoundWindow)
                sound1Request_ = 1;
            frameClock_ += kFramesPerSecond * ft;
            if (frameClock_ > kLastFrame) {
                done_ = 1;
                hidden_ = 1;
            }
        }
    }
    if (!hidden_) {
        // The clock may come from a save: the cell is kept on the strip.
        const int n = FrameAt(frameClock_, std::max(gfx.GetSurfaceWidth(surface_) / kCellWidth, 1));
        const Rect src{kCellWidth * n, 0, kCellWidth * n + kCellWidth, kCellHeight};
        Rect dst = rect_;
        if (!gfx.BlitToBack(surface_, &src, &dst, 1))
            return 0;
    }
    // Each crack starts the sound again; out of earshot it is only stopped.
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_,
                            {.rewindWhenSilent = false, .restart = true});
    return 1;
}

int CrumblingTile::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoWord(file, write, done_) || !IoWord(file, write, triggered_) ||
        !IoFloat(file, write, frameClock_)) {
        return 0;
    }
    KeyAfterRead(write, gfx, kWhite);  // it may do without
    return 1;
}

}  // namespace tavrel
