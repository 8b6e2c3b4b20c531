/*
 * Turns window events into keyboard and mouse state that holds still between polls. HandleEvent
 * only gathers, into the held tables and the motion sums; Poll copies those into the snapshot,
 * hides held-back entries and then moves the cursor, and the question methods read only what Poll
 * left. Init must come before CreateDevice, and Release drops the event source, so Init is needed
 * again after it.
 */
#include "platform/InputEngine.h"

#include <algorithm>
#include <climits>

#include "platform/ScancodeTable.h"

namespace tavrel {

namespace {

constexpr uint8_t kHeld = 0x80;

// Sums that stay in range however far a test or a driver throws the mouse.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    // Two 32-bit values cannot overflow a 64-bit sum, so the clamp sees the true total.
    const int64_t sum = int64_t{a} + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

}  // namespace

// Only the address of `events` is kept, so the source must live until Release. No device exists
// yet, and the starting cursor is not checked against the limits before the first Poll.
int InputEngine::Init(EventSource& events, const CursorLimits& limits) {
    events_ = &events;
    limits_ = limits;
    cursor_x_ = 310;
    cursor_y_ = 270;
    return 1;
}

int InputEngine::CreateDevice(int kind) {
    // Before Init this gives 0, and Release then returns at once as there is nothing to drop.
    if (!events_ || (kind != kKeyboard && kind != kMouse)) {
        Release();
        return 0;
    }
    if (kind == kKeyboard) {
        keyboard_.exists = true;
        AcquireDevice(keyboard_, false);
    } else {
        mouse_.exists = true;
        AcquireDevice(mouse_, true);
    }
    return 1;
}

// Acquiring a device twice changes nothing, so motion already gathered is kept.
void InputEngine::AcquireDevice(Device& device, bool relative) {
    if (!device.exists || device.acquired)
        return;
    device.acquired = true;
    if (relative) {
        // Motion made while the mouse was someone else's is not ours.
        motion_x_ = motion_y_ = 0;
        events_->SetRelativeMouse(true);
    }
}

void InputEngine::UnacquireDevice(Device& device, bool relative) {
    if (!device.exists || !device.acquired)
        return;
    device.acquired = false;
    if (relative)
        events_->SetRelativeMouse(false);
}

int InputEngine::Acquire() {
    AcquireDevice(mouse_, true);
    AcquireDevice(keyboard_, false);
    return 1;
}

int InputEngine::Unacquire() {
    UnacquireDevice(mouse_, true);
    UnacquireDevice(keyboard_, false);
    return 1;
}

// Unacquire has to run first: it needs the acquired flags and `events_` to leave relative mode.
// The held tables, cursor and limits are not reset here.
void InputEngine::Release() {
    if (!events_)
        return;
    Unacquire();
    keyboard_ = {};
    mouse_ = {};
    key_state_.fill(0);
    mouse_state_ = {};
    events_ = nullptr;
}

// Keys and buttons are tracked even while their device is not acquired, so one pressed in that
// time reads as held once the device is back.
void InputEngine::HandleEvent(const Event& event) {
    switch (event.type) {
        case EventType::KeyDown:
        case EventType::KeyUp: {
            const int code = KeyCodeFromScancode(event.code);
            // Code 0 and below are dropped, so entry 0 of the table is never set.
            if (code > 0) {
                held_keys_[code] = event.type == EventType::KeyDown ? kHeld : 0;
                // Ending the hold here matters when a key is released and pressed again between
                // two polls: the snapshot alone would show it held throughout.
                if (event.type == EventType::KeyUp)
                    held_back_keys_[code] = false;
            }
            break;
        }
        case EventType::MouseButtonDown:
        case EventType::MouseButtonUp:
            if (event.code >= 0 && event.code < static_cast<int>(held_buttons_.size())) {
                held_buttons_[event.code] = event.type == EventType::MouseButtonDown ? kHeld : 0;
                if (event.type == EventType::MouseButtonUp)
                    held_back_buttons_[event.code] = false;
            }
            break;
        case EventType::MouseMotion:
            if (mouse_.acquired) {
                motion_x_ = SaturatingAdd(motion_x_, event.dx);
                motion_y_ = SaturatingAdd(motion_y_, event.dy);
            }
            break;
        case EventType::FocusLost:
            // Releases may go to the other application: forget what was held.
            focused_ = false;
            held_keys_.fill(0);
            held_buttons_.fill(0);
            // A hold left standing would also hide the first press after the focus returns.
            ClearHoldBack();
            break;
        case EventType::FocusGained:
            focused_ = true;
            break;
        default:
            break;
    }
}

// While the window has the focus, an unacquired device is taken back by the next poll, which
// itself still reads nothing.
void InputEngine::Poll() {
    if (keyboard_.exists) {
        key_state_.fill(0);
        // A device that is not ours reads as nothing held; it is taken back
        // when the window has the focus again, to be read from the next poll.
        if (keyboard_.acquired)
            key_state_ = held_keys_;
        else if (focused_)
            AcquireDevice(keyboard_, false);
    }
    if (mouse_.exists) {
        mouse_state_ = {};
        if (mouse_.acquired) {
            mouse_state_.lX = motion_x_;
            mouse_state_.lY = motion_y_;
            mouse_state_.rgbButtons = held_buttons_;
        } else if (focused_) {
            AcquireDevice(mouse_, true);
        }
        // Cleared once taken, so each movement shifts the cursor a single time.
        motion_x_ = motion_y_ = 0;
    }
    ApplyHoldBack();
    // The cursor stops at the limits and remembers no overshoot.
    cursor_x_ = std::clamp(SaturatingAdd(cursor_x_, mouse_state_.lX), limits_.left,
                           std::max(limits_.left, limits_.right));
    // With bottom 480, a cursor at 470 moved by 30 stops at 480, and a move of -5 then gives 475.
    // The max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    cursor_y_ = std::clamp(SaturatingAdd(cursor_y_, mouse_state_.lY), limits_.top,
                           std::max(limits_.top, limits_.bottom));
}

namespace {

template <size_t N>
void HideHeldBack(std::array<uint8_t, N>& state, std::array<bool, N>& heldBack) {
    for (size_t i = 0; i < N; ++i) {
        if (!heldBack[i])
            continue;
        if (state[i] & kHeld)
            state[i] = 0;
        else
            heldBack[i] = false;
    }
}

}  // namespace

void InputEngine::ApplyHoldBack() {
    HideHeldBack(key_state_, held_back_keys_);
    HideHeldBack(mouse_state_.rgbButtons, held_back_buttons_);
}

// Works from the last snapshot, so a key pressed since that poll is not held back.
void InputEngine::HoldBackHeld() {
    for (size_t i = 0; i < key_state_.size(); ++i)
        held_back_keys_[i] = held_back_keys_[i] || (key_state_[i] & kHeld) != 0;
    for (size_t i = 0; i < mouse_state_.rgbButtons.size(); ++i)
        held_back_buttons_[i] = held_back_buttons_[i] || (mouse_state_.rgbButtons[i] & kHeld) != 0;
    ApplyHoldBack();
}

// Entries already hidden stay zero in the snapshot until the next Poll copies the held tables
// again.
void InputEngine::ClearHoldBack() {
    held_back_keys_.fill(false);
    held_back_buttons_.fill(false);
}

int InputEngine::IsKeyDown(int code) const {
    // Codes come from the settings file too: anything outside the table is never held.
    if (code < 0 || code >= static_cast<int>(key_state_.size()))
        return 0;
    return (key_state_[code] & kHeld) ? 1 : 0;
}

int InputEngine::GetFirstKeyDown() const {
    for (int code = 0; code < static_cast<int>(key_state_.size()); ++code)
        if (IsKeyDown(code))
            return code;
    return -1;
}

int InputEngine::IsLeftButtonDown() const {
    return (mouse_state_.rgbButtons[0] & kHeld) ? 1 : 0;
}

int InputEngine::IsRightButtonDown() const {
    return (mouse_state_.rgbButtons[1] & kHeld) ? 1 : 0;
}

// `out` must have room for two ints; the 2 in the parameter is not enforced by the language.
int* InputEngine::GetCursorPos(int out[2]) const {
    out[0] = cursor_x_;
    out[1] = cursor_y_;
    return out;
}

}  // namespace tavrel
