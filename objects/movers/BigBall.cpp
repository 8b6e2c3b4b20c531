/*
 * Moves a ball round a rectangle one side at a time: phase_ names the side and speed_ times the
 * frame time gives the step. Update does its own stepping instead of running the base class's
 * Update, but uses the inherited Roll and DrawRollFrame for the turning picture. A new ball is
 * placed by SetUp with reload 0, while a loaded one takes its phase from Serialize.
 */
#include "objects/movers/BigBall.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/PixelCast.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr const char* kPicture = "bigball.bmp";
constexpr const char* kSound = "bigball.wav";
constexpr int kFrame = 34;
constexpr int kPhases = 4;

// The circuit's corners, in the order the ball reaches them.
constexpr float kRight = 493.0f;
constexpr float kTop = 225.0f;
constexpr float kLeft = 391.0f;
constexpr float kBottom = 293.0f;

}  // namespace

BigBall::BigBall() {
    SetIdentity(kId);
    SetBitmapName(kPicture);
    SetSound1Name(kSound);
    speed_ = 20.0f;
}

int BigBall::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (reload)
        return 1;
    if (!gfx)
        return 0;
    if ((surface_ = LoadKeyedPicture(*gfx, kPicture)) == -1)
        return 0;
    // The ball starts on the bottom side in phase 0, 34 pixels short of the right corner (493 -
    // 459), so at speed 20 the first turn comes after 1.7 seconds.
    SetRect(459, 293, 493, 327);
    SetPosition(459.0f, 293.0f);
    return LoadRequiredSound(*this, sfx, 1, kSound);
}

int BigBall::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!RollingBall::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, phase_))
        return 0;
    if (write)
        return 1;
    // Update's default case would move a ball with any other phase downwards, so a number outside
    // 0 to 3 is refused here.
    if (phase_ < 0 || phase_ >= kPhases) {
        LogError("Bad big ball phase.");
        return 0;
    }
    // A saved ball is not set up again: its sheet takes its key here.
    return KeyAfterRead(write, gfx) && SetUp(gfx, sfx, 1);
}

int BigBall::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    const float ft = timer.GetFrameTime();
    const float d = speed_ * ft;
    switch (phase_) {
        case 0:
            x_ += d;
            // Passing a corner puts the ball exactly on it and drops the overshoot: 494.5 becomes
            // 493, so the next side runs along its proper line.
            if (x_ > kRight) {
                x_ = kRight;
                phase_ = 1;
                direction_ = 0;
            }
            break;
        case 1:
            y_ -= d;
            if (y_ < kTop) {
                y_ = kTop;
                phase_ = 2;
                direction_ = 0;
            }
            break;
        case 2:
            x_ -= d;
            if (x_ < kLeft) {
                x_ = kLeft;
                phase_ = 3;
                direction_ = 0;
            }
            break;
        default:
            y_ += d;
            if (y_ > kBottom) {
                y_ = kBottom;
                phase_ = 0;
                // Set to 1 for the bottom side alone, since Roll turns the frames forwards for 1
                // and backwards otherwise.
                direction_ = 1;
            }
            break;
    }
    const int w = rect_.right - rect_.left;
    const int h = rect_.bottom - rect_.top;
    const int x = ToPixel(x_), y = ToPixel(y_);  // a record's NaN speed must not reach an int cast
    rect_ = {x, y, x + w, y + h};
    LoopByDistance(sfx, *this, sound1_, false);
    Roll(ft);
    return DrawRollFrame(gfx, rollFrame_, kFrame);
}

}  // namespace tavrel
