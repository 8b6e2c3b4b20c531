#pragma once

#include <deque>

#include "platform/EventSource.h"

namespace tavrel {

// Events a test pushes; waiting never blocks, since nothing else could arrive.
class EventQueue : public EventSource {
  public:
    bool Peek() override { return !events_.empty(); }
    bool Poll(Event& event) override;
    void Wait() override {}
    bool SetRelativeMouse(bool on) override {
        relative_ = on;
        return true;
    }

    void Push(const Event& event) { events_.push_back(event); }
    bool RelativeMouse() const { return relative_; }

  private:
    std::deque<Event> events_;
    bool relative_ = false;
};

}  // namespace tavrel
