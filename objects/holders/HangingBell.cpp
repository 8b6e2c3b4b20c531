/*
 * Drops a bell from its rope when the needed item is used, then offers it for taking. OnItemUsed
 * moves the object's area to the floor and switches the menu at once, while Update lets the
 * picture follow through y_. The area and the picture are therefore separate here: rect_ is not
 * used for drawing.
 */
#include "objects/holders/HangingBell.h"

#include <algorithm>

#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr float kHangingY = 310.0f;
constexpr float kFloorY = 363.0f;
constexpr float kFallSpeed = 50.0f;  // pixels a second
constexpr int kLeft = 17;
constexpr int kSize = 17;

}  // namespace

HangingBell::HangingBell() {
    SetIdentity(kId);
}

int HangingBell::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName("l13_bell.png");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "l13_bell.png"))
            return 0;
        if (!AddItemCon("Scissors"))
            return 0;
        SetMenuID(6);
        SetItemName("Bell");
        // The area is wider and taller than the 17-pixel picture, but both end at 327 while the
        // bell hangs: 310 + 17.
        SetRect(17, 293, 68, 327);
        y_ = kHangingY;
        if (!LoadSetUpSound(sfx, 1, "ropecut.wav") || !LoadSetUpSound(sfx, 2, "item_fall.wav"))
            return 0;
    }
    return gfx ? gfx->UseColorKey(surface_, kTopLeftColor) : 1;
}

int HangingBell::OnItemUsed() {
    falling_ = 1;
    RequestSound1();
    // The bell can be reached on the floor at once; its picture takes a moment.
    SetRect(17, 363, 68, 395);
    // Entry 0 uses the scissors and entry 1 takes the bell; swapping them here keeps the rope from
    // being cut twice.
    SetMenuEntry(0, MenuItemState::Disabled);
    SetMenuEntry(1, MenuItemState::Enabled);
    return MenuAction::ActivateTargets;
}

int HangingBell::GetMenuAction() {
    return UseThenTakeAction();
}

int HangingBell::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    if (!active_)
        return 1;
    if (falling_) {
        // The maximum makes a fall start no higher than the hanging place, even if y_ holds a
        // smaller value. The 53 pixels down to 363 take about 1.06 seconds.
        y_ = std::max(y_, kHangingY) + kFallSpeed * timer.GetFrameTime();
        if (y_ > kFloorY) {
            y_ = kFloorY;
            falling_ = 0;
            // Requested only on landing, apart from the rope sound, which was requested when the
            // fall began.
            sound2Request_ = 1;
        }
    }
    const int top = static_cast<int>(y_);
    const Rect dest{kLeft, top, kLeft + kSize, top + kSize};
    if (!gfx.BlitToBack(surface_, nullptr, &dest, 1))
        return 0;
    // Two separate requests, so a rope sound still waiting is not lost when the landing asks for
    // its own.
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    ServeSoundRequest(sfx, sound2Request_, sound2_);
    return 1;
}

int HangingBell::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ItemHolder::Serialize(file, write, gfx, sfx))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
