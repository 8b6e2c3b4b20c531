#pragma once

#include <cstdint>

namespace tavrel {

enum class EventType {
    Quit,         // the window was closed from outside
    Minimized,    // hidden or minimised
    Restored,     // shown again
    FocusGained,  // the game became the active application
    FocusLost,    // another application became active
    KeyDown,      // `code` is the SDL scancode
    KeyUp,
    MouseMotion,      // `dx`, `dy` relative motion; `x`, `y` absolute window position
    MouseButtonDown,  // `code` is the button, 0 left, 1 right, 2 middle, 3 fourth
    MouseButtonUp,
};

struct Event {
    EventType type = EventType::Quit;
    int code = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
};

// The window's messages: keys, mouse and window changes.
class EventSource {
  public:
    virtual ~EventSource() = default;

    // True when an event waits, without taking it.
    virtual bool Peek() = 0;
    // Takes the next event; false when none waits.
    virtual bool Poll(Event& event) = 0;
    // Blocks until an event waits.
    virtual void Wait() = 0;
    // Relative mouse mode (the cursor is the game's own); false when unsupported.
    virtual bool SetRelativeMouse(bool on) = 0;
};

}  // namespace tavrel
