/*
 * Turns SDL's event stream into the game's own events, one at a time. Peek, Poll and Wait pull
 * from SDL through Translate, which drops what the game has no use for, and park the result in
 * pending_ until Poll takes it. Translate also keeps state between calls (the last mouse position,
 * whether Quit was sent), so SDL events must pass through it once each and in order.
 */
#include "platform/sdl/SdlEventSource.h"

#include <SDL.h>

#include <optional>

namespace tavrel {

namespace {

// The window's changes the game hears of; none for the others.
std::optional<EventType> WindowEventType(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE:
            return EventType::Quit;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return EventType::Minimized;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return EventType::Restored;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return EventType::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return EventType::FocusLost;
        default:
            return std::nullopt;
    }
}

// The game's number of a mouse button: left 0, right 1, middle 2, the first
// extra one 3; none for the others.
std::optional<int> MouseButtonCode(uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlEventSource::SdlEventSource() {
    started_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
}

SdlEventSource::~SdlEventSource() {
    if (relative_)
        SDL_SetRelativeMouseMode(SDL_FALSE);
    // SDL counts the starts of a subsystem, so only a start that succeeded here is paired with a
    // quit.
    if (started_)
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool SdlEventSource::Translate(const SDL_Event& in, Event& out) {
    // Clears what an earlier event left, as each case sets only its own fields. When the result is
    // false, out may be partly filled and must not be used.
    out = Event{};
    switch (in.type) {
        case SDL_QUIT:
            out.type = EventType::Quit;
            break;
        case SDL_WINDOWEVENT:
            if (const auto type = WindowEventType(in.window.event))
                out.type = *type;
            else
                return false;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The game reads held keys; the system's repeats would only be noise.
            if (in.key.repeat)
                return false;
            out.type = in.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            out.code = in.key.keysym.scancode;
            break;
        case SDL_MOUSEMOTION:
            out.type = EventType::MouseMotion;
            out.x = in.motion.x;
            out.y = in.motion.y;
            if (relative_) {
                out.dx = in.motion.xrel;
                out.dy = in.motion.yrel;
            } else if (has_position_) {
                out.dx = in.motion.x - last_x_;
                out.dy = in.motion.y - last_y_;
            }
            // Kept up in relative mode too, so the first motion after leaving it is measured from
            // the latest position reported.
            has_position_ = true;
            last_x_ = in.motion.x;
            last_y_ = in.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto code = MouseButtonCode(in.button.button))
                out.code = *code;
            else
                return false;
            out.type = in.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseButtonDown
                                                      : EventType::MouseButtonUp;
            break;
        default:
            return false;
    }
    if (out.type == EventType::Quit) {
        // Closing the window gives SDL's quit as well; the game hears it once.
        if (quit_sent_)
            return false;
        quit_sent_ = true;
    }
    return true;
}

void SdlEventSource::Drain() {
    SDL_Event in;
    Event out;
    // Stops at the first useful event and leaves the rest in SDL's queue. With a key repeat, a
    // motion and a click waiting, the repeat is dropped, the motion goes to pending_ and the click
    // stays with SDL.
    while (pending_.empty() && SDL_PollEvent(&in))
        if (Translate(in, out))
            pending_.push_back(out);
}

bool SdlEventSource::Peek() {
    Drain();
    return !pending_.empty();
}

bool SdlEventSource::Poll(Event& event) {
    Drain();
    if (pending_.empty())
        return false;
    event = pending_.front();
    pending_.pop_front();
    return true;
}

void SdlEventSource::Wait() {
    SDL_Event in;
    Event out;
    // Returns at once if an event is already parked; an event Translate refuses does not end the
    // wait.
    while (pending_.empty()) {
        if (!SDL_WaitEvent(&in))
            return;  // SDL itself failed: let the loop go on
        if (Translate(in, out))
            pending_.push_back(out);
    }
}

bool SdlEventSource::SetRelativeMouse(bool on) {
    if (!on) {
        if (relative_)
            SDL_SetRelativeMouseMode(SDL_FALSE);
        relative_ = false;
        // Done even when relative_ was false, because a refused relative mode hides the cursor by
        // itself.
        SDL_ShowCursor(SDL_ENABLE);
        return true;
    }
    relative_ = SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
    // The game draws its own cursor over the frame.
    if (!relative_)
        SDL_ShowCursor(SDL_DISABLE);
    return relative_;
}

}  // namespace tavrel
