/*
 * Drops a ball straight down after its item has been used. OnItemUsed places the ball and has the
 * target activated as the drop begins; Update then moves it to its resting height. active_ doubles
 * as the record of whether the ball was put, so no field is added to the saved data.
 */
#include "objects/machines/HeavyBall.h"

#include <string_view>

#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr std::string_view kPicture = "l25_heavy_ball.png";
constexpr std::string_view kSound = "t_wobble.wav";
constexpr float kStart = 157.0f;
constexpr float kRest = 200.0f;
constexpr float kDropRate = 120.0f;
constexpr int kSize = 20;

}  // namespace

HeavyBall::HeavyBall() {
    SetIdentity(kId);
}

int HeavyBall::OnItemUsed() {
    active_ = 0;
    sound1Request_ = 1;
    dropping_ = 1;
    // The ball appears in its own column, left of the narrow rectangle that SetUp gave the place.
    SetRect(24, 157, 44, 177);
    y_ = kStart;
    return MenuAction::ActivateTargets;
}

int HeavyBall::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (dropping_) {
        y_ += kDropRate * timer.GetFrameTime();
        // The 43 pixels from 157 to 200 take about 0.36 seconds.
        if (y_ > kRest) {
            y_ = kRest;
            dropping_ = 0;
        }
        rect_.top = static_cast<int>(y_);
        rect_.bottom = rect_.top + kSize;
    }
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    // Still active means no ball was put yet, so there is nothing to draw. After the drop active_
    // is 0 and the resting ball stays visible.
    if (!dropping_ && active_)
        return 1;
    Rect dest = rect_;
    return gfx.BlitToBack(surface_, nullptr, &dest, 1) ? 1 : 0;
}

int HeavyBall::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, kPicture) || !LoadOwnSound(*this, sfx, 1, kSound))
            return 0;
        menuId_ = 6;
        hasMessage_ = 1;
        SetMessage("I must activate the switch somehow.");
        if (!AddTarget(1, 9) || !AddItemCon("Heavy ball"))
            return 0;
        SetRect(49, 140, 52, 157);
    }
    return KeyAfterRead(0, gfx);
}

int HeavyBall::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // A ball saved while dropping is saved where it comes to rest: the drop
    // itself is not in the record.
    const Rect now = rect_;
    if (write && dropping_) {
        // Left and right were already set by OnItemUsed; just the height differs, with top 200 and
        // bottom 220.
        rect_.top = static_cast<int>(kRest);
        rect_.bottom = rect_.top + kSize;
    }
    const int ok = ActionActor::Serialize(file, write, gfx, sfx);
    if (write)
        rect_ = now;
    if (!ok)
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
