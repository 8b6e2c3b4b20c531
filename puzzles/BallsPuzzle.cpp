/*
 * Runs a sliding-ball puzzle on one flat array of cells, which holds the blocked cells and the
 * balls and is the only record of where a ball is. Hot spots drive it: a click on a ball picks it,
 * an arrow slides the picked ball, and OK compares the goal cells with the board. Drawing looks
 * each ball up in the same array, so a slide needs no other update.
 */
#include "puzzles/BallsPuzzle.h"

#include <algorithm>

#include "actors/MenuAction.h"
#include "puzzles/HotSpotTable.h"
#include "puzzles/OkAnswer.h"
#include "puzzles/PlaceGrid.h"
#include "puzzles/TileSheet.h"

namespace tavrel {
namespace {

// These numbers follow the order in which SetUpMouseHotSpotList adds the spots: four arrows from 3
// to 6, then the 70 cells from 7 to 76. A spot added in between shifts them and ClickHotSpot would
// misread its input.
constexpr int kFirstArrowSpot = 3;  // up, down, left, right
constexpr int kFirstCellSpot = 7;
constexpr int kCells = BallsPuzzle::kRows * BallsPuzzle::kColumns;
// Ball n is cell n - 1.
constexpr PieceSheet kBallSheet = {"l25_balls.bmp", 30, 30, 4};
constexpr uint32_t kResetPause = 100;
constexpr uint32_t kPause = 150;

struct Arrow {
    Rect spot;
    const char* file;
    int rowStep;
    int columnStep;
};
// The order must match that of the hot spots, as the same index picks the step, the picture and
// the place to draw it.
constexpr Arrow kArrows[4] = {{{526, 349, 548, 374}, "arrow_up.png", -1, 0},
                              {{526, 396, 548, 421}, "arrow_down.png", 1, 0},
                              {{502, 374, 527, 396}, "arrow_left.png", 0, -1},
                              {{547, 374, 572, 396}, "arrow_right.png", 0, 1}};

constexpr std::array<Rect, kCells> MakeCells() {
    std::array<Rect, kCells> c{};
    FillGrid(c, 0, BallsPuzzle::kRows, BallsPuzzle::kColumns, 181, 91, 30, 30, 30, 30);
    return c;
}

constexpr std::array<Rect, kCells> kCellRects = MakeCells();

constexpr int Cell(int row, int column) {
    return BallsPuzzle::kColumns * row + column;
}
constexpr int kBlockedCells[] = {Cell(0, 4), Cell(0, 9), Cell(2, 1), Cell(2, 9),
                                 Cell(5, 2), Cell(6, 2), Cell(6, 4), Cell(6, 7)};
// Balls 1 to 4: where they start and where they belong.
constexpr int kStartCell[4] = {Cell(0, 0), Cell(0, 7), Cell(6, 1), Cell(1, 9)};
// Ball 1 belongs on cell 19, where ball 4 starts, so ball 4 has to leave first.
constexpr int kGoalCell[4] = {Cell(1, 9), Cell(3, 9), Cell(6, 5), Cell(6, 6)};

}  // namespace

BallsPuzzle::BallsPuzzle() {
    SetIdentity(kId);
    // The array has no initializer in the class; -1 is also what SetUp takes for a failed load.
    arrows_.fill(-1);
    LayOut();
}

void BallsPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    if (!gfx)
        return;
    gfx->FreeSurface(puzzleBackground_);
    reset_.Free(*gfx);
    for (SurfID& arrow : arrows_)
        gfx->FreeSurface(arrow);
    gfx->FreeSurface(sheet_);
}

void BallsPuzzle::Touch(Actor*, FrameTimer*) {}

int BallsPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    // Neither the board nor the picked ball is written here, so a loaded puzzle starts from the
    // first layout, which SetUp restores.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

int BallsPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    // Only a new puzzle gets its menu, target and rectangle here; a reload leaves them as the base
    // class read them.
    if (!reload) {
        SetMenuID(9);
        if (!AddTarget(3, 61))
            return 0;
        SetRect(538, 157, 548, 174);
    }
    if (gfx) {
        puzzleBackground_ = gfx->LoadSurface(nullptr, "l25_ballsback.jpg");
        sheet_ = gfx->LoadSurface(nullptr, kBallSheet.file);
        if (puzzleBackground_ == -1 || sheet_ == -1 || !reset_.Load(*gfx))
            return 0;
        gfx->UseColorKey(sheet_, kTopLeftColor);
        for (size_t k = 0; k < arrows_.size(); ++k) {
            arrows_[k] = gfx->LoadSurface(nullptr, kArrows[k].file);
            if (arrows_[k] == -1)
                return 0;
            gfx->UseColorKey(arrows_[k], kTopLeftColor);
        }
    }
    // Runs with or without graphics, so the board is ready even when no picture was loaded.
    LayOut();
    return 1;
}

// Clears first, then sets the blocked cells and the balls, so nothing is left from earlier slides.
// The selection goes too, and the player must pick a ball again.
void BallsPuzzle::LayOut() {
    board_.fill(kFree);
    for (int cell : kBlockedCells)
        board_[static_cast<size_t>(cell)] = kBlocked;
    for (int ball = 1; ball <= 4; ++ball)
        board_[static_cast<size_t>(kStartCell[ball - 1])] = ball;
    selection_ = 0;
}

int BallsPuzzle::CellOf(int ball) const {
    const auto at = std::find(board_.begin(), board_.end(), ball);
    // The test for ball < 1 matters because kFree and kBlocked are also in the array and would be
    // found as if they were balls.
    return ball < 1 || at == board_.end() ? -1 : static_cast<int>(at - board_.begin());
}

int BallsPuzzle::GetMenuAction() {
    return Selection() == 0 ? MenuAction::OpenPuzzle : MenuAction::None;
}

int BallsPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    if (!AssembleWindow::SetUpMouseHotSpotList(list) || !reset_.AddHotSpot(*this, list))
        return 0;
    for (const Arrow& a : kArrows) {
        if (!AddHotSpot(list, a.spot.left, a.spot.right, a.spot.top, a.spot.bottom))
            return 0;
    }
    return AddHotSpots(*this, list, kCellRects);
}

// Cell by cell while the next one is on the board and free.
void BallsPuzzle::Slide(int ball, int rowStep, int columnStep) {
    const int from = CellOf(ball);
    if (from == -1)
        return;
    int row = from / kColumns, column = from % kColumns;
    while (true) {
        const int r = row + rowStep, c = column + columnStep;
        // The edges are tested before the array is read. Without the column test a ball would run
        // on into the next row: Cell(0, 10) is 10, the same as Cell(1, 0).
        if (r < 0 || r >= kRows || c < 0 || c >= kColumns || board_[Cell(r, c)] != kFree)
            break;
        row = r;
        column = c;
    }
    // The old cell is freed before the ball is written, so a ball that could not move is put back
    // on its own cell. From the start, ball 1 sent right passes columns 1 and 2 and stops on 3,
    // before the blocked column 4.
    board_[static_cast<size_t>(from)] = kFree;
    board_[static_cast<size_t>(Cell(row, column))] = ball;
}

int BallsPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1) {
        // Ball n must lie on goal cell n - 1; the right cells with the balls exchanged do not
        // count.
        bool home = true;
        for (int ball = 1; ball <= 4; ++ball)
            home = home && board_[static_cast<size_t>(kGoalCell[ball - 1])] == ball;
        return AnswerOk(*this, home, forceSolve);
    }
    if (hotSpot == ResetButton::kHotSpot) {
        LayOut();
        Pause(kResetPause);
        return AssembleResult::Stay;
    }
    bool changed = false;
    const int arrow = hotSpot - kFirstArrowSpot;
    const int cell = hotSpot - kFirstCellSpot;
    if (arrow >= 0 && arrow < 4) {
        // A slide makes no sound.
        if (selection_ > 0)
            Slide(selection_, kArrows[arrow].rowStep, kArrows[arrow].columnStep);
    } else if (cell >= 0 && cell < kCells) {
        // A free or blocked cell holds 0 or -1, so clicking it keeps the ball picked before and
        // plays no sound.
        if (board_[static_cast<size_t>(cell)] > 0) {
            selection_ = board_[static_cast<size_t>(cell)];
            changed = true;
        }
    } else {
        return AssembleResult::Stay;
    }
    Pause(kPause);
    if (changed)
        PlaySelectSound(sfx);
    return AssembleResult::Stay;
}

int BallsPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx) || !reset_.DrawStrip(gfx))
        return 0;
    const Rect back{122, 34, 604, 447};
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &back, 0) ||
        !reset_.DrawHighlight(gfx, highlighted_)) {
        return 0;
    }
    // An arrow's picture is drawn only while the arrow is highlighted; for other spots the index
    // falls outside 0 to 3.
    const int arrow = highlighted_ - kFirstArrowSpot;
    if (arrow >= 0 && arrow < 4 &&
        !gfx.BlitToBack(arrows_[static_cast<size_t>(arrow)], nullptr, &kArrows[arrow].spot, 1)) {
        return 0;
    }
    // Blocked cells are part of the background.
    for (int ball = 1; ball <= 4; ++ball) {
        const int cell = CellOf(ball);
        if (cell == -1)
            continue;
        const Rect source = kBallSheet.Cell(ball - 1);
        if (!gfx.BlitToBack(sheet_, &source, &kCellRects[static_cast<size_t>(cell)], 1))
            return 0;
    }
    // Drawn after all balls, so that no ball covers the marks.
    if (selection_ > 0) {
        const int cell = CellOf(selection_);
        if (cell != -1 && !DrawSelectMarks(gfx, kCellRects[static_cast<size_t>(cell)]))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
