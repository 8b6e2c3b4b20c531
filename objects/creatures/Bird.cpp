/*
 * Shows a pair of standing birds until Activate, then flies them off to the left and hides the
 * actor once both are gone. Update draws the standing pair or hands over to Fly, and a clock
 * requests the sound in both states. The wing sheet is a surface of its own beside the actor's
 * picture: SetUp loads it for a new bird and after a read, and Release frees it.
 */
#include "objects/creatures/Bird.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr const char* kPicture = "l21_bird.png";
constexpr const char* kWings = "bird.bmp";
constexpr const char* kSound = "bird.wav";
constexpr float kStartX = 51.0f;
constexpr float kFlightSpeed = 25.0f;
constexpr int kWingFrames = 3;
constexpr int kWing = 34;

}  // namespace

Bird::Bird() {
    SetIdentity(kId);
}

void Bird::Release(GraphicsEngine* gfx, SoundEngine*) {
    if (gfx)
        gfx->FreeSurface(wings_);
}

int Bird::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, kPicture))
            return 0;
        SetRect(51, 242, 102, 293);
        if (!LoadRequiredSound(*this, sfx, 1, kSound))
            return 0;
        SetSound1Name(kSound);  // its record names the sound even with sound off
    }
    // Only a reload gets here without graphics, since LoadOwnPicture fails when there is no
    // engine.
    if (!gfx)
        return 1;
    if (!KeyAfterRead(0, gfx))
        return 0;
    wings_ = LoadKeyedPicture(*gfx, kWings);
    return wings_ != -1 ? 1 : 0;
}

int Bird::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

int Bird::Activate(Actor*) {
    flying_ = 1;
    x_ = kStartX;
    return 0;
}

int Bird::Fly(GraphicsEngine& gfx, float ft) {
    wingFrames_.Step(kWingFrames, 10.0f, ft);
    const int f = wingFrames_.Frame(kWingFrames);
    // The frames lie side by side: frame 2 covers x 68 to 102 of the sheet.
    const Rect source{f * kWing, 0, f * kWing + kWing, gfx.GetSurfaceHeight(wings_)};
    x_ -= kFlightSpeed * ft;
    const int x = static_cast<int>(x_);
    // The second bird flies 31 pixels to the right of the first. The first is dropped once x_
    // reaches 0, the second once x_ reaches -31; from 51 that is 82 pixels, about 3.3 s at 25 a
    // second.
    if (x_ > 0.0f && !BlitKeyed(gfx, wings_, source, {x, 258, x + 34, 283}))
        return 0;
    if (x_ > -31.0f)
        return BlitKeyed(gfx, wings_, source, {x + 31, 258, x + 65, 283});
    flying_ = 0;
    // Update draws the standing pair whenever flying_ is 0, so the actor has to be hidden when the
    // flight ends.
    hidden_ = 1;
    return 1;
}

int Bird::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    // At 10 a second the clock passes 20 after about 2 s, which sets the pause between requests.
    // With sound off it does not run.
    if (soundEnabled_ && RunClock(soundClock_, 10.0f, ft, 20.0f))
        sound1Request_ = 1;
    // The result is held back so that the sound request is served even when a draw fails.
    int result = 1;
    if (flying_) {
        result = Fly(gfx, ft);
    } else if (!BlitWholeKeyed(gfx, surface_, {51, 255, 71, 283}) ||
               !BlitWholeKeyed(gfx, surface_, {82, 255, 102, 283})) {
        result = 0;
    }
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotNoRewind);
    return result;
}

}  // namespace tavrel
