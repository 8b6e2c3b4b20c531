/*
 * Rolls a ball along the base mover's range, with special rules for certain levels. Activate
 * changes the range or the position, and Update then acts on those same values: DropsDownShaft is
 * asked first and, when it takes the frame, the normal step, the rolling sound and the roll are
 * skipped. Roll picks the frame from direction_, and DrawRollFrame cuts it from the sheet.
 */
#include "objects/movers/RollingBall.h"

#include "actors/ActorType.h"
#include "objects/common/DistanceSound.h"
#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr int kFrameHeight = 34;
constexpr int kWideFrame = 34;
constexpr int kNarrowFrame = 10;  // the sheet of balls narrower than 16 pixels
constexpr int kNarrowBelow = 16;
constexpr int kRollFrames = 8;
constexpr float kRollRate = 10.0f;

}  // namespace

RollingBall::RollingBall() {
    SetIdentity(kId);
    frameSource_.top = 0;
    frameSource_.bottom = kFrameHeight;
}

int RollingBall::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    return MovingHazard::Serialize(file, write, gfx, sfx);
}

int RollingBall::Activate(Actor*) {
    // A bound of 323 lets a 34-pixel ball reach left edge 289, the spot where DropsDownShaft
    // starts level 10's fall.
    if (level_ == 10 && levelPart_ == 1) {
        rangeMax_ = 459;
    } else if (level_ == 10 && levelPart_ == 2) {
        rangeMax_ = 323;
    } else if (level_ == 12 && levelPart_ == 1) {
        rangeMax_ = 629;
    } else if (level_ == 18) {
        ActivateLevel18();
    } else if (level_ == 25) {
        // Moving x_ off 391 ends the rest that DropsDownShaft holds the ball in; the rect moves
        // along to stay in step.
        x_ = 373.0f;
        rect_.left = 373;
        rect_.right = 407;
    }
    return 0;
}

// Level 18's switches send the ball between three stretches of one track.
void RollingBall::ActivateLevel18() {
    // The wider bound opens the drop: 629 less the ball's 34 pixels is 595, where DropsDownShaft
    // takes over.
    if (rangeMax_ == 595)
        rangeMax_ = 629;
    // The rules below switch between 408 to 448, 408 to 510 and 459 to 510; a range reaching
    // outside 408 to 510, such as one just opened to 629, stays as it is.
    if (rangeMin_ < 408 || rangeMax_ > 510)
        return;
    if (rangeMin_ == 459) {
        rangeMin_ = 408;
    } else if (rangeMin_ == 408) {
        if (rangeMax_ == 510) {
            if (direction_ == 1) {
                // A ball at 450 heading right is already on its way into the right stretch. One at
                // 430 is turned back, so that it stays in the left one.
                if (x_ > 442.0f) {
                    rangeMin_ = 459;
                } else {
                    direction_ = 0;
                    rangeMax_ = 448;
                }
            } else if (x_ > 459.0f) {
                rangeMin_ = 459;
            } else {
                rangeMax_ = 448;
            }
        } else if (rangeMax_ == 448) {
            rangeMax_ = 510;
        }
    }
}

void RollingBall::Roll(float frameTime) {
    if (RunClock(rollClock_, kRollRate, frameTime, 1.0f)) {
        // Adding kRollFrames before stepping back keeps the remainder from going negative: frame 0
        // goes to 7, not -1.
        rollFrame_ = direction_ == 1 ? (rollFrame_ + 1) % kRollFrames
                                     : (rollFrame_ + kRollFrames - 1) % kRollFrames;
    }
}

int RollingBall::DrawRollFrame(GraphicsEngine& gfx, int frame, int frameWidth) {
    // The frame count comes from the sheet's width: 272 pixels hold eight frames of 34, and frame
    // 3 is cut from 102 to 136.
    const int onSheet = ClampFrame(frame, gfx.GetSurfaceWidth(surface_) / frameWidth);
    frameSource_ = {onSheet * frameWidth, 0, onSheet * frameWidth + frameWidth, kFrameHeight};
    return BlitKeyed(gfx, surface_, frameSource_, rect_);
}

void RollingBall::FallTo(float limit, float speed, float frameTime) {
    // Once the ball is down this does nothing, so callers may go on calling it each frame.
    if (rect_.top >= static_cast<int>(limit))
        return;
    y_ += speed * frameTime;
    if (y_ > limit)
        y_ = limit;
    rect_.top = static_cast<int>(y_);
    rect_.bottom = rect_.top + kFrameHeight;
}

// Sets result just when it returns true, in which case the frame is already dealt with and the
// caller returns result.
bool RollingBall::DropsDownShaft(float ft, int& result, GraphicsEngine& gfx) {
    // This stays true after the landing because the left edge is held at 289, so the ball remains
    // at the bottom.
    if (level_ == 10 && levelPart_ == 2 && rect_.left >= 289) {
        rect_.left = 289;
        FallTo(429.0f, speed_, ft);
        result = DrawRollFrame(gfx, rollFrame_, kWideFrame);
        return true;
    }
    if (level_ == 18 && rangeMax_ == 629 && rect_.left >= 595) {
        rect_.left = 595;
        FallTo(242.0f, 2.0f * speed_, ft);
        result = DrawRollFrame(gfx, rollFrame_, kWideFrame);
        return true;
    }
    if (level_ == 25 && EqualNoCase(bitmapName_, "bigball.bmp")) {
        // Exact comparison works for the landing because FallTo sets y_ to the limit itself when a
        // step passes it.
        if (x_ == 391.0f || y_ == 293.0f) {
            result = DrawRollFrame(gfx, 0, kWideFrame);  // at rest
            return true;
        }
        if (x_ <= 171.0f) {
            x_ = 171.0f;
            if (y_ >= 293.0f) {
                result = 1;
                return true;
            }
            FallTo(293.0f, 4.0f * speed_, ft);
            result = DrawRollFrame(gfx, rollFrame_, kWideFrame);
            return true;
        }
    }
    return false;
}

int RollingBall::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (surface_ < 0)
        return 0;
    const float ft = timer.GetFrameTime();
    int result = 1;
    if (DropsDownShaft(ft, result, gfx))
        return result;
    if (!MovingHazard::Update(gfx, sfx, timer))
        return 0;
    LoopByDistance(sfx, *this, sound1_, false);
    Roll(ft);
    return DrawRollFrame(gfx, rollFrame_,
                         rect_.right - rect_.left >= kNarrowBelow ? kWideFrame : kNarrowFrame);
}

}  // namespace tavrel
