// The intro: its pictures and scrolling text, its length, and Escape.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

using namespace test;

TEST(Intro, EscapeInTheFirstFrameSkipsItIntoTheMainMenuWithItsMusic) {
    GameDriver game;
    ASSERT_TRUE(game.Start());
    game.TapKey(DIK_ESCAPE);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    EXPECT_EQ(game.Engine().GetScreens().story.GetMusic(), -1);
    EXPECT_TRUE(
        game.Engine().GetSoundEngine()->IsPlaying(game.Engine().GetScreens().kit.sounds.mainMenu));
}

TEST(Intro, ShowsTheFirstPictureAndTheTextRisingIntoTheWindow) {
    GameDriver game;
    ASSERT_TRUE(game.Start());
    game.StepSeconds(5.0);  // scroll about 32: the first text rows sit at the window's bottom
    EXPECT_EQ(game.Engine().GetScreens().story.GetPicture(), 0);
    EXPECT_GT(CountNear(game, 90, 78, 550, 326, 0x486480), 100000);   // "intro_pic1.jpg", stretched
    EXPECT_GT(CountNear(game, 93, 433, 573, 465, 0xF0F0E0, 8), 100);  // the text's first line
    EXPECT_EQ(CountNear(game, 93, 365, 573, 430, 0xF0F0E0, 8), 0);    // not yet higher up
    EXPECT_TRUE(
        game.Engine().GetSoundEngine()->IsPlaying(game.Engine().GetScreens().story.GetMusic()));
}

TEST(Intro, ChangesPictureEvery45PixelsAndEndsAtScroll750) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "silent");
        GameDriverOptions options;
        options.soundDevice = sound;
        GameDriver game(options);
        ASSERT_TRUE(game.Start());
        int frames = 0;
        int picture = 0;
        std::vector<double> changes;
        while (game.State() == game_state::kIntro && frames < 5000) {
            game.Step();
            ++frames;
            if (game.State() == game_state::kIntro &&
                game.Engine().GetScreens().story.GetPicture() != picture) {
                picture = game.Engine().GetScreens().story.GetPicture();
                changes.push_back(frames * GameDriver::kFrameTime);
            }
        }
        ASSERT_EQ(changes.size(), 11u);  // twelve pictures; the last stays from scroll 495
        EXPECT_NEAR(changes[0], 45 / 6.36, 0.1);
        EXPECT_NEAR(changes[10], 495 / 6.36, 0.2);
        // The text has left the window at scroll 731; the intro ends past 750.
        EXPECT_EQ(game.State(), game_state::kMainMenu);
        EXPECT_NEAR(frames * GameDriver::kFrameTime, 751 / 6.36, 0.3);
    }
}

}  // namespace
}  // namespace tavrel
