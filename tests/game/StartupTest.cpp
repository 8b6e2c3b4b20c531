// The program's start in its fixed order, its failure roads, and the shut-down.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ProgramEntry.h"
#include "engine/screens/Screens.h"
#include "platform/KeyCodes.h"
#include "platform/SoundEngine.h"
#include "tools/lib/GameDriver.h"

namespace tavrel {
namespace {

// Positions of `lines` in `text`, each searched after the one before; -1 where missing.
bool InOrder(const std::string& text, const std::vector<std::string>& lines, std::string* missing) {
    // The search start moves past each match, so a line listed twice must occur twice in the text:
    // the second " object(s) released." in kShutdownLines cannot be met by the first one. Other
    // text may stand between matches.
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = text.find(line, at);
        // `missing` is written only on failure and names the first line not found, so a caller can
        // print it as the reason.
        if (found == std::string::npos) {
            *missing = line;
            return false;
        }
        at = found + line.size();
    }
    return true;
}

// A failed start prints the error box and the log, since ASSERT_TRUE alone would say only that
// Start() returned false.
TEST(Startup, StartsTheServicesInOrderAndOpensTheIntro) {
    GameDriver game;
    ASSERT_TRUE(game.Start()) << game.ErrorBoxes().Text() << "\n" << game.LogText();
    std::string missing;
    EXPECT_TRUE(InOrder(
        game.LogText(),
        {"Log file opened: ", "Creating GFX...\n", "Initializing GFX...\n", "Creating Input...\n",
         "Initializing Input...\n", "Creating SFX...\n", "Initializing SFX...\n"},
        &missing))
        << missing;
    EXPECT_EQ(game.State(), game_state::kIntro);
    EXPECT_EQ(game.ErrorBoxes().Shown(), 0);
    EXPECT_TRUE(game.Engine().GetServices().Window().active);
    EXPECT_TRUE(game.Engine().GetServices().Window().renderEnabled);
    // Both cache directories exist while the game runs; the exit test below expects them to be
    // gone again.
    EXPECT_TRUE(std::filesystem::is_directory(game.Dir() + "cache1"));
    EXPECT_TRUE(std::filesystem::is_directory(game.Dir() + "cache2"));
}

// One way to spoil the start and what must be seen of it. A null pointer stands for something that
// must be absent, so the loop checks for absence instead of comparing text.
struct BadStart {
    const char* what;
    GameDriverOptions options;
    const char* box;      // null: no box
    const char* logLine;  // null: no log at all
};

TEST(Startup, EachBadStartEndsWithItsBoxExitCodeAndLogLine) {
    // The log line shows how far the start got. A missing intro picture is expected to leave
    // "Initializing SFX...", which puts the failure after the graphics and input steps, while a
    // file named cache1 already fails in the graphics step.
    const BadStart cases[] = {
        {"no graphics pack", GameDriverOptions().NoGraphicsPack(),
         "Graphics Engine initialization failed.", "Can't open 'g.pk'.\n"},
        {"no sound pack", GameDriverOptions().NoSoundPack(), "Game initialization failed.",
         "Can't open 's.pk'.\n"},
        {"an intro picture missing", GameDriverOptions().LeaveOut("intro_pic5.jpg"),
         "Game initialization failed.", "Initializing SFX...\n"},
        {"the intro music missing", GameDriverOptions().LeaveOut("intro.wav"),
         "Game initialization failed.", "Initializing SFX...\n"},
        {"a file where the picture cache goes", GameDriverOptions().WithFile("cache1", "x"),
         "Graphics Engine initialization failed.", "Initializing GFX...\n"},
        {"a file where the sound cache goes", GameDriverOptions().WithFile("cache2", "x"),
         "Game initialization failed.", "Initializing SFX...\n"},
        {"an unwritable program directory", GameDriverOptions().UnwritableDir(), nullptr, nullptr},
    };
    for (const BadStart& c : cases) {
        // All cases share the same assertions, so the trace is what tells which case a failure
        // belongs to.
        SCOPED_TRACE(c.what);
        GameDriver game(c.options);
        EXPECT_FALSE(game.Start());
        // The exit code is optional and must hold a value before it is dereferenced on the next
        // line.
        ASSERT_TRUE(game.ExitCode().has_value());
        // A failed start also exits with 0, so the code does not tell it from a normal end; the
        // false result, the box and the log do.
        EXPECT_EQ(*game.ExitCode(), 0);
        if (c.box) {
            EXPECT_EQ(game.ErrorBoxes().Shown(), 1);
            EXPECT_EQ(game.ErrorBoxes().Caption(), "Error");
            EXPECT_EQ(game.ErrorBoxes().Text(), c.box);
        } else {
            EXPECT_EQ(game.ErrorBoxes().Shown(), 0);
        }
        if (c.logLine)
            EXPECT_NE(game.LogText().find(c.logLine), std::string::npos);
        else
            EXPECT_FALSE(std::filesystem::exists(game.Dir() + "tavrel.log"));
    }
}

// The same missing sound pack that ends the start in the test above does no harm here, because
// without a device sound is switched off and the game goes on.
TEST(Startup, WithoutASoundDeviceTheGameRunsSilentAndNeedsNoSounds) {
    GameDriver game(GameDriverOptions().NoSoundDevice().NoSoundPack());
    ASSERT_TRUE(game.Start()) << game.ErrorBoxes().Text() << "\n" << game.LogText();
    EXPECT_NE(game.LogText().find("Can't initialize SFX... disabling sound.\n"), std::string::npos);
    EXPECT_FALSE(game.Engine().IsSoundOn());
    game.TapKey(DIK_ESCAPE);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
    // The main menu is reached with its sound still at -1, so a silent game must cope with that
    // id.
    EXPECT_EQ(game.Engine().GetScreens().kit.sounds.mainMenu, -1);
    EXPECT_EQ(game.ErrorBoxes().Shown(), 0);
}

// The order is part of the check, because InOrder walks the list from top to bottom. Entries that
// begin with a space match the end of a log line, leaving whatever stands before them uncompared;
// the last entry likewise leaves the text after it open.
const std::vector<std::string> kShutdownLines = {"Shutting down the game...\n",
                                                 "Killing GFX...\n",
                                                 "Killing all surfaces...\n",
                                                 " surface(s) killed.\n",
                                                 "Releasing all gfx objects...\n",
                                                 " object(s) released.\n",
                                                 "Killing SFX...\n",
                                                 "Killing all sounds...\n",
                                                 " sound(s) killed.\n",
                                                 "Releasing all sfx objects...\n",
                                                 " object(s) released.\n",
                                                 "Killing Input...\n",
                                                 "Exiting game...\n",
                                                 "Log file closed: "};

TEST(Startup, ExitFromTheMainMenuShutsDownInOrderOnce) {
    GameDriver game;
    ASSERT_TRUE(game.Start()) << game.ErrorBoxes().Text() << "\n" << game.LogText();
    game.TapKey(DIK_ESCAPE);
    ASSERT_EQ(game.State(), game_state::kMainMenu);
    game.ClickAt(324, 375);  // Exit
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(*game.ExitCode(), 0);
    // This copy is taken before the second shut-down call, so that the whole log can be compared
    // with it afterwards.
    const std::string log = game.LogText();
    std::string missing;
    // The text stops before the line number, so moving the exit call within MainMenuScreen.cpp
    // does not break the test.
    std::vector<std::string> lines = {
        ">Requesting exit: Exit chosen. FILE: MainMenuScreen.cpp, LINE: "};
    lines.insert(lines.end(), kShutdownLines.begin(), kShutdownLines.end());
    EXPECT_TRUE(InOrder(log, lines, &missing)) << missing << "\n" << log;
    // The window's end reaches the shut-down a second time; it runs once.
    game.Engine().OnWindowDestroyed();
    // The first and the last occurrence are the same only if the line was logged once. Two missing
    // results would also be equal, but InOrder has already looked for the line.
    EXPECT_EQ(log.find("Shutting down the game..."), log.rfind("Shutting down the game..."));
    EXPECT_EQ(game.LogText(), log);
    EXPECT_FALSE(std::filesystem::exists(game.Dir() + "cache1"));
    EXPECT_FALSE(std::filesystem::exists(game.Dir() + "cache2"));
}

TEST(Startup, ClosingTheWindowRunsTheWholeShutdown) {
    GameDriver game;
    ASSERT_TRUE(game.Start()) << game.ErrorBoxes().Text() << "\n" << game.LogText();
    game.Step(3);
    game.Send(EventType::Quit);
    game.Step();
    ASSERT_TRUE(game.Quit());
    EXPECT_EQ(*game.ExitCode(), 0);
    std::string missing;
    EXPECT_TRUE(InOrder(game.LogText(), kShutdownLines, &missing)) << missing;
    // Closing the window runs the same shut-down without passing through an exit request, so no
    // such line may appear.
    EXPECT_EQ(game.LogText().find(">Requesting exit"), std::string::npos);
}

TEST(Startup, MinimisingOrLosingFocusStopsFramesUntilTheGameIsBack) {
    GameDriver game;
    ASSERT_TRUE(game.Start()) << game.ErrorBoxes().Text() << "\n" << game.LogText();
    game.Step(2);
    // Each way of leaving is paired with its own way back further down: Minimized with Restored,
    // FocusLost with FocusGained.
    for (EventType away : {EventType::Minimized, EventType::FocusLost}) {
        const int shown = game.FramesShown();
        const float scroll = game.Engine().GetScreens().story.GetScroll();
        game.Send(away);
        game.Step(10);
        EXPECT_FALSE(game.Engine().GetServices().Window().active);
        EXPECT_EQ(game.FramesShown(), shown);
        // The frame count alone would not show a story that scrolls on unseen, so its position
        // must stay exactly the same over the ten steps.
        EXPECT_EQ(game.Engine().GetScreens().story.GetScroll(), scroll);
        game.Send(away == EventType::Minimized ? EventType::Restored : EventType::FocusGained);
        game.Step(1);
        EXPECT_TRUE(game.Engine().GetServices().Window().active);
        // One step after the return shows exactly one frame; the ten steps spent away are not made
        // up for.
        EXPECT_EQ(game.FramesShown(), shown + 1);
    }
}

TEST(Startup, TheLoopDispatchesEveryWaitingEventBeforeTheNextFrame) {
    GameDriver game;
    ASSERT_TRUE(game.Start());
    game.Step();
    const int shown = game.FramesShown();
    // Three mouse events wait ahead of the Quit. If the loop ran a frame between events, the frame
    // count would grow before Quit was reached.
    for (int i = 0; i < 3; ++i)
        game.Events().Push({EventType::MouseMotion, 0, 0, 0, 5, 5});
    game.Events().Push({EventType::Quit});
    EXPECT_EQ(RunMessageLoop(game.Engine(), game.Events()), 0);
    EXPECT_EQ(game.FramesShown(), shown);
    EXPECT_NE(game.LogText().find("Exiting game...\n"), std::string::npos);
}

TEST(Startup, AFatalFailureInAScreenShutsDownAtTheEndOfThatFrame) {
    GameDriver game;
    ASSERT_TRUE(game.Start()) << game.ErrorBoxes().Text() << "\n" << game.LogText();
    game.TapKey(DIK_ESCAPE);
    const int shown = game.FramesShown();
    // The request is made between two steps, and the shut-down is looked for after the next one.
    // The log names this test file as the source because the call stands here.
    game.Engine().RequestExit("BlitToBack failed");
    game.Step();
    EXPECT_TRUE(game.Quit());
    EXPECT_EQ(game.FramesShown(), shown);  // no flip after the exit check
    EXPECT_NE(
        game.LogText().find(">Requesting exit: BlitToBack failed. FILE: StartupTest.cpp, LINE: "),
        std::string::npos);
}

}  // namespace
}  // namespace tavrel
