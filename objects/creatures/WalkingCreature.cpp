/*
 * Runs the base update, then steps the frames, picks a cell from the sheet and draws it, with a
 * separate clock requesting the call. Eagle goes through this update too, so the sheet is chosen
 * by actor type and the frame count is a member its constructor sets. A failed draw returns before
 * the sound is served.
 */
#include "objects/creatures/WalkingCreature.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr float kFrameRate = 10.0f;
constexpr float kCallEvery = 20.0f;  // two seconds at 10 a second

struct Sheet {
    int frameWidth;
    int secondSet;  // where the frames shown towards the maximum begin
};
constexpr Sheet kWalker{34, 238};
constexpr Sheet kEagle{60, 240};

}  // namespace

WalkingCreature::WalkingCreature() {
    SetIdentity(kId);
}

int WalkingCreature::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    return 1;
}

int WalkingCreature::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0 || !MovingHazard::Update(gfx, sfx, timer))
        return 0;
    const float ft = timer.GetFrameTime();
    if (soundEnabled_ && RunClock(soundClock_, 10.0f, ft, kCallEvery))
        sound1Request_ = 1;
    frames_.Step(frameCount_, kFrameRate, ft);

    const bool walker = type_ == ActorType::WalkingCreature;
    const Sheet& sheet = walker ? kWalker : kEagle;
    // A walker needs motion axis 1 as well as direction 1 for the second set; the other sheet goes
    // by direction alone.
    const bool secondSet = walker ? motionAxis_ == 1 && direction_ == 1 : direction_ == 1;
    // On the eagle sheet, frame 3 with direction 1 starts at 3 * 60 + 240 = 420.
    const int x = frames_.Frame(frameCount_) * sheet.frameWidth + (secondSet ? sheet.secondSet : 0);
    const Rect source{x, 0, x + sheet.frameWidth, gfx.GetSurfaceHeight(surface_)};
    if (!BlitKeyed(gfx, surface_, source, rect_))
        return 0;
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_);
    return 1;
}

}  // namespace tavrel
