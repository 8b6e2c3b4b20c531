// The level-21 number boxes: digits go into the box picked, a full box is
// overwritten in turn, OK clears only the wrong boxes, and with all four
// right the window opens what it guards.
#include <gtest/gtest.h>

#include <memory>

#include "OperateRoom.h"
#include "actors/MenuAction.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"
#include "puzzles/MathPuzzle.h"
#include "puzzles/PuzzleAnswers.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

constexpr int kOk = 1;
constexpr int Key(int digit) {
    return 2 + digit;
}
constexpr int BoxSpot(int box) {  // box 1 to 4
    return 11 + box;
}

class MathBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(puzzle.SetUp(nullptr, nullptr, 0), 1);
        puzzle.SetPauseClock(&clock);
    }
    int Click(int h) { return puzzle.ClickHotSpot(h, sfx, 0); }
    // Types the number as the boxes hold it: one digit for box 1, two for the others.
    void Fill(int box, int number) {
        Click(BoxSpot(box));
        if (box > 1)
            Click(Key(number / 10));
        Click(Key(number % 10));
    }
    std::pair<int, int> Slots(int box) const {
        return {puzzle.GetSlot(box - 1, 0), puzzle.GetSlot(box - 1, 1)};
    }

    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
    MathPuzzle puzzle;
};

TEST_F(MathBoxes, SetUpGivesItsTargetMenuHintAndSpot) {
    EXPECT_EQ(puzzle.GetType(), 32);
    ASSERT_EQ(puzzle.GetTargetPartList().GetCount(), 1);
    EXPECT_EQ(*puzzle.GetTargetPartList().At(0), 2);
    EXPECT_EQ(*puzzle.GetTargetActorList().At(0), 59);
    EXPECT_EQ(puzzle.GetMenuID(), 7);
    EXPECT_EQ(puzzle.HasMessage(), 1);
    EXPECT_EQ(puzzle.GetMessage(), "The numbers follow each other in a logical way.");
    EXPECT_EQ(puzzle.GetRect(), (Rect{119, 89, 135, 123}));
    EXPECT_EQ(puzzle.GetSelectedBox(), 1);

    ActionMenu menu;
    menu.AddItem("Open", MenuItemState::Enabled);
    menu.AddItem("Look", MenuItemState::Enabled);
    menu.AddItem("Leave", MenuItemState::Enabled);
    puzzle.SetMenu(&menu);
    menu.ResetSelection();
    EXPECT_EQ(puzzle.GetMenuAction(), MenuAction::OpenPuzzle);
    menu.SelectNext();
    EXPECT_EQ(puzzle.GetMenuAction(), MenuAction::ShowMessage);
    menu.SelectNext();
    EXPECT_EQ(puzzle.GetMenuAction(), MenuAction::None);

    NodeList<Rect> spots;
    ASSERT_EQ(puzzle.SetUpMouseHotSpotList(spots), 1);
    ASSERT_EQ(spots.GetCount(), 16);
    EXPECT_EQ(*spots.At(Key(0)), (Rect{267, 237, 278, 253}));
    EXPECT_EQ(*spots.At(Key(9)), (Rect{456, 237, 467, 253}));
    EXPECT_EQ(*spots.At(BoxSpot(4)), (Rect{423, 274, 574, 423}));
}

TEST_F(MathBoxes, AFullBoxIsOverwrittenInTurnAndKeepsItsPositionWhenCleared) {
    Click(BoxSpot(2));
    for (int d : {1, 2, 3, 4, 5})
        Click(Key(d));
    // 1 2, then 3 over the first, 4 over the second, 5 over the first again.
    EXPECT_EQ(Slots(2), std::make_pair(5, 4));
    EXPECT_EQ(puzzle.GetOverwrite(1), 1);
    EXPECT_EQ(Slots(1), std::make_pair(-1, -1));
    EXPECT_EQ(Click(kOk), AssembleResult::Stay);
    EXPECT_EQ(Slots(2), std::make_pair(-1, -1));
    Click(Key(7));
    Click(Key(8));
    Click(Key(9));  // the second slot, where the position was left
    EXPECT_EQ(Slots(2), std::make_pair(7, 9));
    EXPECT_EQ(clock.SleptMilliseconds(), 9u * 150);
}

TEST_F(MathBoxes, PickingABoxPausesWhetherOrNotItChanges) {
    Click(BoxSpot(1));
    EXPECT_EQ(clock.SleptMilliseconds(), 150u);
    Click(BoxSpot(3));
    EXPECT_EQ(puzzle.GetSelectedBox(), 3);
    EXPECT_EQ(clock.SleptMilliseconds(), 300u);
    // OK and stray spots do not pause.
    Click(kOk);
    Click(16);
    Click(-1);
    EXPECT_EQ(clock.SleptMilliseconds(), 300u);
    EXPECT_EQ(Click(0), AssembleResult::Close);
}

TEST_F(MathBoxes, OkClearsOnlyTheWrongBoxesAndSolvesWithAllFourRight) {
    const auto& n = answers::kMathNumbers;
    Fill(1, n[0]);
    Fill(2, n[1]);
    Fill(3, n[2] + 1);
    Fill(4, n[3]);
    EXPECT_EQ(Click(kOk), AssembleResult::Stay);
    EXPECT_EQ(puzzle.IsActive(), 1);
    EXPECT_EQ(Slots(1), std::make_pair(n[0], -1));
    EXPECT_EQ(Slots(2), std::make_pair(n[1] / 10, n[1] % 10));
    EXPECT_EQ(Slots(3), std::make_pair(-1, -1));
    EXPECT_EQ(Slots(4), std::make_pair(n[3] / 10, n[3] % 10));
    Fill(3, n[2]);
    EXPECT_EQ(Click(kOk), AssembleResult::Solved);
    EXPECT_EQ(puzzle.IsActive(), 0);
}

// Box 1 takes its digit alone or after a 0, and nothing else.
TEST_F(MathBoxes, TheFirstBoxTakesItsDigitAloneOrAfterAZero) {
    const int one = answers::kMathNumbers[0];
    const struct {
        std::vector<int> typed;
        bool right;
    } cases[] = {{{one}, true},     {{0, one}, true}, {{one, 0}, false},
                 {{1, one}, false}, {{}, false},      {{0}, false}};
    for (const auto& c : cases) {
        MathPuzzle p;
        ASSERT_EQ(p.SetUp(nullptr, nullptr, 0), 1);
        for (int d : c.typed)
            p.ClickHotSpot(Key(d), sfx, 0);
        // The other boxes right.
        for (int box = 2; box <= 4; ++box) {
            p.ClickHotSpot(BoxSpot(box), sfx, 0);
            p.ClickHotSpot(Key(answers::kMathNumbers[box - 1] / 10), sfx, 0);
            p.ClickHotSpot(Key(answers::kMathNumbers[box - 1] % 10), sfx, 0);
        }
        EXPECT_EQ(p.ClickHotSpot(kOk, sfx, 0) == AssembleResult::Solved, c.right) << c.typed.size();
    }
    MathPuzzle forced;
    ASSERT_EQ(forced.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(forced.ClickHotSpot(kOk, sfx, 1), AssembleResult::Solved);
}

// Through the host: the boxes and keys clicked, the digits shown, the key
// under the mouse lit, and the guarded target activated once.
TEST_F(OperateTest, MathWindowSolvedByClicksActivatesItsTarget) {
    const int lid = PlaceToggle();
    Enter(21);
    auto window = std::make_unique<MathPuzzle>();
    window->SetLevel(21);
    window->SetSoundEnabled(1);
    ASSERT_EQ(window->SetUp(Engine().GetGraphicsEngine(), Engine().GetSoundEngine(), 0), 1);
    // Whatever it guards in its own level, here it guards the lid.
    *window->GetTargetPartList().At(0) = 1;
    *window->GetTargetActorList().At(0) = lid + 1;
    window->SetMenu(Menu({"Open it", "Read it"}));
    window->SetLevelPart(1);
    window->SetSelectSound(Engine().GetSoundEngine()->LoadSound("select.wav"));
    MathPuzzle& puzzle = *window;
    PlayRoom::Actors(Engine()).AddNode(std::move(window));
    const int closed = At<ToggleActor>(lid)->GetSwitchState();
    OpenMenuOf(PlayRoom::Actors(Engine()).GetCount() - 1);
    game.TapKey(DIK_RETURN);
    ASSERT_EQ(game.State(), gs::kPuzzleWindow);

    auto click = [&](int h) {
        const Rect r = *Engine().GetScreens().kit.hotSpots.At(h);
        game.ClickAt((r.left + r.right) / 2 - 10, (r.top + r.bottom) / 2);
    };
    const auto& n = answers::kMathNumbers;
    click(Key(n[0]));
    EXPECT_EQ(Engine().GetSoundEngine()->IsPlaying(puzzle.GetSelectSound()), 1);
    for (int box = 2; box <= 4; ++box) {
        click(BoxSpot(box));
        click(Key(n[box - 1] / 10));
        click(Key(n[box - 1] % 10));
    }
    // Key 3 under the mouse shows its picture at its listed place, 331.
    game.MoveMouseTo(331 + 5 - 10, 250);
    game.Step();
    EXPECT_EQ(puzzle.GetHighlightedHotSpot(), Key(3));
    EXPECT_TRUE(Near(game.Pixel(333, 239), kGold));
    // The digits in white on the boxes' dark marks.
    EXPECT_GT(CountNear(game, 467, 289, 500, 307, 0xFFFFFF, 8), 10);
    EXPECT_GT(CountNear(game, 195, 81, 230, 99, 0xFFFFFF, 8), 5);

    click(kOk);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(puzzle.IsActive(), 0);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
    game.Step(3);
    EXPECT_EQ(At<ToggleActor>(lid)->GetSwitchState(), 1 - closed);
}

}  // namespace
}  // namespace tavrel
