/*
 * Flies a small bullet down and to one side, then plays its burst and retires it. StartHit
 * switches from flight to burst, called by Touch or from outside, and Update follows hit_ from
 * then on. Update moves the bullet by itself and does not call the base's, so the axis and
 * direction set in the constructor do not steer this flight; flight_ does.
 */
#include "objects/projectiles/ShooterBullet.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

constexpr const char* kPicture = "shooter_bullet.png";
constexpr const char* kSound = "shooter_bullet.wav";
constexpr float kFall = 50.0f;
constexpr float kDriftRight = 20.0f;
constexpr float kDriftLeft = 12.0f;
constexpr int kBullet = 12;
constexpr int kRows = 8;
constexpr float kBurstRate = 15.0f;
constexpr float kBurstEnds = 5.0f;
constexpr float kDamage = 10.0f;

}  // namespace

ShooterBullet::ShooterBullet() {
    SetIdentity(kId);
    motionAxis_ = 2;
    direction_ = 1;
}

int ShooterBullet::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload &&
        (!LoadOwnPicture(*this, gfx, kPicture) || !LoadRequiredSound(*this, sfx, 1, kSound))) {
        return 0;
    }
    return KeyAfterRead(0, gfx);
}

int ShooterBullet::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, hit_) ||
        !IoFloat(file, write, hitClock_) || !IoInt32(file, write, flight_)) {
        return 0;
    }
    return write ? 1 : SetUp(gfx, sfx, 1);
}

void ShooterBullet::StartHit() {
    // The clock starts at 1 because burst picture 0 is the flying bullet itself. At 15 a second it
    // reaches 5 after about 0.27 seconds.
    hitClock_ = 1.0f;
    hit_ = 1;
    sound1Request_ = 1;
}

void ShooterBullet::Touch(Actor* other, FrameTimer*) {
    // The hit_ test lets a bullet do its damage once, however long the contact lasts.
    if (hit_ || !other)
        return;
    other->TakeDamage(kDamage, this);
    StartHit();
}

int ShooterBullet::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotNoRewind);
    if (!active_)
        return 1;
    const float ft = timer.GetFrameTime();
    const bool right = flight_ == 1;
    if (!hit_) {
        y_ += kFall * ft;
        x_ += (right ? kDriftRight : -kDriftLeft) * ft;
        const int x = static_cast<int>(x_), y = static_cast<int>(y_);
        rect_ = {x, y, x + kBullet, y + kRows};
        const Rect source = right ? Rect{108, 0, 120, kRows} : Rect{0, 0, kBullet, kRows};
        BlitKeyed(gfx, surface_, source, rect_);  // a missed frame is no failure
        return 1;
    }
    hitClock_ += kBurstRate * ft;
    if (hitClock_ < kBurstEnds) {
        const int k = FrameAt(hitClock_, 5);
        // The right-hand pictures run backwards through the sheet: picture 2 starts at 84 for a
        // bullet drifting right and at 24 for one drifting left.
        const int x = right ? 108 - kBullet * k : kBullet * k;
        return BlitKeyed(gfx, surface_, {x, 0, x + kBullet, kRows}, rect_);
    }
    // With the burst over nothing is drawn, but the bullet stays active until its sound ends; with
    // sound off it does not wait.
    if (!soundEnabled_ || !sfx.IsPlaying(sound1_)) {
        hit_ = 0;
        active_ = 0;
    }
    return 1;
}

}  // namespace tavrel
