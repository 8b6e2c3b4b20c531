/*
 * Draws a cross that drops to the ground when activated and vanishes when taken. Activate only
 * sets falling_; Update then moves y_, copies it into rect_ and draws there, so the picture and
 * the object's area stay together. Taking it clears active_, which ends the drawing and a fall
 * still under way.
 */
#include "objects/holders/Cross.h"

#include "actors/MenuAction.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kGroundY = 106.0f;
constexpr float kFallSpeed = 80.0f;  // pixels a second
constexpr int kHeight = 22;

}  // namespace

Cross::Cross() {
    SetIdentity(kId);
}

int Cross::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName("l13_ret_cross.png");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "l13_ret_cross.png"))
            return 0;
        SetMenuID(5);
        SetItemName("Cross");
        SetRect(514, 55, 536, 77);
        y_ = 55.0f;
        if (!LoadSetUpSound(sfx, 1, "item_fall.wav"))
            return 0;
    }
    // With reload 1 this is the only step, so surface_ must already be valid from the read.
    return gfx ? gfx->UseColorKey(surface_, kTopLeftColor) : 1;
}

int Cross::Activate(Actor*) {
    falling_ = 1;
    return 0;
}

int Cross::GetMenuAction() {
    // Only the first menu entry takes the cross; another selection leaves it in place.
    if (Selection() != 0)
        return MenuAction::None;
    active_ = 0;
    return MenuAction::TakeItem;
}

int Cross::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!active_)
        return 1;
    if (falling_) {
        // From 55 to 106 is 51 pixels, about 0.64 seconds at 80 pixels a second. The clamp keeps a
        // long frame from carrying it below the ground.
        y_ += kFallSpeed * timer.GetFrameTime();
        if (y_ > kGroundY) {
            y_ = kGroundY;
            falling_ = 0;
            RequestSound1();
        }
        rect_.top = static_cast<int>(y_);
        rect_.bottom = rect_.top + kHeight;
    }
    if (!gfx.BlitToBack(surface_, nullptr, &rect_, 1))
        return 0;
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    return 1;
}

int Cross::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ItemHolder::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
