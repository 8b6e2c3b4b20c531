/*
 * Animates a floor pad by running a frame clock up and down and blitting the matching cell of one
 * of two sheets into the pad's rectangle. Serialize chooses the sheet when a record is read, and
 * Update takes its clock limits and cell size from that choice.
 */
#include "actors/Teleport.h"

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr std::string_view kEnteringLevelPicture = "entering_level.png";
constexpr float kFramesPerSecond = 10.0f;

}  // namespace

Teleport::Teleport() {
    SetIdentity(kId);
}

int Teleport::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer& timer) {
    // The normal sheet has frames 0 to 14; the entering-level sheet 1 to 11.
    const float low = enteringLevel_ ? 1.0f : 0.0f;
    const float high = enteringLevel_ ? 11.0f : 14.0f;
    const float ft = timer.GetFrameTime();
    // A clock that passes a limit is put back one frame inside it, so a long frame time cannot
    // pick a cell off the sheet: 13.9 plus 0.3 passes 14, becomes 13 and then counts down.
    if (!falling_) {
        frameClock_ += kFramesPerSecond * ft;
        if (frameClock_ > high) {
            frameClock_ = high - 1.0f;
            falling_ = 1;
        }
    } else {
        frameClock_ -= kFramesPerSecond * ft;
        if (frameClock_ < low) {
            frameClock_ = low + 1.0f;
            falling_ = 0;
        }
    }
    const int f = static_cast<int>(frameClock_);
    if (enteringLevel_) {
        // 50 x 45 frames, six to a row, from the second row on.
        const int x = 50 * (f % 6), y = 45 * (f / 6) + 45;
        frameSource_ = {x, y, x + 50, y + 45};
    } else {
        // 34 x 34 frames, five to a row.
        const int x = 34 * (f % 5), y = 34 * (f / 5);
        frameSource_ = {x, y, x + 34, y + 34};
    }
    if (surface_ < 0)
        return 0;
    return gfx.BlitToBack(surface_, &frameSource_, &rect_, 1) ? 1 : 0;
}

int Teleport::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (write)
        return 1;
    // Derived from the picture name, so it has to wait until the base class has read the record.
    enteringLevel_ = EqualNoCase(bitmapName_, kEnteringLevelPicture) ? 1 : 0;
    if (!KeyAfterRead(write, gfx))
        return 0;
    return 1;
}

}  // namespace tavrel
