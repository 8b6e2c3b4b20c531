// Level 25: the first castle picture opens the first room's door before the
// pad; the picture in eight tiles opens the fourth room's.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"

namespace tavrel::test {
namespace {

// The first puzzle window of class T in the room he stands in.
template <class T>
T* FirstWindow(GameEngine& engine) {
    for (Actor& a : engine.GetActors(engine.GetLevelPart()))
        if (auto* t = dynamic_cast<T*>(&a))
            return t;
    return nullptr;
}

template <class T>
void SolveOnHisWay(GameDriver& game) {
    T* window = FirstWindow<T>(game.Engine());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(WalkRightTo(game, *window));
    ChooseMenuEntry(game, 0);
    ASSERT_EQ(game.State(), game_state::kPuzzleWindow) << game.LogText();
    SolveSwapPuzzle(game, *window);
    EXPECT_EQ(window->IsActive(), 0);
}

}  // namespace

void PlayLevel25Castle(GameDriver& game) {
    SolveOnHisWay<CastlePicturePuzzle>(game);
}

void PlayLevel25Geo(GameDriver& game) {
    SolveOnHisWay<GeoPicturePuzzle>(game);
}

}  // namespace tavrel::test
