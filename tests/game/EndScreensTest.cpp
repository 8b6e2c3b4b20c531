// The level-completed and game-over screens: drawn once, held three seconds, then on.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

using namespace test;

constexpr uint32_t kCompletedGreen = 0x40A040;
constexpr uint32_t kGameOverRed = 0xA04040;

// Pixels of the closing screen's picture: 400 x 200, centred below the status bar.
int ScreenPixels(const GameDriver& game, uint32_t colour) {
    return CountNear(game, 122, 141, 518, 337, colour);
}

TEST(LevelCompleted, IsDrawnOnceHeldThreeSecondsThenTheNextLevelLoads) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    const int level = game.Engine().GetLevel();
    ASSERT_TRUE(game.Engine().InitCongratulations());
    EXPECT_EQ(game.State(), game_state::kLevelCompleted);
    const int shown = game.FramesShown();
    game.Step();
    EXPECT_EQ(game.FramesShown(), shown + 1);
    EXPECT_GT(ScreenPixels(game, kCompletedGreen), 40000);
    // Keys do nothing and nothing more is shown for three seconds.
    game.HoldKey(DIK_RETURN);
    game.StepSeconds(2.9);
    EXPECT_EQ(game.State(), game_state::kLevelCompleted);
    EXPECT_EQ(game.FramesShown(), shown + 1);
    game.ReleaseKey(DIK_RETURN);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() != game_state::kLevelCompleted; }, 10));
    EXPECT_EQ(game.State(), game_state::kLoadLevel);
    EXPECT_EQ(game.Engine().GetLevel(), level + 1);
}

TEST(GameOver, IsDrawnOnceWithItsSoundAndHeldThreeSeconds) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().InitGameOver());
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
        const bool completed = std::string(name) == "congratulations.bmp";
        EXPECT_FALSE(completed ? game.Engine().InitCongratulations()
                               : game.Engine().InitGameOver());
        EXPECT_EQ(game.State(), game_state::kMainMenu);
    }
}

TEST(EndScreens, AMissingSoundFailsOnlyWithSoundOn) {
    GameDriver silent(GameDriverOptions().NoSoundDevice().LeaveOut("congratulations.wav"));
    ASSERT_TRUE(StartAtMainMenu(silent));
    ASSERT_FALSE(silent.Engine().IsSoundOn());
    EXPECT_TRUE(silent.Engine().InitCongratulations());
    GameDriver game(GameDriverOptions().LeaveOut("gameover.wav"));
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().IsSoundOn());
    EXPECT_FALSE(game.Engine().InitGameOver());
}

}  // namespace
}  // namespace tavrel
