/*
 * Turns activations and touches into flags that the frame update works off. Activate picks a
 * reaction from the level, the source and the picture name; Update carries out the two that take
 * time, the slide and the delayed toggle, then serves the landing sound and draws the box. Touch
 * can end a slide or hurt the hero. The fall itself is not computed here: state_ and falling_ are
 * kept for callers to read.
 */
#include "objects/terrain/PushBox.h"

#include "actors/ActorType.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

constexpr std::string_view kLevel25Box = "l25_pushbox.png";
// Level 15: the box slides left to a stop, faster in the second part.
constexpr float kSlideSpeedPart2 = 90.0f;
constexpr float kSlideSpeed = 30.0f;
constexpr float kSlideStopPart2 = 35.0f;
constexpr float kSlideStop = 51.0f;
constexpr int kSlideWidth = 32;
// Level 24: the toggle follows a bow shot after 93 / 90 s.
constexpr float kDelayRate = 90.0f;
constexpr float kDelayEnd = 93.0f;
constexpr float kSideDamageRate = 10.0f;

}  // namespace

PushBox::PushBox() {
    SetIdentity(kId);
}

// Goes by the picture name and not by level_, so the picture alone decides whether the box can
// hurt.
bool PushBox::IsLevel25Box() const {
    return EqualNoCase(bitmapName_, kLevel25Box);
}

int PushBox::Activate(Actor* source) {
    // In level 24 any other source drops to the branches below and toggles an ordinary box at
    // once. A second bow shot during the delay starts it again from zero.
    if (level_ == 24 && source && source->GetType() == ActorType::BowShot) {
        delayRunning_ = 1;
        delayClock_ = 0.0f;
    } else if (level_ == 15) {
        slide_ = 1;
    } else if (!IsLevel25Box()) {
        state_ = state_ ? 0 : 1;
    } else {
        armed_ = 0;
    }
    return 0;
}

void PushBox::Touch(Actor* other, FrameTimer* timer) {
    if (level_ == 15 && levelPart_ == 4)
        slide_ = 0;
    if (!IsLevel25Box() || !armed_ || !other || other->GetType() != ActorType::Player || !timer)
        return;
    // Only its sides hurt: the hero may stand on it or under it.
    switch (other->GetTouchSide(rect_.left - 1, rect_.top, rect_.right + 1, rect_.bottom)) {
        case RectSide::TopRight:
        case RectSide::Right:
        case RectSide::BottomRight:
        case RectSide::BottomLeft:
        case RectSide::Left:
        case RectSide::TopLeft:
            // Scaled by the frame time, so contact costs 10 a second: a frame of 0.02 s takes 0.2.
            other->TakeDamage(kSideDamageRate * timer->GetFrameTime(), this);
            break;
        default:
            break;
    }
}

int PushBox::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    const float ft = timer.GetFrameTime();
    if (level_ == 15 && slide_) {
        const bool part2 = levelPart_ == 2;
        // x_ keeps the fraction of a pixel. At speed 30 a frame of 0.02 s moves the box 0.6, which
        // the integer rectangle alone would lose.
        x_ -= (part2 ? kSlideSpeedPart2 : kSlideSpeed) * ft;
        const float stop = part2 ? kSlideStopPart2 : kSlideStop;
        if (x_ < stop)
            x_ = stop;
        rect_.left = static_cast<int>(x_);
        rect_.right = rect_.left + kSlideWidth;
    }
    if (level_ == 24 && delayRunning_) {
        delayClock_ += kDelayRate * ft;
        if (delayClock_ > kDelayEnd) {
            delayRunning_ = 0;
            state_ = state_ ? 0 : 1;
        }
    }
    // The landing sound waits until an earlier one has finished.
    if (soundEnabled_ && sound1Request_ && !sfx.IsPlaying(sound1_)) {
        sfx.Play(sound1_, 0);
        sound1Request_ = 0;
    }
    return DrawWhole(gfx);
}

int PushBox::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // level_ and the picture name decide which fields follow, so both must match between writing
    // and reading, or the later fields shift.
    if (!Actor::Serialize(file, write, gfx, sfx))
        return 0;
    if (level_ != 4 && !IoInt32(file, write, state_))
        return 0;
    if (IsLevel25Box() && !IoInt32(file, write, armed_))
        return 0;
    return KeyAfterRead(write, gfx, kWhite);
}

}  // namespace tavrel
