#pragma once

#include <array>
#include <cstdint>

#include "platform/EventSource.h"

namespace tavrel {

// The rectangle that bounds the game's cursor, every edge reachable.
struct CursorLimits {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The window's rectangle in game pixels: the logical screen is 640 x 480.
inline constexpr CursorLimits kScreenCursorLimits{0, 0, 640, 480};

// Relative motion since the last poll and four buttons (high bit = held).
struct MouseState {
    int32_t lX = 0;
    int32_t lY = 0;
    int32_t lZ = 0;
    std::array<uint8_t, 4> rgbButtons{};
};

// Keyboard and mouse as the game reads them: once per frame, as immediate
// state. The main loop hands every event to HandleEvent; Poll then takes a
// snapshot of what is held, and the game's questions answer from that
// snapshot, so a key pressed and released between two polls is never seen.
class InputEngine {
  public:
    static constexpr int kKeyboard = 0;
    static constexpr int kMouse = 1;

    InputEngine() = default;
    InputEngine(const InputEngine&) = delete;
    InputEngine& operator=(const InputEngine&) = delete;
    virtual ~InputEngine() = default;

    // Keeps the event source (for relative mouse mode), takes the cursor
    // limits and places the cursor at (310, 270); 1.
    int Init(EventSource& events, const CursorLimits& limits = kScreenCursorLimits);
    // kKeyboard or kMouse, acquired at once; another kind releases everything and gives 0.
    int CreateDevice(int kind);
    // Acquire or unacquire both devices that exist; 1. The mouse is
    // acquired in relative mode, as the cursor is the game's own.
    int Acquire();
    int Unacquire();
    // Unacquires and drops both devices; nothing before Init.
    void Release();

    // Tracks one event of the window: keys, buttons, motion, focus.
    void HandleEvent(const Event& event);
    // Reads both devices and moves the cursor; once at the start of every frame.
    void Poll();

    // 1 when the key with that code was held at the last poll.
    int IsKeyDown(int code) const;
    // The lowest code held at the last poll, -1 when none.
    int GetFirstKeyDown() const;
    int IsLeftButtonDown() const;
    int IsRightButtonDown() const;
    // Writes cursor x and y into `out` and returns it.
    int* GetCursorPos(int out[2]) const;

    const MouseState& GetMouseState() const { return mouse_state_; }

    // Everything held now reads as up until it is let go, so that only a
    // press that starts later is seen. Clearing the hold shows what is held.
    void HoldBackHeld();
    void ClearHoldBack();

  private:
    struct Device {
        bool exists = false;
        bool acquired = false;
    };

    void AcquireDevice(Device& device, bool relative);
    void UnacquireDevice(Device& device, bool relative);
    // Hides the held-back keys and buttons from the last poll's snapshot; a
    // release ends the hold, even one between two polls.
    void ApplyHoldBack();

    EventSource* events_ = nullptr;  // null until Init
    Device keyboard_;
    Device mouse_;
    bool focused_ = true;

    std::array<uint8_t, 256> key_state_{};
    MouseState mouse_state_;
    int cursor_x_ = 0;
    int cursor_y_ = 0;
    CursorLimits limits_;

    // What the events say is held now, and motion not yet polled.
    std::array<uint8_t, 256> held_keys_{};
    std::array<uint8_t, 4> held_buttons_{};
    std::array<bool, 256> held_back_keys_{};
    std::array<bool, 4> held_back_buttons_{};
    int32_t motion_x_ = 0;
    int32_t motion_y_ = 0;
};

}  // namespace tavrel
