/*
 * Pushes raw SDL events into SDL's own queue and checks the events that the source makes of them.
 * The helpers fill in one kind of SDL event each, and Take polls until nothing is left. The tests
 * cover what is dropped (key repeats, window changes of no interest, a fifth mouse button), what
 * is merged (closing and quitting) and how mouse motion is worked out from positions.
 */
#include "platform/sdl/SdlEventSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace tavrel {
namespace {

// SDL's queue works without a display, so events pushed into it come out
// through the source as the main loop would see them.
class SdlEventSourceTest : public ::testing::Test {
  protected:
    // SDL_PushEvent returns 1 when the event was queued. A failed ASSERT leaves only this helper,
    // so the test itself goes on.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void Key(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat;
        Push(e);
    }
    void Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        Push(e);
    }
    // Position and delta are given separately, so a test can make them contradict each other.
    void Motion(int x, int y, int xrel, int yrel) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = xrel;
        e.motion.yrel = yrel;
        Push(e);
    }
    void Button(Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        Push(e);
    }
    // SDL's queue belongs to the whole process while the source is new for each test, so a test
    // has to drain what it pushed or the next one would receive it.
    std::vector<Event> Take() {
        std::vector<Event> out;
        Event e;
        while (source.Poll(e))
            out.push_back(e);
        return out;
    }

    SdlEventSource source;
};

TEST_F(SdlEventSourceTest, KeysWithoutRepeatsAndWindowChanges) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
    Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE, 1);  // the system's repeat
    Key(SDL_KEYUP, SDL_SCANCODE_SPACE);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_MOVED);  // of no interest
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    ASSERT_TRUE(source.Peek());
    const auto events = Take();
    // Eight events went in; the repeat and the move are dropped. The Peek before this took nothing
    // out of the queue.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].type, EventType::KeyDown);
    EXPECT_EQ(events[0].code, SDL_SCANCODE_SPACE);
    EXPECT_EQ(events[1].type, EventType::KeyUp);
    EXPECT_EQ(events[2].type, EventType::FocusLost);
    EXPECT_EQ(events[3].type, EventType::Minimized);
    EXPECT_EQ(events[4].type, EventType::Restored);
    EXPECT_EQ(events[5].type, EventType::FocusGained);
    EXPECT_FALSE(source.Peek());
}

TEST_F(SdlEventSourceTest, ClosingTheWindowQuitsOnce) {
    // SDL sends its own quit event when the last window is closed, so one click can deliver both;
    // the game must see a single Quit.
    Window(SDL_WINDOWEVENT_CLOSE);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    const auto events = Take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, EventType::Quit);
}

TEST_F(SdlEventSourceTest, MouseButtonsAndMotionFromAbsolutePositions) {
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    // SDL numbers left 1, right 3 and X1 4, while the codes expected below are 0, 1 and 3, so
    // subtracting one would be wrong for the right button.
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2);  // a fifth button the game has no room for
    // Without relative mode the motion is the change of position, whatever SDL's own deltas say.
    Motion(100, 50, 0, 0);
    Motion(90, 60, 99, 99);
    const auto events = Take();
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].type, EventType::MouseButtonDown);
    EXPECT_EQ(events[0].code, 0);
    EXPECT_EQ(events[1].code, 1);
    EXPECT_EQ(events[2].type, EventType::MouseButtonUp);
    EXPECT_EQ(events[2].code, 3);
    EXPECT_EQ(events[3].type, EventType::MouseMotion);
    EXPECT_EQ(events[3].dx, 0);  // no earlier position to measure from
    EXPECT_EQ(events[4].x, 90);
    // 90 - 100 gives -10 and 60 - 50 gives 10; the 99s that SDL reported are ignored.
    EXPECT_EQ(events[4].dx, -10);
    EXPECT_EQ(events[4].dy, 10);
}

}  // namespace
}  // namespace tavrel
