// The loose pieces: pressed, dragged inside the board, turned by quarter
// turns, and accepted only near their homes and upright.
#include <gtest/gtest.h>

#include <string>

#include "OperateRoom.h"
#include "PuzzleTestSupport.h"
#include "puzzles/TurnedTilesPuzzle.h"

namespace tavrel {
namespace {

using namespace test;

constexpr int kRotate = 2;

class TurnedTilesTest : public OperateTest {
  protected:
    void SetUp() override {
        Enter();
        gfx = Engine().GetGraphicsEngine();
        sfx = Engine().GetSoundEngine();
        ASSERT_EQ(p.SetUp(gfx, sfx, 0), 1);
        for (int i = 0; i < 6; ++i) {
            const std::string file = "l3_puzzle" + std::to_string(i + 1) + ".bmp";
            ASSERT_EQ(p.AddItemSurfID(i, gfx->LoadSurface(nullptr, file)), 1);
        }
        EXPECT_EQ(p.AddItemSurfID(6, 1), 0);
        p.SetPauseClock(&pauses);
    }
    bool Covers(int piece, int x, int y) {
        const Rect r = p.PieceRect(*gfx, piece);
        return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
    }
    // A press at (x, y), moved by (dx, dy) in the next frame, then let go.
    void Drag(int x, int y, int dx, int dy) {
        p.Click(x, y, *gfx, *sfx);
        ASSERT_EQ(p.DrawAssembleWindow(*gfx), 1);
        p.Drag(x + dx, y + dy);
        ASSERT_EQ(p.DrawAssembleWindow(*gfx), 1);
        p.Drop(x + dx, y + dy);
        ASSERT_EQ(p.DrawAssembleWindow(*gfx), 1);
    }
    // Moves a piece so its top-left corner lies at (x, y), pressing where no
    // lower-numbered piece lies.
    void MoveTo(int piece, int x, int y) {
        const Rect r = p.PieceRect(*gfx, piece);
        for (int py = r.top + 1; py < r.bottom; ++py) {
            for (int px = r.left + 1; px < r.right; ++px) {
                bool covered = false;
                for (int j = 0; j < piece; ++j)
                    covered = covered || Covers(j, px, py);
                if (!covered) {
                    Drag(px, py, x - p.GetX(piece), y - p.GetY(piece));
                    ASSERT_EQ(p.GetSelection(), piece);
                    return;
                }
            }
        }
        FAIL() << "piece " << piece << " is covered";
    }
    void TurnTo(int turn) {
        for (int press = 0; p.GetTurn(p.GetSelection()) != turn; ++press) {
            ASSERT_LT(press, 4) << "the piece never reaches turn " << turn;
            p.ClickHotSpot(kRotate, *sfx, 0);
        }
    }

    GraphicsEngine* gfx = nullptr;
    SoundEngine* sfx = nullptr;
    ManualClock pauses;
    RotatePiecesPuzzle p;
};

TEST_F(TurnedTilesTest, PressPicksDropsAndKeepsTheSelection) {
    // Piece 2 starts at (240, 100), turned once.
    p.Click(250, 150, *gfx, *sfx);
    EXPECT_EQ(p.GetSelection(), 2);
    EXPECT_EQ(p.IsDragging(), 1);
    EXPECT_EQ(pauses.SleptMilliseconds(), 100u);
    // Pressed again: dropped, no drag; held, it is picked again.
    p.Click(250, 150, *gfx, *sfx);
    EXPECT_EQ(p.GetSelection(), -1);
    EXPECT_EQ(p.IsDragging(), 0);
    p.Click(250, 150, *gfx, *sfx);
    EXPECT_EQ(p.GetSelection(), 2);
    // The empty board keeps it, so it can still be turned.
    p.Click(520, 420, *gfx, *sfx);
    EXPECT_EQ(p.GetSelection(), 2);
    EXPECT_EQ(p.IsDragging(), 0);
    EXPECT_EQ(p.ClickHotSpot(kRotate, *sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(p.GetTurn(2), 2);
    EXPECT_EQ(pauses.SleptMilliseconds(), 4u * 100 + 200);
    EXPECT_EQ(p.GetX(2), 240) << "a turn keeps the corner";
}

TEST_F(TurnedTilesTest, OverlapGivesTheLowerNumberAndTheBoardHoldsThem) {
    // Piece 5 (200, 110) dragged over piece 3 (170, 90): the press on both takes 3.
    Drag(210, 120, -20, 0);
    ASSERT_EQ(p.GetX(5), 180);
    p.Click(185, 115, *gfx, *sfx);
    EXPECT_EQ(p.GetSelection(), 3);
    p.Drop(185, 115);
    // Dragged far out, a piece stops at the board's edges.
    const Rect r = p.PieceRect(*gfx, 4);
    Drag(r.left + 5, r.top + 5, -300, 400);
    EXPECT_EQ(p.GetX(4), 122);
    EXPECT_EQ(p.GetY(4), 445 - r.Height());
}

TEST_F(TurnedTilesTest, OkWantsEveryPieceHomeAndUpright) {
    // Target corners, exactly on their top-left edges; pieces 2 and 3 upside down.
    const int corners[6][2] = {{290, 162}, {237, 273}, {237, 201},
                               {261, 162}, {329, 262}, {357, 162}};
    for (int i = 0; i < 6; ++i) {
        MoveTo(i, corners[i][0], corners[i][1]);
        TurnTo(i == 2 || i == 3 ? 2 : 0);
    }
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(p.GetX(i), corners[i][0]) << i;
    // Piece 5 upside down is not upright.
    TurnTo(2);
    EXPECT_EQ(p.ClickHotSpot(1, *sfx, 0), AssembleResult::Stay);
    TurnTo(0);
    EXPECT_EQ(p.ClickHotSpot(1, *sfx, 0), AssembleResult::Solved);
    EXPECT_EQ(p.IsActive(), 0);
}

}  // namespace
}  // namespace tavrel
