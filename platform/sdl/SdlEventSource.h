#pragma once

#include <deque>

#include "platform/EventSource.h"

union SDL_Event;

namespace tavrel {

// The window's events from SDL, reduced to what the game reacts to: closing,
// minimising and restoring, focus, keys (by scancode, without repeats), mouse
// motion and four buttons.
class SdlEventSource : public EventSource {
  public:
    SdlEventSource();
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;
    ~SdlEventSource() override;

    bool Peek() override;
    bool Poll(Event& event) override;
    void Wait() override;
    // Where SDL has no relative mode the cursor is hidden and motion comes
    // from the change of the absolute position; the result is then false.
    bool SetRelativeMouse(bool on) override;

    // One SDL event in the game's terms; false for one the game has no use for.
    bool Translate(const SDL_Event& in, Event& out);

  private:
    // Moves SDL's waiting events over until one of use is found.
    void Drain();

    bool started_ = false;
    bool relative_ = false;  // SDL's own relative mode is on
    bool quit_sent_ = false;
    bool has_position_ = false;
    int last_x_ = 0;
    int last_y_ = 0;
    std::deque<Event> pending_;
};

}  // namespace tavrel
