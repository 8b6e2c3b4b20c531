/*
 * Drops an egg at a steady speed until Touch or an outside call to Break ends the fall, then runs
 * its breaking cells and turns it inactive. Break sets the flag that Update branches on: a falling
 * egg moves and redraws its rectangle, a breaking one stays put and runs its clock. Flag and clock
 * are both in the record, so an egg saved while breaking goes on from the same cell.
 */
#include "objects/creatures/EagleEgg.h"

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

constexpr const char* kPicture = "eagle_egg.png";
constexpr const char* kSound = "eagle_egg.wav";
constexpr float kFallSpeed = 50.0f;
constexpr float kBreakRate = 15.0f;
constexpr float kBroken = 5.0f;
constexpr int kCell = 25;
constexpr int kCells = 5;  // the intact egg and four breaking ones
constexpr float kDamage = 13.0f;

}  // namespace

EagleEgg::EagleEgg() {
    SetIdentity(kId);
    motionAxis_ = 2;
    direction_ = 1;
}

int EagleEgg::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload &&
        (!LoadOwnPicture(*this, gfx, kPicture) || !LoadRequiredSound(*this, sfx, 1, kSound))) {
        return 0;
    }
    return KeyAfterRead(0, gfx);
}

int EagleEgg::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, breaking_) ||
        !IoFloat(file, write, breakClock_)) {
        return 0;
    }
    return write ? 1 : SetUp(gfx, sfx, 1);
}

void EagleEgg::Break() {
    // Starts at 1 because cell 0 is the intact egg. At 15 a second the clock reaches 5 after 4/15
    // s, about 0.27 s.
    breakClock_ = 1.0f;
    breaking_ = 1;
    sound1Request_ = 1;
}

void EagleEgg::Touch(Actor* other, FrameTimer*) {
    // The flag lets an egg deal its damage only once, however long the contact lasts.
    if (breaking_ || !other)
        return;
    other->TakeDamage(kDamage, this);
    Break();
}

int EagleEgg::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_, kOneShotNoRewind);
    if (!active_)
        return 1;
    const float ft = timer.GetFrameTime();
    if (!breaking_) {
        y_ += kFallSpeed * ft;
        // The fall adds up in y_, since a frame of 0.01 s moves it just half a pixel, which
        // whole-number edges would lose.
        rect_.top = static_cast<int>(y_);
        rect_.bottom = rect_.top + 10;
        BlitKeyed(gfx, surface_, {6, 0, 19, 16}, rect_);  // a missed frame is no failure
        return 1;
    }
    breakClock_ += kBreakRate * ft;
    // Both the cells and the sound must be over; with sound off the clock alone decides.
    if (breakClock_ >= kBroken && (!soundEnabled_ || !sfx.IsPlaying(sound1_))) {
        breaking_ = 0;
        active_ = 0;
        return 1;
    }
    // The clock waits past the last cell while the sound plays on.
    const int k = FrameAt(breakClock_, kCells);
    const Rect dest{rect_.left - 3, rect_.top, rect_.left + 13, rect_.bottom};
    return BlitKeyed(gfx, surface_, {k * kCell, 0, k * kCell + kCell, 16}, dest);
}

}  // namespace tavrel
