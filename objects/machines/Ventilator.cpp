/*
 * Runs a ventilator through three states: not set up, standing still, and running. setUp_ marks
 * the first step and a cleared active_ the running state. Using the item opens the menu entry that
 * switches it on, and that entry activates the targets. Once running, nothing here stops it.
 */
#include "objects/machines/Ventilator.h"

#include <string_view>

#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/common/FrameClock.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr std::string_view kPicture = "l21_acom_ventilator.png";
constexpr std::string_view kSound = "ventilator.wav";
constexpr int kBody = 18;
constexpr int kRotorFrames = 3;
constexpr float kRotorRate = 25.0f;

}  // namespace

Ventilator::Ventilator() {
    SetIdentity(kId);
}

int Ventilator::OnItemUsed() {
    setUp_ = 1;
    // The item can be used once; from then on the second entry, which starts the ventilator, takes
    // over.
    SetMenuEntry(0, MenuItemState::Disabled);
    SetMenuEntry(1, MenuItemState::Enabled);
    return MenuAction::None;
}

int Ventilator::GetMenuAction() {
    switch (Selection()) {
        case 0:
            return MenuAction::UseItem;
        case 1:
            active_ = 0;
            sound1Request_ = 1;
            return MenuAction::ActivateTargets;
        case 2:
            return MenuAction::ShowMessage;
        default:
            return MenuAction::None;
    }
}

int Ventilator::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // The request is not cleared here, so the call repeats in each frame and the volume can follow
    // the listener.
    if (soundEnabled_ && sound1Request_)
        LoopAtListenerVolume(sfx, sound1_, false);
    if (active_) {
        if (!setUp_)
            return 1;
        const Rect source{0, 0, kBody, 32};
        Rect dest = rect_;
        return gfx.BlitToBack(surface_, &source, &dest, 1) ? 1 : 0;
    }
    // Raised again in each running frame, so a ventilator read back while running gets its sound
    // from the second frame on.
    sound1Request_ = 1;
    const Rect body{kBody, 0, 2 * kBody, 32};
    Rect dest = rect_;
    if (!gfx.BlitToBack(surface_, &body, &dest, 1))
        return 0;
    RunClock(rotor_, kRotorRate, timer.GetFrameTime(), static_cast<float>(kRotorFrames));
    const int n = FrameAt(rotor_, kRotorFrames);
    // The rotor frames follow the two 18-pixel bodies on the sheet: frame 2 spans 72 to 90.
    const Rect rotor{36 + kBody * n, 0, 54 + kBody * n, kBody};
    // The rotor covers the upper 18 of the body's 32 rows, so it must be drawn after the body.
    Rect top{rect_.left, rect_.top, rect_.right, rect_.top + kBody};
    return gfx.BlitToBack(surface_, &rotor, &top, 1) ? 1 : 0;
}

int Ventilator::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        if (!LoadOwnPicture(*this, gfx, kPicture))
            return 0;
        if (!AddItemCon("Ventilator") || !AddTarget(2, 56) || !AddTarget(2, 58))
            return 0;
        menuId_ = 6;
        hasMessage_ = 1;
        SetMessage("That is a light boat, I can blow it away.");
        SetRect(323, 108, 341, 140);
        if (!LoadOwnSound(*this, sfx, 1, kSound))
            return 0;
    }
    return KeyAfterRead(0, gfx);
}

int Ventilator::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    // The rotor's clock is left out of the record, as it affects nothing but the frame shown.
    if (!IoInt32(file, write, setUp_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
