// Level 3: the six pieces and the note with the door's code lie in the first
// room. There he climbs to the walk under the ceiling and types the code at
// the door that stands before the pad; in the second he climbs to the walk
// that leads to the pieces' board, lays each on its number the right way up,
// goes back down, and the door before the pad opens.
#include <gtest/gtest.h>

#include "RoomPlay.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/doors/Door.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "puzzles/PuzzleAnswers.h"
#include "puzzles/TurnedTilesPuzzle.h"

namespace tavrel::test {

void PlayLevel03Room1(GameDriver& game) {
    const CodedDoorPuzzle* door = FirstInRoom<CodedDoorPuzzle>(game);
    const Ladder* ladder = FirstInRoom<Ladder>(game);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(ladder, nullptr);
    constexpr int kWalkTop = 130;
    ASSERT_TRUE(ClimbWalkTo(game, *ladder, kWalkTop, *door))
        << "the door stops him on the walk" << game.LogText();
    ASSERT_NO_FATAL_FAILURE(OpenWindow(game));
    TypeCode(game, answers::kDoorLevel3);  // the code on the note
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 30));
    EXPECT_EQ(door->IsActive(), 0);
    EXPECT_TRUE(game.StepUntil(
        [&] { return door->GetRect().Height() == CodedDoorPuzzle::kOpenHeight; }, 30 * 5));
}

void PlayLevel03Room2(GameDriver& game) {
    GameEngine& engine = game.Engine();
    RotatePiecesPuzzle* board = nullptr;
    const Ladder* ladder = nullptr;
    for (Actor& actor : engine.Level().actors[1]) {
        if (auto* p = As<RotatePiecesPuzzle>(&actor))
            board = p;
        if (const Ladder* l = As<Ladder>(actor))
            ladder = l;
    }
    ASSERT_NE(board, nullptr);
    ASSERT_NE(ladder, nullptr);
    const Door* door = As<Door>(engine.Level().ActorAt(1, 31));
    ASSERT_NE(door, nullptr);
    constexpr int kWalkTop = 311;
    ASSERT_TRUE(ClimbOntoWalk(game, *ladder, kWalkTop)) << game.LogText();
    ASSERT_TRUE(WalkRightTo(game, *board)) << "the board stops him on the walk";
    ChooseMenuEntry(game, 0);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPuzzleWindow; }, 10))
        << "the window opens once the six pieces are carried";
    // The numbers on the board: each piece's top-left corner goes onto its own.
    constexpr Rect kNumbers[6] = {{290, 162, 308, 180}, {237, 273, 255, 291}, {237, 201, 255, 219},
                                  {261, 162, 280, 180}, {329, 262, 347, 280}, {357, 162, 375, 180}};
    const GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    auto inside = [](const Rect& r, int x, int y) {
        return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
    };
    for (int i = 0; i < 6; ++i) {
        // He takes it where no lower-numbered piece lies over it: those win the press.
        const Rect r = board->PieceRect(gfx, i);
        int px = -1, py = -1;
        for (int y = r.top + 2; y < r.bottom && px == -1; y += 2)
            for (int x = r.left + 2; x < r.right && px == -1; x += 2) {
                bool covered = false;
                for (int j = 0; j < i; ++j)
                    covered = covered || inside(board->PieceRect(gfx, j), x, y);
                if (!covered)
                    px = x, py = y;
            }
        ASSERT_NE(px, -1) << "piece " << i << " is covered";
        const int tx = (kNumbers[i].left + kNumbers[i].right) / 2;
        const int ty = (kNumbers[i].top + kNumbers[i].bottom) / 2;
        DragInWindow(game, px, py, tx - board->GetX(i), ty - board->GetY(i));
        ASSERT_EQ(board->GetSelection(), i);
        for (int press = 0; board->GetTurn(i) != 0; ++press) {
            ASSERT_LT(press, 4) << "piece " << i << " never turns upright";
            ClickHotSpot(game, 2);  // the turn button
        }
    }
    ClickHotSpot(game, 1);
    ASSERT_TRUE(game.StepUntil([&] { return game.State() == game_state::kPlaying; }, 30));
    EXPECT_EQ(board->IsActive(), 0);
    ASSERT_TRUE(WalkBackDown(game));
    EXPECT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 30 * 10));
}

}  // namespace tavrel::test
