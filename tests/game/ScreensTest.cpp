// The help screen, the logo and the outro: screens that later play starts, run here on their own.
#include <gtest/gtest.h>

#include <limits>

#include "GameTestSupport.h"
#include "actors/Player.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

using namespace test;

TEST(Help, ShowsEveryFrameUntilEscapeReturnsToPlay) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    EXPECT_TRUE(game.Engine().IsHelpAvailable());
    ASSERT_TRUE(game.Engine().GetScreens().help.Init());
    game.Step(3);
    EXPECT_EQ(game.State(), game_state::kHelp);
    EXPECT_GT(CountNear(game, 10, 100, 630, 230, 0x204040), 50000);
    game.HoldKey(DIK_ESCAPE);
    const int shown = game.FramesShown();
    game.Step();
    EXPECT_EQ(game.State(), game_state::kPlaying);
    EXPECT_EQ(game.FramesShown(), shown + 1);
}

TEST(Help, WithoutItsPictureThereIsNoHelp) {
    GameDriver game(GameDriverOptions().LeaveOut("helpscreen.jpg"));
    ASSERT_TRUE(StartAtMainMenu(game));
    EXPECT_FALSE(game.Engine().IsHelpAvailable());
    EXPECT_FALSE(game.Engine().GetScreens().help.Init());
    EXPECT_NE(game.LogText().find("Can't load 'helpscreen'.\n"), std::string::npos);
}

TEST(Logo, RunsForwardHoldsAndRunsBackIntoTheIntro) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().GetScreens().logo.Init());
    ASSERT_EQ(game.State(), game_state::kLogo);
    game.StepSeconds(1.0);
    EXPECT_NEAR(game.Engine().GetScreens().logo.GetFrame(), 8.0,
                1.0);  // 0.2 s wait, then 10 frames a second
    game.StepSeconds(2.0);
    EXPECT_EQ(game.Engine().GetScreens().logo.GetFrame(), 22.0f);  // held
    int frames = 0;
    while (game.State() == game_state::kLogo && frames < 1000) {
        game.Step();
        ++frames;
    }
    // 3 s held after reaching 22 at 2.4 s, then 2.2 s back.
    EXPECT_NEAR(3.0 + frames * GameDriver::kFrameTime, 0.2 + 2.2 + 3.0 + 2.2, 0.3);
    EXPECT_EQ(game.State(), game_state::kIntro);
}

TEST(Outro, IsNotSkippedAndEndsInTheMainMenu) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    ASSERT_TRUE(game.Engine().GetScreens().story.InitOutro());
    game.HoldKey(DIK_ESCAPE);
    game.StepSeconds(2.0);
    EXPECT_EQ(game.State(), game_state::kOutro);
    game.ReleaseKey(DIK_ESCAPE);
    int frames = 60;
    while (game.State() == game_state::kOutro && frames < 3000) {
        game.Step();
        ++frames;
    }
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    EXPECT_NEAR(frames * GameDriver::kFrameTime, 251 / 5.95, 0.3);
    EXPECT_EQ(game.Engine().GetScreens().story.GetMusic(), -1);
}

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {

using namespace test;

TEST(PlayFrame, ABannerWaitsOutsidePlayThenShowsForFiveSecondsOverTheStatusBar) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    game.Engine().ShowBanner("Door opened", 0);
    game.Step(60);  // the menu does not run the banner's clock
    EXPECT_TRUE(game.Engine().GetBanner().visible);
    game.Engine().GetScreens().mainMenu.Release();
    game.Engine().SetGameState(game_state::kPlaying);  // as a level start would
    game.Step();
    EXPECT_TRUE(Near(game.Pixel(5, 5), 0x102030, 8));  // "gtitle.jpg"
    for (int pip = 0; pip < 10; ++pip)
        EXPECT_TRUE(Near(game.Pixel(425 + 10 * pip, 20), 0xD02020, 8)) << pip;
    EXPECT_GT(CountNear(game, 140, 40, 500, 70, 0xFF0000, 8), 20);  // the red banner text
    game.StepSeconds(4.8);
    EXPECT_TRUE(game.Engine().GetBanner().visible);
    game.StepSeconds(0.3);
    EXPECT_FALSE(game.Engine().GetBanner().visible);
}

// Energy far above 100 (a developer key, a restored game) must not walk
// millions of pips: the bar stops at the screen's edge and the frame ends.
TEST(PlayFrame, AnyEnergyDrawsTheBarUpToTheScreenEdge) {
    for (float energy : {1e9f, 1e30f, std::numeric_limits<float>::infinity()}) {
        GameDriver game;
        ASSERT_TRUE(StartAtMainMenu(game));
        game.Engine().GetScreens().mainMenu.Release();
        RoomSpec room;
        room.walls.push_back({0, 400, 640, 470});
        room.heroTop = 369;
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        game.Engine().GetPlayer()->SetEnergy(energy);
        const int shown = game.FramesShown();
        game.Step();
        EXPECT_EQ(game.FramesShown(), shown + 1) << energy;
        EXPECT_TRUE(Near(game.Pixel(425 + 10 * 20, 20), 0xD02020, 8)) << energy;
    }
}

}  // namespace
}  // namespace tavrel
