// Rooms of the sample game closed by their set-up objects: a hero who only
// walks right is stopped short of the pad, however long he tries. The
// whole-game play shows how each is opened.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"

namespace tavrel {
namespace {

namespace gs = game_state;

struct ClosedRoom {
    const char* what;
    int level;
    int part;  // 0-based
};

void PrintTo(const ClosedRoom& c, std::ostream* os) {
    *os << c.what;
}

class SampleClosedRoomTest : public ::testing::TestWithParam<ClosedRoom> {};

TEST_P(SampleClosedRoomTest, AHeroWhoOnlyWalksIsStoppedShortOfThePad) {
    const ClosedRoom& c = GetParam();
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kPlaying; }, 300));
    GameEngine& engine = game.Engine();
    engine.UnloadLevel();
    ASSERT_EQ(engine.LoadLevel(c.level, 0), 1) << game.LogText();
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil(
        [&] { return engine.GetLevelPart() == c.part && game.State() == gs::kPlaying; }, 30 * 60));
    game.Step(30 * 20);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(engine.GetLevelPart(), c.part);
}

INSTANTIATE_TEST_SUITE_P(Levels, SampleClosedRoomTest,
                         ::testing::Values(ClosedRoom{"Level07LockedDoor", 7, 1},
                                           ClosedRoom{"Level08FlagsDoor", 8, 1},
                                           ClosedRoom{"Level10WordPuzzleDoor", 10, 0},
                                           ClosedRoom{"Level16GravelPile", 16, 1},
                                           ClosedRoom{"Level17Fire", 17, 1},
                                           ClosedRoom{"Level18SwitchCubeDoor", 18, 0},
                                           ClosedRoom{"Level20AstrologyDoor", 20, 2},
                                           ClosedRoom{"Level21NumbersDoor", 21, 1},
                                           ClosedRoom{"Level22ChainDoor", 22, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavrel
