/*
 * Moves a picture along x and y at once, each axis with its own speed, bounds and direction flag,
 * so the two turn independently. Update does the stepping itself and does not run the base mover's
 * Update. The axis speeds are not in the record: ComputeAxisSpeeds derives them from speed_, the
 * rect's height, the vertical bounds and the reference length, so it has to run again after any of
 * these change.
 */
#include "objects/movers/DiagonalMover.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/KeyedBlit.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

DiagonalMover::DiagonalMover() {
    SetIdentity(kId);
}

bool DiagonalMover::ComputeAxisSpeeds() {
    const int h = rect_.bottom - rect_.top;
    const int half = referenceLength_ / 2;
    const int vTravel = yMax_ - h - yMin_;
    // With a reference length of 400 and a vertical travel of 100, half is 200 and x takes speed_;
    // with a travel of 300, y takes it.
    if (half > vTravel) {
        // Half can be 0 here when the travel is negative, that is when the picture is taller than
        // its vertical range; the integer division below must not see it.
        if (half == 0)
            return false;
        xSpeed_ = speed_;
        ySpeed_ = static_cast<float>(vTravel * 100 / half);
    } else {
        if (vTravel == 0)
            return false;
        ySpeed_ = speed_;
        xSpeed_ = static_cast<float>(half * 100 / vTravel);
    }
    return true;
}

int DiagonalMover::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!MovingHazard::Serialize(file, write, gfx, sfx))
        return 0;
    // The flag is stored as the low half of its 32 bits.
    uint16_t up = static_cast<uint16_t>(movingUp_);
    if (!IoCoord(file, write, yMin_) || !IoCoord(file, write, yMax_) ||
        !IoWord(file, write, referenceLength_) || !IoWord(file, write, up)) {
        return 0;
    }
    if (write) {
        ComputeAxisSpeeds();
        return 1;
    }
    movingUp_ = up;
    if (!KeyAfterRead(write, gfx))
        return 0;
    // This waits until the base record and the vertical fields are read, since it needs them all;
    // a record that gives no divisor is refused.
    if (!ComputeAxisSpeeds()) {
        LogError("Diagonal mover without a speed divisor.");
        return 0;
    }
    return 1;
}

int DiagonalMover::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    const float ft = timer.GetFrameTime();
    // Served before the movement, so a request raised by a turn below is taken up in the next
    // update.
    PlayRequestedByDistance(sfx, *this, sound1_, sound1Request_);
    const int w = rect_.right - rect_.left;
    const int h = rect_.bottom - rect_.top;
    if (direction_ == 1) {
        x_ += xSpeed_ * ft;
        // The right edge is what stops at the range maximum: with a maximum of 300 and a width of
        // 40, x_ turns at 260.
        if (x_ >= static_cast<float>(rangeMax_ - w)) {
            x_ = static_cast<float>(rangeMax_ - w);
            direction_ = 0;
        }
    } else {
        x_ -= xSpeed_ * ft;
        if (x_ <= static_cast<float>(rangeMin_)) {
            x_ = static_cast<float>(rangeMin_);
            direction_ = 1;
        }
    }
    // Only the vertical turns are heard.
    if (movingUp_ == 1) {
        y_ -= ySpeed_ * ft;
        if (y_ <= static_cast<float>(yMin_)) {
            y_ = static_cast<float>(yMin_);
            movingUp_ = 0;
            sound1Request_ = 1;
        }
    } else {
        y_ += ySpeed_ * ft;
        if (y_ >= static_cast<float>(yMax_ - h)) {
            y_ = static_cast<float>(yMax_ - h);
            movingUp_ = 1;
            sound1Request_ = 1;
        }
    }
    rect_ = {static_cast<int>(x_), static_cast<int>(y_), static_cast<int>(x_) + w,
             static_cast<int>(y_) + h};
    return BlitWholeKeyed(gfx, surface_, rect_);
}

}  // namespace tavrel
