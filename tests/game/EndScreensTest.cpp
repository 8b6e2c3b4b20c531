// The level-completed and game-over screens: drawn once, held three seconds, then on.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "actors/ActionMenu.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

using namespace test;

// The two closing screens share one place on the screen, so the tests tell them apart by colour.
constexpr uint32_t kCompletedGreen = 0x40A040;
constexpr uint32_t kGameOverRed = 0xA04040;

// Pixels of the closing screen's picture: 400 x 200, centred below the status bar.
int ScreenPixels(const GameDriver& game, uint32_t colour) {
    // The rectangle is 396 by 196, two pixels in from each side of the picture, which keeps its
    // edge out of the count. That is about 77,600 pixels, so the tests' threshold of 40000 asks
    // for just over half of them.
    return CountNear(game, 122, 141, 518, 337, colour);
}

TEST(LevelCompleted, IsDrawnOnceHeldThreeSecondsThenTheNextLevelLoads) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    // Read before the screen starts, so the last check holds whether the number goes up at the
    // start of the screen or at its end.
    const int level = game.Engine().Level().number;
    ASSERT_TRUE(game.Engine().GetScreens().end.InitLevelCompleted());
    EXPECT_EQ(game.State(), game_state::kLevelCompleted);
    // Taken after the start, so only frames shown by the steps that follow are counted.
    const int shown = game.FramesShown();
    game.Step();
    EXPECT_EQ(game.FramesShown(), shown + 1);
    EXPECT_GT(ScreenPixels(game, kCompletedGreen), 40000);
    // Keys do nothing and nothing more is shown for three seconds.
    game.HoldKey(DIK_RETURN);
    // Return stays down for the whole wait, and 2.9 seconds plus the step above stay just short of
    // the three.
    game.StepSeconds(2.9);
    EXPECT_EQ(game.State(), game_state::kLevelCompleted);
    EXPECT_EQ(game.FramesShown(), shown + 1);
    game.ReleaseKey(DIK_RETURN);
    // The condition accepts any other state, so the next check proves that loading is the first
    // one to follow.
    ASSERT_TRUE(game.StepUntil([&] { return game.State() != game_state::kLevelCompleted; }, 10));
    EXPECT_EQ(game.State(), game_state::kLoadLevel);
    EXPECT_EQ(game.Engine().Level().number, level + 1);
}

TEST(GameOver, IsDrawnOnceWithItsSoundAndHeldThreeSeconds) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().GetScreens().end.InitGameOver());
    EXPECT_EQ(game.State(), game_state::kGameOver);
    const int shown = game.FramesShown();
    game.Step();
    EXPECT_EQ(game.FramesShown(), shown + 1);
    EXPECT_GT(ScreenPixels(game, kGameOverRed), 40000);
    game.StepSeconds(2.9);
    EXPECT_EQ(game.State(), game_state::kGameOver);
    EXPECT_EQ(game.FramesShown(), shown + 1);
}

TEST(EndScreens, AMissingPictureFailsItsStart) {
    for (const char* name : {"congratulations.bmp", "gameover.bmp"}) {
        SCOPED_TRACE(name);
        GameDriver game(GameDriverOptions().LeaveOut(name));
        ASSERT_TRUE(StartAtMainMenu(game));
        // The file name picks which start is called; each pass leaves out just the picture that
        // start needs.
        const bool completed = std::string(name) == "congratulations.bmp";
        EXPECT_FALSE(completed ? game.Engine().GetScreens().end.InitLevelCompleted()
                               : game.Engine().GetScreens().end.InitGameOver());
        // A failed start must leave the state as it was.
        EXPECT_EQ(game.State(), game_state::kMainMenu);
    }
}

TEST(EndScreens, AMissingSoundFailsOnlyWithSoundOn) {
    GameDriver silent(GameDriverOptions().NoSoundDevice().LeaveOut("congratulations.wav"));
    ASSERT_TRUE(StartAtMainMenu(silent));
    // Without this check the half could pass for the wrong reason, since the missing file matters
    // only by whether sound is on.
    ASSERT_FALSE(silent.Engine().IsSoundOn());
    EXPECT_TRUE(silent.Engine().GetScreens().end.InitLevelCompleted());
    GameDriver game(GameDriverOptions().LeaveOut("gameover.wav"));
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().IsSoundOn());
    EXPECT_FALSE(game.Engine().GetScreens().end.InitGameOver());
}

// Runs the game-over screen through to the restart question.
void ReachRestartQuestion(GameDriver& game) {
    // ASSERT macros return from the function they stand in, so this helper has to return void.
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().GetScreens().end.InitGameOver());
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kRestartMenu; }, 120));
    // The callers dereference the menu at once, so its presence is settled here.
    ASSERT_NE(game.Engine().GetCurrentMenu(), nullptr);
}

TEST(RestartMenu, AsksOverTheFrozenFrameWithYesSelected) {
    GameDriver game;
    ReachRestartQuestion(game);
    game.Step();
    const ActionMenu& menu = *game.Engine().GetCurrentMenu();
    ASSERT_EQ(menu.GetItemCount(), 3);
    EXPECT_EQ(menu.GetItem(0)->GetText(), "Restart this level?");
    EXPECT_EQ(menu.GetItem(1)->GetText(), "        Yes");
    EXPECT_EQ(menu.GetItem(2)->GetText(), "        No");
    // Entry 0 is the question itself, so the selection starts on entry 1.
    EXPECT_EQ(menu.GetSelection(), 1);
    // The menu's dark panel in the middle of the screen, shown every frame.
    EXPECT_GT(CountNear(game, 200, 195, 440, 285, 0x303030), 10000);
    const int shown = game.FramesShown();
    game.Step(2);
    EXPECT_EQ(game.FramesShown(), shown + 2);
}

TEST(RestartMenu, UpAndDownToggleBetweenYesAndNoOnly) {
    GameDriver game;
    ReachRestartQuestion(game);
    const ActionMenu& menu = *game.Engine().GetCurrentMenu();
    const int keys[] = {DIK_DOWN, DIK_DOWN, DIK_UP, DIK_UP, DIK_UP};
    // From Yes at 1, Down goes to 2 and the next Down wraps to 1, skipping the question at 0. Up
    // from 1 wraps the other way, to 2.
    const int expected[] = {2, 1, 2, 1, 2};
    for (int i = 0; i < 5; ++i) {
        game.TapKey(keys[i]);
        EXPECT_EQ(menu.GetSelection(), expected[i]) << i;
    }
    // Held, it moves once per 150 ms pause: about three times in half a second.
    game.HoldKey(DIK_DOWN);
    const uint64_t start = game.Clock().Ticks();
    int moves = 0, last = menu.GetSelection();
    // Half of kFrequency ticks is 500 ms, and 500 / 150 gives 3.3 moves. The bounds of 2 and 4
    // leave room for where the frames fall.
    while (game.Clock().Ticks() - start < ManualClock::kFrequency / 2) {
        game.Step();
        // Adds one when the selection differs from the step before.
        moves += menu.GetSelection() != last;
        last = menu.GetSelection();
    }
    game.ReleaseKey(DIK_DOWN);
    EXPECT_GE(moves, 2);
    EXPECT_LE(moves, 4);
}

TEST(RestartMenu, YesLoadsTheLevelAgainAndNoReturnsToTheMainMenu) {
    {
        GameDriver game;
        ReachRestartQuestion(game);
        const int level = game.Engine().Level().number;
        game.TapKey(DIK_RETURN);
        EXPECT_EQ(game.State(), game_state::kLoadLevel);
        // The same number as before, where a completed level moves on by one.
        EXPECT_EQ(game.Engine().Level().number, level);
    }
    {
        GameDriver game;
        ReachRestartQuestion(game);
        game.TapKey(DIK_DOWN);
        game.TapKey(DIK_RETURN);
        EXPECT_EQ(game.State(), game_state::kMainMenu);
        // Leaving by No also drops the menu, so the engine holds no current one.
        EXPECT_EQ(game.Engine().GetCurrentMenu(), nullptr);
    }
}

}  // namespace
}  // namespace tavrel
