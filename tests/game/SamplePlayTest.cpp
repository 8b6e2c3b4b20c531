#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GameTestSupport.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "playthrough/RoomPlay.h"
#include "tools/lib/GameDriver.h"

namespace tavrel {
namespace {

namespace gs = game_state;

// Plays the sample game from a new game by walking right: through every pad
// to the next part and off the last part's pad into the next level, doing
// first in each room what the whole-game play does there. True once
// `lastLevel` is done (after the last level the outro plays).
bool WalkThrough(GameDriver& game, int lastLevel) {
    auto done = [&] {
        return game.Engine().Level().number > lastLevel || game.State() == gs::kOutro;
    };
    int frames = 0;
    int roomLevel = 0, roomPart = -1;
    while (frames < 30 * 60 * lastLevel) {
        GameEngine& engine = game.Engine();
        const int level = engine.Level().number;
        if (done() || game.Quit())
            break;
        if (game.State() == gs::kPlaying &&
            (level != roomLevel || engine.Level().part != roomPart)) {
            roomLevel = level;
            roomPart = engine.Level().part;
            if (const test::RoomPlay* room = test::FindRoomPlay(roomLevel, roomPart)) {
                game.ReleaseKey(DIK_RIGHT);
                room->play(game);
                if (::testing::Test::HasFatalFailure())
                    break;
            }
        }
        game.HoldKey(DIK_RIGHT);
        // Walking one part takes a few seconds; far longer means something is in the way.
        const int state = game.State();
        int stuck = 0;
        while (game.State() == state && engine.Level().number == level && stuck < 30 * 30) {
            game.Step();
            ++stuck;
        }
        frames += stuck;
        if (stuck >= 30 * 30)
            break;
    }
    return done();
}

TEST(SamplePlay, WalkingRightCarriesTheHeroThroughTheFirstThreeLevels) {
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
    ASSERT_EQ(game.State(), gs::kPlaying) << game.LogText();
    const int limit = std::getenv("TAVREL_PLAY_ALL") ? 25 : 3;
    // All 25 take a few seconds more; TAVREL_PLAY_ALL=1 walks them.
    EXPECT_TRUE(WalkThrough(game, limit))
        << "stuck in level " << game.Engine().Level().number << "\n"
        << game.LogText();
    EXPECT_FALSE(game.Quit()) << game.LogText();
}

}  // namespace
}  // namespace tavrel
