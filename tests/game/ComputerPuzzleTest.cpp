// Level 25's terminals, typed into on the keyboard through the puzzle host:
// a held key types at the 90 ms pace, only the lowest key code held counts,
// the fields stop at 18 characters, and OK compares without regard to case.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "OperateRoom.h"
#include "actors/MenuAction.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "puzzles/ComputerPuzzle.h"
#include "puzzles/PuzzleAnswers.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// The key that types a letter or a blank.
int KeyFor(char c) {
    const int key = KeyForLetter(c);
    EXPECT_NE(key, 0) << "no key types " << c;
    return key;
}

class ComputerWindow : public OperateTest {
  protected:
    ComputerPuzzle& OpenTerminal(int two) {
        lid_ = PlaceToggle();
        Enter(25);
        auto window = std::make_unique<ComputerPuzzle>();
        window->SetLevel(25);
        window->SetTwoPasswords(two);
        EXPECT_EQ(window->SetUp(Engine().GetGraphicsEngine(), Engine().GetSoundEngine(), 0), 1);
        *window->GetTargetPartList().At(0) = 1;
        *window->GetTargetActorList().At(0) = lid_ + 1;
        window->SetMenu(Menu({"Use it", "Look at it"}));
        window->SetLevelPart(1);
        ComputerPuzzle& terminal = *window;
        PlayRoom::Actors(Engine()).AddNode(std::move(window));
        closed_ = At<ToggleActor>(lid_)->GetSwitchState();
        OpenMenuOf(PlayRoom::Actors(Engine()).GetCount() - 1);
        game.TapKey(DIK_RETURN);
        EXPECT_EQ(game.State(), gs::kPuzzleWindow);
        // Out of the way of the OK spot.
        game.MoveMouseTo(400, 400);
        game.Step();
        return terminal;
    }
    void Type(std::string_view text) {
        for (char c : text)
            game.TapKey(KeyFor(c));
    }
    void ClickOk() { game.ClickAt(63 - 10, 334); }
    bool Opened() { return At<ToggleActor>(lid_)->GetSwitchState() != closed_; }
    uint64_t Slept() { return game.Clock().SleptMilliseconds(); }

    int lid_ = -1;
    int closed_ = 0;
};

TEST_F(ComputerWindow, HeldKeysTypeAtTheTypingPaceAndTheRightPasswordSolves) {
    ComputerPuzzle& terminal = OpenTerminal(0);
    EXPECT_EQ(terminal.WantsKeyboard(), 1);
    const uint64_t before = Slept();
    // A key held for three frames types three times, 90 ms apart.
    game.HoldKey(DIK_L);
    game.Step(3);
    game.ReleaseKey(DIK_L);
    EXPECT_EQ(terminal.GetField(0), "lll");
    EXPECT_EQ(Slept() - before, 3u * 90);
    game.TapKey(DIK_BACK);
    game.TapKey(DIK_BACK);
    EXPECT_EQ(Slept() - before, 5u * 90);
    // Digits, Escape and the arrows type nothing, wait for nothing and close nothing.
    for (int key : {DIK_1, DIK_0, DIK_ESCAPE, DIK_LEFT, DIK_UP, DIK_RETURN})
        game.TapKey(key);
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    EXPECT_EQ(terminal.GetField(0), "l");
    EXPECT_EQ(Slept() - before, 5u * 90);
    Type("umen");
    // The window writes what was typed, in white on its screen.
    EXPECT_GT(CountNear(game, 200, 120, 260, 140, 0xFFFFFF, 8), 20);

    ClickOk();
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(terminal.IsActive(), 0);
    EXPECT_TRUE(Opened());
}

TEST_F(ComputerWindow, AWrongPasswordIsEmptiedAndTheFieldStopsAtEighteen) {
    ComputerPuzzle& terminal = OpenTerminal(0);
    Type("lumens");
    ClickOk();
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    EXPECT_EQ(terminal.GetField(0), "");
    EXPECT_FALSE(Opened());
    // Backspace on an empty field changes nothing, but waits.
    const uint64_t before = Slept();
    game.TapKey(DIK_BACK);
    EXPECT_EQ(Slept() - before, 90u);
    Type("abcdefghijklmnopqrstu");
    EXPECT_EQ(terminal.GetField(0), "abcdefghijklmnopqr");
    EXPECT_EQ(Slept() - before, 22u * 90) << "a full field still waits";
}

// Left Shift is key 42: it hides every key above it, Z to M and Space.
TEST_F(ComputerWindow, WithLeftShiftHeldOnlyTheKeysBelowItType) {
    ComputerPuzzle& terminal = OpenTerminal(0);
    game.HoldKey(DIK_LSHIFT);
    for (int key : {DIK_Q, DIK_L, DIK_Z, DIK_M, DIK_SPACE, DIK_A})
        game.TapKey(key);
    game.ReleaseKey(DIK_LSHIFT);
    // Always in lower case.
    EXPECT_EQ(terminal.GetField(0), "qla");
}

TEST_F(ComputerWindow, TwoPasswordsReturnMovesOnAndWrongFieldsAreEmptiedInTurn) {
    ComputerPuzzle& terminal = OpenTerminal(1);
    // Both wrong: both emptied, the focus back on the first.
    Type("x");
    game.TapKey(DIK_RETURN);
    Type("y");
    ClickOk();
    EXPECT_EQ(terminal.GetField(0), "");
    EXPECT_EQ(terminal.GetField(1), "");
    EXPECT_EQ(terminal.GetFocus(), 0);

    Type(answers::kFirstPassword);
    // Holding Return moves the focus once, without a wait.
    const uint64_t before = Slept();
    game.HoldKey(DIK_RETURN);
    game.Step(3);
    game.ReleaseKey(DIK_RETURN);
    EXPECT_EQ(Slept(), before);
    EXPECT_EQ(terminal.GetFocus(), 1);
    Type(answers::kFirstPassword);  // the first password again: wrong here
    EXPECT_EQ(terminal.GetField(1), answers::kFirstPassword);
    game.TapKey(DIK_BACK);
    EXPECT_EQ(terminal.GetField(1), "fenorast molvi");
    ClickOk();
    EXPECT_EQ(game.State(), gs::kPuzzleWindow);
    EXPECT_EQ(terminal.GetField(0), answers::kFirstPassword);
    EXPECT_EQ(terminal.GetField(1), "");
    EXPECT_EQ(terminal.GetFocus(), 1);
    EXPECT_FALSE(Opened());

    Type(answers::kSecondPassword);
    ClickOk();
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_TRUE(Opened());
}

TEST(ComputerPuzzle, OkComparesWithoutRegardToCaseAndForceSolves) {
    ComputerPuzzle c;
    ASSERT_EQ(c.SetUp(nullptr, nullptr, 0), 1);
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
    EXPECT_EQ(c.ClickHotSpot(0, sfx, 0), AssembleResult::Close);
    EXPECT_EQ(c.ClickHotSpot(2, sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(c.ClickHotSpot(1, sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(c.ClickHotSpot(1, sfx, 1), AssembleResult::Solved);
    EXPECT_EQ(c.IsActive(), 0);

    ActionMenu menu;
    for (const char* e : {"Use it", "Look", "Leave"})
        menu.AddItem(e, MenuItemState::Enabled);
    c.SetMenu(&menu);
    menu.ResetSelection();
    EXPECT_EQ(c.GetMenuAction(), MenuAction::OpenPuzzle);
    menu.SelectNext();
    EXPECT_EQ(c.GetMenuAction(), MenuAction::ShowMessage);
    menu.SelectNext();
    EXPECT_EQ(c.GetMenuAction(), MenuAction::None);
    NodeList<Rect> spots;
    ASSERT_EQ(c.SetUpMouseHotSpotList(spots), 1);
    EXPECT_EQ(spots.GetCount(), 2);
}

}  // namespace
}  // namespace tavrel
