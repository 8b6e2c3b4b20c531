/*
 * Hands out pushed events oldest first; an empty queue leaves the caller's event untouched.
 */
#include "platform/headless/EventQueue.h"

namespace tavrel {

bool EventQueue::Poll(Event& event) {
    if (events_.empty())
        return false;
    event = events_.front();
    events_.pop_front();
    return true;
}

}  // namespace tavrel
