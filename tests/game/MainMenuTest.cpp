// The main menu: its hot spots, the hover sound, the entries and the hand cursor.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"

namespace tavrel {
namespace {

using namespace test;

// The probes pin down that a hot spot's edges lie outside it. Entry 0 spans x 269 to 384, so x 269
// and 384 give -1 while 270 and 383 give 0; its top 266 and bottom 287 miss in the same way.
TEST(MainMenu, HotSpotsFollowTheNarrowEntryPicturesAndHitOnlyInside) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    const Rect expected[5] = {{269, 266, 384, 287},
                              {266, 289, 385, 310},
                              {278, 314, 369, 334},
                              {283, 339, 364, 359},
                              {301, 365, 347, 386}};
    ASSERT_EQ(game.Engine().GetScreens().kit.hotSpots.GetCount(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(*game.Engine().GetScreens().kit.hotSpots.At(i), expected[i]) << i;

    struct Probe {
        int x, y, hovered;
    };
    const Probe probes[] = {{269, 276, -1}, {270, 276, 0},  {383, 276, 0}, {384, 276, -1},
                            {320, 266, -1}, {320, 287, -1}, {324, 375, 4}, {100, 100, -1}};
    // Hovering is read only after a step, and overHotSpot has to agree with the index, where -1
    // means no entry.
    for (const Probe& p : probes) {
        game.MoveMouseTo(p.x, p.y);
        game.Step();
        EXPECT_EQ(game.Engine().GetScreens().mainMenu.GetHoveredItem(), p.hovered)
            << p.x << "," << p.y;
        EXPECT_EQ(game.Engine().GetScreens().kit.overHotSpot, p.hovered >= 0);
    }
}

TEST(MainMenu, TheHoverSoundPlaysOncePerEntryEntered) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    SoundEngine& sound = *game.Engine().GetSoundEngine();
    const int hover = game.Engine().GetScreens().kit.sounds.hover;
    ASSERT_GE(hover, 0);
    game.MoveMouseTo(kNewGame[0], kNewGame[1]);
    game.Step();
    EXPECT_TRUE(sound.IsPlaying(hover));
    game.Step(15);  // the sound is over, and staying does not play it again
    EXPECT_FALSE(sound.IsPlaying(hover));
    // The mouse passes no empty spot in between, so the sound has to follow a change of entry, not
    // just a move from none to one.
    game.MoveMouseTo(kLoadGame[0], kLoadGame[1]);  // straight to the next entry
    game.Step();
    EXPECT_TRUE(sound.IsPlaying(hover));
}

TEST(MainMenu, DrawsTheHoveredEntryAndTheCursorHalfThatFits) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    game.MoveMouseTo(200, 200);
    game.Step();
    // At (200, 200) no entry is hovered, so entry 3's rectangle must hold no gold; the same area
    // is counted again once the mouse is on it.
    EXPECT_EQ(CountNear(game, 283, 339, 364, 359, kGold, 40), 0);
    EXPECT_TRUE(
        Near(game.Pixel(214, 220), 0xF0F0E0, 8));  // the light hand, left half of "hand.png"
    game.MoveMouseTo(kCredits[0], kCredits[1]);
    game.Step();
    EXPECT_GT(CountNear(game, 283, 339, 364, 359, kGold, 40),
              20);  // "mm_credits.png" over its hot spot
    // Same offset from the mouse as the light hand's pixel above, (14, 20), so only the colour
    // differs.
    EXPECT_TRUE(Near(game.Pixel(kCredits[0] + 14, kCredits[1] + 20), kGold, 8));  // the gold hand
}

TEST(MainMenu, HoldingTheButtonOnAnEntryActsOnce) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    // Taken after the start, so that only sleep caused by the held button is counted.
    const uint64_t slept = game.Clock().SleptMilliseconds();
    game.MoveMouseTo(kControls[0], kControls[1]);
    game.HoldButton(0);
    game.Step(5);
    EXPECT_EQ(game.State(), game_state::kControls);
    EXPECT_EQ(game.Clock().SleptMilliseconds() - slept, 100u);
}

TEST(MainMenu, CreditsShowUntilEitherButtonReturnsToTheMenu) {
    for (int button : {0, 1}) {
        SCOPED_TRACE(button);
        GameDriver game;
        ASSERT_TRUE(StartAtMainMenu(game));
        game.ClickAt(kCredits[0], kCredits[1]);
        ASSERT_EQ(game.State(), game_state::kCredits);
        // The click that opened the credits must not also close them.
        game.Step(3);
        EXPECT_EQ(game.State(), game_state::kCredits);
        // The area is 620 by 90, or 55800 pixels, so about nine tenths must match.
        EXPECT_GT(CountNear(game, 10, 100, 630, 190, 0x402040), 50000);  // "credits.jpg"
        // (100, 100) lies outside all five menu entries.
        game.ClickAt(100, 100, button);
        EXPECT_EQ(game.State(), game_state::kMainMenu);
        EXPECT_EQ(game.Engine().GetScreens().kit.hotSpots.GetCount(), 5);
    }
}

}  // namespace
}  // namespace tavrel
