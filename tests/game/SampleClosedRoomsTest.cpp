// Rooms of the sample game closed by their set-up objects: a hero who only
// walks right is stopped short of the pad, however long he tries. The
// whole-game play shows how each is opened.
#include <gtest/gtest.h>

#include "GameTestSupport.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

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
    PlayRoom::SetLevel(engine, c.level);
    engine.SetGameState(gs::kLoadLevel);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kPlaying; }, 30));
    ASSERT_TRUE(game.StepUntil([&] { return !engine.IsEnteringLevel(); }, 30 * 10));
    if (c.part > 0) {
        // Where the pad of the room before sets him down: an earlier room may be closed too.
        PlayRoom::SetLevelPart(engine, c.part);
        const Rect arrival = engine.Level().ActorAt(c.part, 0)->GetRect();
        PlayRoom::Place(engine, static_cast<float>(arrival.left), 409.0f);
    }
    game.HoldKey(DIK_RIGHT);
    game.Step(30 * 30);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(engine.Level().part, c.part);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SampleClosedRoomTest,
    ::testing::Values(
        ClosedRoom{"Level07LockedDoor", 7, 1}, ClosedRoom{"Level08FlagsDoor", 8, 1},
        ClosedRoom{"Level10WordPuzzleDoor", 10, 0}, ClosedRoom{"Level12Horoscope", 12, 0},
        ClosedRoom{"Level12WeaponRack", 12, 1}, ClosedRoom{"Level14TNTBoxes", 14, 0},
        ClosedRoom{"Level14Bow", 14, 1}, ClosedRoom{"Level14Fire", 14, 2},
        ClosedRoom{"Level15SignCoverAndOilBarrel", 15, 3}, ClosedRoom{"Level16GravelPile", 16, 1},
        ClosedRoom{"Level17Fire", 17, 1}, ClosedRoom{"Level18SwitchCubeDoor", 18, 0},
        ClosedRoom{"Level20AstrologyDoor", 20, 2}, ClosedRoom{"Level21NumbersDoor", 21, 1},
        ClosedRoom{"Level22ChainDoor", 22, 0}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavrel
