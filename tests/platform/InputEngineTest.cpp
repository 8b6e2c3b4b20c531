#include "platform/InputEngine.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/KeyCodes.h"
#include "platform/ScancodeTable.h"
#include "platform/headless/EventQueue.h"

namespace tavrel {
namespace {

// The engine as the game starts it, fed the way the main loop feeds it.
class InputEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(input.Init(events), 1);
        ASSERT_EQ(input.CreateDevice(InputEngine::kMouse), 1);
        ASSERT_EQ(input.CreateDevice(InputEngine::kKeyboard), 1);
    }

    void Push(EventType type, int code = 0) {
        Event e;
        e.type = type;
        e.code = code;
        events.Push(e);
    }
    void Press(int key) { Push(EventType::KeyDown, ScancodeFromKeyCode(key)); }
    void Lift(int key) { Push(EventType::KeyUp, ScancodeFromKeyCode(key)); }
    void Move(int dx, int dy) {
        Event e;
        e.type = EventType::MouseMotion;
        e.dx = dx;
        e.dy = dy;
        events.Push(e);
    }
    // Hands the waiting events over, then starts a frame.
    void Frame() {
        Event e;
        while (events.Poll(e))
            input.HandleEvent(e);
        input.Poll();
    }
    std::pair<int, int> Cursor() const {
        int pos[2];
        input.GetCursorPos(pos);
        return {pos[0], pos[1]};
    }

    EventQueue events;
    InputEngine input;
};

TEST_F(InputEngineTest, HeldKeysAreSeenInEveryFrameUntilReleased) {
    Press(DIK_SPACE);
    Press(DIK_LEFT);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 1);
        EXPECT_EQ(input.IsKeyDown(DIK_LEFT), 1);
        EXPECT_EQ(input.IsKeyDown(DIK_RIGHT), 0);
    }
    Lift(DIK_SPACE);
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 0);
    EXPECT_EQ(input.IsKeyDown(DIK_LEFT), 1);
}

TEST_F(InputEngineTest, StateChangesOnlyAtPoll) {
    Press(DIK_RETURN);
    Lift(DIK_RETURN);
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_RETURN), 0);  // pressed and released between polls

    Press(DIK_A);
    Event e;
    while (events.Poll(e))
        input.HandleEvent(e);
    EXPECT_EQ(input.IsKeyDown(DIK_A), 0);  // not before the next poll
    input.Poll();
    EXPECT_EQ(input.IsKeyDown(DIK_A), 1);
}

TEST_F(InputEngineTest, FirstKeyDownIsTheLowestCode) {
    Frame();
    EXPECT_EQ(input.GetFirstKeyDown(), -1);
    Press(DIK_RETURN);
    Press(DIK_ESCAPE);
    Frame();
    EXPECT_EQ(input.GetFirstKeyDown(), DIK_ESCAPE);
    Lift(DIK_ESCAPE);
    Press(DIK_DOWN);
    Frame();
    EXPECT_EQ(input.GetFirstKeyDown(), DIK_RETURN);
}

TEST_F(InputEngineTest, CodesOutsideTheTableAreNeverHeld) {
    Press(DIK_ESCAPE);
    Push(EventType::KeyDown, 0);       // an unknown scancode
    Push(EventType::KeyDown, 100000);  // and one past SDL's
    Frame();
    EXPECT_EQ(input.GetFirstKeyDown(), DIK_ESCAPE);
    for (int code : {-1, 0, 256, INT_MAX, INT_MIN})
        EXPECT_EQ(input.IsKeyDown(code), 0) << code;
}

TEST_F(InputEngineTest, CursorFollowsMotionAndStopsAtTheLimits) {
    Frame();
    EXPECT_EQ(Cursor(), std::make_pair(310, 270));
    Move(5, -3);
    Move(2, 1);
    Frame();
    EXPECT_EQ(input.GetMouseState().lX, 7);
    EXPECT_EQ(input.GetMouseState().lY, -2);
    EXPECT_EQ(Cursor(), std::make_pair(317, 268));
    Frame();  // motion is counted once
    EXPECT_EQ(input.GetMouseState().lX, 0);
    EXPECT_EQ(Cursor(), std::make_pair(317, 268));

    // Far past the left and top edges: stops there and remembers no overshoot.
    Move(-5000, -5000);
    Frame();
    EXPECT_EQ(Cursor(), std::make_pair(0, 0));
    Move(4, 6);
    Frame();
    EXPECT_EQ(Cursor(), std::make_pair(4, 6));

    // The far limits are reachable too.
    Move(INT_MAX, INT_MAX);
    Move(INT_MAX, INT_MAX);
    Frame();
    EXPECT_EQ(Cursor(), std::make_pair(640, 480));
}

TEST_F(InputEngineTest, ButtonsLeftAndRight) {
    Push(EventType::MouseButtonDown, 0);
    Push(EventType::MouseButtonDown, 2);
    Frame();
    EXPECT_EQ(input.IsLeftButtonDown(), 1);
    EXPECT_EQ(input.IsRightButtonDown(), 0);
    Push(EventType::MouseButtonUp, 0);
    Push(EventType::MouseButtonDown, 1);
    Push(EventType::MouseButtonDown, 7);  // no such button
    Frame();
    EXPECT_EQ(input.IsLeftButtonDown(), 0);
    EXPECT_EQ(input.IsRightButtonDown(), 1);
}

// What is held when the hold starts reads as up until it is let go; a press
// that starts later is seen, even one that starts between two polls.
TEST_F(InputEngineTest, HeldBackPressesShowOnlyOnceLetGoAndPressedAgain) {
    Press(DIK_RETURN);
    Push(EventType::MouseButtonDown, 0);
    Frame();
    input.HoldBackHeld();
    EXPECT_EQ(input.IsKeyDown(DIK_RETURN), 0);
    EXPECT_EQ(input.IsLeftButtonDown(), 0);
    EXPECT_EQ(input.GetFirstKeyDown(), -1);
    Press(DIK_SPACE);  // a new press during the hold
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_RETURN), 0);
    EXPECT_EQ(input.IsLeftButtonDown(), 0);
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 1);
    // Let go and pressed again before the next poll.
    Lift(DIK_RETURN);
    Press(DIK_RETURN);
    Push(EventType::MouseButtonUp, 0);
    Push(EventType::MouseButtonDown, 0);
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_RETURN), 1);
    EXPECT_EQ(input.IsLeftButtonDown(), 1);

    // Cleared, the hold shows what is held from the next poll; losing the focus clears it too.
    input.HoldBackHeld();
    input.ClearHoldBack();
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_RETURN), 1);
    input.HoldBackHeld();
    Push(EventType::FocusLost);
    Push(EventType::FocusGained);
    Press(DIK_RETURN);
    Frame();  // takes the devices back
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_RETURN), 1);
}

TEST_F(InputEngineTest, UnacquiredDevicesReadNothingUntilTakenBack) {
    EXPECT_TRUE(events.RelativeMouse());
    Press(DIK_SPACE);
    Push(EventType::MouseButtonDown, 0);
    Frame();
    ASSERT_EQ(input.IsKeyDown(DIK_SPACE), 1);

    // Switching away: the loop sees the focus go and unacquires.
    Push(EventType::FocusLost);
    Frame();
    EXPECT_EQ(input.Unacquire(), 1);
    EXPECT_FALSE(events.RelativeMouse());
    Press(DIK_W);
    Move(50, 50);
    Frame();
    EXPECT_EQ(input.GetFirstKeyDown(), -1);
    EXPECT_EQ(input.IsLeftButtonDown(), 0);
    Frame();  // still no focus: the devices stay away
    EXPECT_EQ(input.GetFirstKeyDown(), -1);
    EXPECT_EQ(Cursor(), std::make_pair(310, 270));

    // Back again: what was held before the switch is forgotten, motion made
    // meanwhile is dropped, new presses count.
    Push(EventType::FocusGained);
    Frame();
    EXPECT_EQ(input.Acquire(), 1);
    EXPECT_TRUE(events.RelativeMouse());
    Press(DIK_Q);
    Move(1, 1);
    Frame();
    EXPECT_EQ(input.GetFirstKeyDown(), DIK_Q);
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 0);
    EXPECT_EQ(Cursor(), std::make_pair(311, 271));
}

TEST_F(InputEngineTest, APollWithTheFocusTakesTheDevicesBack) {
    Press(DIK_P);
    input.Unacquire();
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_P), 0);  // the frame that takes it back reads nothing
    Frame();
    EXPECT_EQ(input.IsKeyDown(DIK_P), 1);
    EXPECT_TRUE(events.RelativeMouse());
}

TEST(InputEngine, AnUnknownDeviceKindReleasesEverything) {
    EventQueue events;
    InputEngine input;
    ASSERT_EQ(input.Init(events), 1);
    ASSERT_EQ(input.CreateDevice(InputEngine::kMouse), 1);
    EXPECT_EQ(input.CreateDevice(2), 0);
    EXPECT_FALSE(events.RelativeMouse());
    Event e;
    e.type = EventType::KeyDown;
    e.code = ScancodeFromKeyCode(DIK_SPACE);
    input.HandleEvent(e);
    input.Poll();
    EXPECT_EQ(input.IsKeyDown(DIK_SPACE), 0);
    EXPECT_EQ(input.CreateDevice(InputEngine::kKeyboard), 0);  // nothing to create it from
    input.Release();                                           // harmless twice
}

}  // namespace
}  // namespace tavrel
