/*
 * Lets the player drag six loose pieces about a board and turn the picked one, and checks their
 * corners and turns on OK. Click chooses the piece, DrawAssembleWindow moves it by the mouse's
 * last step while dragging_ is set, and ClickHotSpot turns it. Picking and dragging are separate
 * states: a piece can stay in selection_ with no drag going on, which is how it gets turned.
 * Positions and turns are not recorded, so SetUp lays the pieces out afresh after a load too.
 */
#include "puzzles/TurnedTilesPuzzle.h"

#include <algorithm>
#include <string>

#include "actors/MenuAction.h"
#include "puzzles/OkAnswer.h"

namespace tavrel {
namespace {

constexpr int kRotate = 2;
constexpr uint32_t kClickPause = 100;
constexpr uint32_t kTurnPause = 200;

// Where each piece's top-left corner must end up, edges included.
constexpr Rect kTargets[6] = {{290, 162, 308, 180}, {237, 273, 255, 291}, {237, 201, 255, 219},
                              {261, 162, 280, 180}, {329, 262, 347, 280}, {357, 162, 375, 180}};
constexpr Rect kDragArea{122, 35, 605, 445};
// Top-left corners, by piece. Piece 0 starts at (400, 250) and has to bring its corner to x 290 to
// 308 and y 162 to 180.
constexpr int kStartPositions[6][2] = {{400, 250}, {350, 200}, {240, 100},
                                       {170, 90},  {140, 270}, {200, 110}};
// Turn values as IsSolved reads them, 0 being upright. Piece 3 starts at 2, which already counts
// as upright for it; piece 5 also starts at 2 and still has to be turned.
constexpr int kStartTurns[6] = {3, 3, 1, 2, 3, 2};

bool Inside(const Rect& r, int x, int y) {
    return GraphicsEngine::IsPointInRect(r.left, r.top, r.right, r.bottom, x, y);
}

}  // namespace

RotatePiecesPuzzle::RotatePiecesPuzzle() {
    SetIdentity(kId);
    // Gives the pieces valid positions and turns even before SetUp has run.
    LayOut();
}

void RotatePiecesPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    // Surfaces are freed through gfx, so without it only the base's release takes place.
    if (!gfx)
        return;
    for (SurfID* id : {&puzzleBackground_, &rotateHighlight_, &buttonStrip_, &text_})
        gfx->FreeSurface(*id);
    // The upright pictures belong to the carried items.
    for (QuarterTurns& piece : pieces_)
        piece.FreeTurned(*gfx);
}

void RotatePiecesPuzzle::Touch(Actor*, FrameTimer*) {}

int RotatePiecesPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx,
                                  SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    // Nothing of this class is added to the record; a reading run goes on to rebuild the pictures
    // and the layout.
    if (write)
        return 1;
    // The item count is checked first, so SetUp runs only when the record just read suits six
    // pieces.
    return ItemsFitPieces(kPieces) && SetUp(gfx, sfx, 1) ? 1 : 0;
}

int RotatePiecesPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    // On a reload the target, the item names, the menu and the rectangle are left as the record
    // gave them; adding them again would double the lists.
    if (!reload) {
        if (!AddTarget(2, 32))
            return 0;
        for (int n = 1; n <= kPieces; ++n) {
            if (!AddItemCon("Puzzle Part " + std::to_string(n)))
                return 0;
        }
        SetMenuID(7);
        SetRect(510, 280, 530, 310);
    }
    // Without graphics the set-up still succeeds: the pictures are skipped and the pieces are laid
    // out all the same.
    if (gfx) {
        puzzleBackground_ = gfx->LoadSurface(nullptr, "l3_puzzleback.jpg");
        if (puzzleBackground_ == -1)
            return 0;
        for (int i = 0; i < kPieces; ++i) {
            // File names count from 1 and pieces from 0, so piece 0 loads from l3_puzzle1.bmp.
            const std::string file = "l3_puzzle" + std::to_string(i + 1) + ".bmp";
            if (!pieces_[static_cast<size_t>(i)].LoadTurned(*gfx, file, true))
                return 0;
        }
        rotateHighlight_ = gfx->LoadSurface(nullptr, "hot_rotate.png");
        buttonStrip_ = gfx->LoadSurface(nullptr, "l3_rotateback.jpg");
        text_ = gfx->LoadSurface(nullptr, "l3_assemble_text.png");
        if (rotateHighlight_ == -1 || buttonStrip_ == -1 || text_ == -1)
            return 0;
        gfx->UseColorKey(rotateHighlight_, kWhite);
        gfx->UseColorKey(text_, kWhite);
    }
    LayOut();
    return 1;
}

// The selection is kept.
void RotatePiecesPuzzle::LayOut() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        positions_[i] = {kStartPositions[i][0], kStartPositions[i][1]};
        pieces_[i].turn = kStartTurns[i];
    }
}

int RotatePiecesPuzzle::GetMenuAction() {
    // Selection() is not selection_: the latter holds the picked piece, with -1 for none.
    return Selection() == 0 ? MenuAction::OpenPuzzle : MenuAction::None;
}

int RotatePiecesPuzzle::AddItemSurfID(int index, SurfID picture) {
    if (index < 0 || index >= kPieces)
        return 0;
    // Entry 0 is the upright picture, which comes from the carried item; Release therefore frees
    // just the turned ones.
    pieces_[static_cast<size_t>(index)].pictures[0] = picture;
    return 1;
}

int RotatePiecesPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    // The arguments run left, right, top, bottom, unlike a Rect. Added after the base's spots,
    // this one is answered as kRotate in ClickHotSpot.
    return AssembleWindow::SetUpMouseHotSpotList(list) && AddHotSpot(list, 34, 92, 228, 286);
}

Rect RotatePiecesPuzzle::PieceRect(const GraphicsEngine& gfx, int piece) const {
    const SurfID picture = pieces_[static_cast<size_t>(piece)].Current();
    const auto [x, y] = positions_[static_cast<size_t>(piece)];
    return {x, y, x + gfx.GetSurfaceWidth(picture), y + gfx.GetSurfaceHeight(picture)};
}

void RotatePiecesPuzzle::Click(int x, int y, GraphicsEngine& gfx, SoundEngine& sfx) {
    // From the top piece down, so of several under the point the lowest-numbered is taken.
    int hit = -1;
    for (int i = kPieces - 1; i >= 0; --i) {
        // A piece without a picture is not there to be taken.
        if (pieces_[static_cast<size_t>(i)].Current() != -1 && Inside(PieceRect(gfx, i), x, y))
            hit = i;
    }
    // The base handles the press first, so that clearing dragging_ below has the last word.
    AssembleWindow::Click(x, y, gfx, sfx);
    bool changed = false;
    // Pressing the picked piece again lets it go. With nothing picked and nothing hit both values
    // are -1, and the branch changes no selection.
    if (hit == selection_) {
        selection_ = -1;
        dragging_ = 0;
    } else if (hit == -1) {
        // A press beside the pieces ends the drag but keeps the pick, so the rotate button still
        // has a piece to turn.
        dragging_ = 0;
    } else {
        selection_ = hit;
        changed = true;
    }
    Pause(kClickPause);
    if (changed)
        PlaySelectSound(sfx);
}

void RotatePiecesPuzzle::Drop(int x, int y) {
    // selection_ is left alone here, so a dropped piece can still be turned.
    AssembleWindow::Drop(x, y);
}

bool RotatePiecesPuzzle::IsSolved() const {
    for (int i = 0; i < kPieces; ++i) {
        const int turn = pieces_[static_cast<size_t>(i)].turn;
        // Pieces 2 and 3 look the same upside down.
        const bool upright = turn == 0 || ((i == 2 || i == 3) && turn == 2);
        // Just the top-left corner is tested, and since turning keeps that corner, a piece can be
        // turned in place without leaving its target.
        if (!upright || !Inside(kTargets[i], GetX(i), GetY(i)))
            return false;
    }
    return true;
}

int RotatePiecesPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1)
        return AnswerOk(*this, IsSolved(), forceSolve);
    if (hotSpot == kRotate && selection_ != -1) {
        // The piece keeps its corner and takes the size of its turned picture.
        pieces_[static_cast<size_t>(selection_)].Turn();
        Pause(kTurnPause);
        PlaySelectSound(sfx);
    }
    return AssembleResult::Stay;
}

int RotatePiecesPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    const Rect back{143, 36, 583, 445};
    const Rect strip{25, 210, 107, 299};
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &back, 0) ||
        !gfx.BlitToBack(buttonStrip_, nullptr, &strip, 0)) {
        return 0;
    }
    for (int i = 0; i < kPieces; ++i) {
        const SurfID picture = pieces_[static_cast<size_t>(i)].Current();
        // Taken by reference, because the drag below writes the new position back.
        auto& [x, y] = positions_[static_cast<size_t>(i)];
        if (i == selection_ && dragging_) {
            // Kept inside the drag area; a piece turned near its edge may stick out.
            const int w = gfx.GetSurfaceWidth(picture), h = gfx.GetSurfaceHeight(picture);
            // The right and bottom limits are applied last and so win over the left and top ones.
            // With x at 130 and a mouse step of -20, 110 is raised to 122.
            x = std::min(std::max(x + currentX_ - previousX_, kDragArea.left), kDragArea.right - w);
            y = std::min(std::max(y + currentY_ - previousY_, kDragArea.top), kDragArea.bottom - h);
        }
        if (picture == -1)
            continue;
        const Rect where = PieceRect(gfx, i);
        if (!gfx.BlitToBack(picture, nullptr, &where, 1))
            return 0;
    }
    if (highlighted_ == kRotate) {
        const Rect r{42, 247, 87, 264};
        if (!gfx.BlitToBack(rotateHighlight_, nullptr, &r, 1))
            return 0;
    }
    // Drawn after all the pieces so that none of them covers the marks.
    if (selection_ != -1 && !DrawSelectMarks(gfx, PieceRect(gfx, selection_)))
        return 0;
    const Rect text{146, 420, 582, 446};
    return gfx.BlitToBack(text_, nullptr, &text, 1);
}

}  // namespace tavrel
