/*
 * Draws a body, its anchor and the thread between them from one sheet, after the base update has
 * run. The body frames and the hiss keep separate clocks. Sound is served last, so a failed draw
 * returns 0 with any request still set.
 */
#include "objects/creatures/Spider.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr int kBodyFrames = 3;
constexpr float kBodyRate = 7.0f;
constexpr int kBody = 26;
constexpr float kHissEvery = 15.0f;  // 1.5 s at 10 a second
constexpr int kShortThread = 20;     // rows of the thread shown close under the anchor

}  // namespace

Spider::Spider() {
    SetIdentity(kId);
}

int Spider::GetFrame() const {
    return body_.Frame(kBodyFrames);
}

int Spider::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    // It hangs only with its picture: one read without it would fail its first frame.
    return KeyAfterRead(write, gfx, kWhite);
}

int Spider::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0 || !MovingHazard::Update(gfx, sfx, timer))
        return 0;
    const float ft = timer.GetFrameTime();
    // With sound off the clock stands still and no hiss is requested.
    if (soundEnabled_ && RunClock(soundClock_, 10.0f, ft, kHissEvery))
        sound1Request_ = 1;
    body_.Step(kBodyFrames, kBodyRate, ft);
    const int f = GetFrame();
    const int anchor = rangeMin_;
    // Starts 2 pixels above the anchor's lower edge, so thread and anchor overlap without a gap.
    const Rect threadTo{rect_.left + 10, anchor - 2, rect_.left + 14, rect_.top};
    // The chosen rows are stretched to the thread's length: anchor 100 and top 112 give 14 pixels
    // and take 20 rows; top 130 gives 32 and takes 40.
    const int threadRows = rect_.top - (anchor - 2) < kShortThread ? kShortThread : 40;
    if (!BlitKeyed(gfx, surface_, {f * kBody, 0, f * kBody + kBody, kBody}, rect_) ||
        !BlitKeyed(gfx, surface_, {78, 0, 104, 13},
                   {rect_.left, anchor - 13, rect_.right, anchor}) ||
        !BlitKeyed(gfx, surface_, {105, 0, 110, threadRows}, threadTo)) {
        return 0;
    }
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotNoRewind);
    return 1;
}

}  // namespace tavrel
