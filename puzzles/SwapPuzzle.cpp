/*
 * Runs puzzles in which pieces are picked up and dropped on places, swapping with whatever lies
 * there. placeOf_ gives each piece's place and selection_ the picked piece plus one, with 0 for
 * none. SetUp loads pictures and restores the start arrangement; building the hot spot list then
 * records the rectangles that drawing needs. Clicks change placeOf_ and selection_, and the OK
 * button compares placeOf_ with the homes. Derived puzzles replace single steps such as the check,
 * the piece drawing or their own pictures.
 */
#include "puzzles/SwapPuzzle.h"

#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"
#include "puzzles/HotSpotTable.h"
#include "puzzles/OkAnswer.h"
#include "puzzles/PuzzleMenu.h"

namespace tavrel {
namespace {

// A held press would otherwise pick and drop the same piece in one go.
constexpr uint32_t kPlacePause = 150;

}  // namespace

// The layout is kept by pointer and must outlive the puzzle. The start table, not the item names,
// fixes the number of pieces.
SwapPuzzle::SwapPuzzle(const SwapLayout& layout)
    : layout_(&layout),
      placeOf_(layout.start.begin(), layout.start.end()),
      itemPictures_(layout.start.size(), -1) {}

void SwapPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    // The pieces' pictures belong to the carried items.
    if (!gfx)
        return;
    gfx->FreeSurface(puzzleBackground_);
    puzzleBackground_ = -1;
    gfx->FreeSurface(sheet_);
    sheet_ = -1;
    FreeOwnPictures(*gfx);
}

void SwapPuzzle::Touch(Actor*, FrameTimer*) {}

// The arrangement is not in the record, so a loaded puzzle begins at its start places. Items are
// matched against pieces only where the pieces use the items' pictures; elsewhere the counts may
// differ, such as 4 boxes for 49 tiles.
int SwapPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    if (write)
        return 1;
    if (!SetUp(gfx, sfx, 1))
        return 0;
    return !layout_->keepsItemPictures || ItemsFitPieces(GetPieceCount()) ? 1 : 0;
}

int SwapPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    placeRects_.clear();
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    if (!reload) {
        for (const PuzzleTarget& t : layout_->targets) {
            if (!AddTarget(t.part, t.actor))
                return 0;
        }
        SetMenuID(static_cast<int16_t>(layout_->menuId));
        for (const char* name : layout_->itemNames) {
            // With namesMayFail set, an item that can't be added is passed over instead of failing
            // the set-up.
            if (!AddItemCon(name) && !layout_->namesMayFail)
                return 0;
        }
        if (layout_->message) {
            SetHasMessage(1);
            SetMessage(layout_->message);
        }
        const Rect& r = layout_->objectRect;
        SetRect(r.left, r.top, r.right, r.bottom);
    }
    if (gfx) {
        puzzleBackground_ = gfx->LoadSurface(nullptr, layout_->background);
        if (puzzleBackground_ == -1)
            return 0;
        if (layout_->sheet.file) {
            sheet_ = gfx->LoadSurface(nullptr, layout_->sheet.file);
            if (sheet_ == -1)
                return 0;
        }
        if (!LoadOwnPictures(*gfx))
            return 0;
    }
    PlaceAtStart();
    return 1;
}

// Moves the pieces only; a current pick stays.
void SwapPuzzle::PlaceAtStart() {
    placeOf_.assign(layout_->start.begin(), layout_->start.end());
}

int SwapPuzzle::GetMenuAction() {
    return PuzzleMenuAction(Selection(), layout_->messageEntry);
}

int SwapPuzzle::AddItemSurfID(int index, SurfID picture) {
    // Reports success although the picture is not kept, so handing in an item doesn't fail in
    // puzzles that draw from a sheet or their own picture.
    if (!layout_->keepsItemPictures)
        return 1;
    if (index < 0 || index >= GetPieceCount())
        return 0;
    itemPictures_[static_cast<size_t>(index)] = picture;
    return 1;
}

int SwapPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    placeRects_.clear();
    // Places come last, so firstPlaceHotSpot must equal the number of hot spots ahead of them, or
    // clicks land on the wrong place.
    return AssembleWindow::SetUpMouseHotSpotList(list) && AddButtons(list) &&
           AddHotSpots(*this, list, layout_->places);
}

int SwapPuzzle::AddHotSpot(NodeList<Rect>& list, int left, int right, int top, int bottom) {
    // The parameters run left, right, top, bottom, but Rect wants left, top, right, bottom.
    placeRects_.push_back(Rect{left, top, right, bottom});
    return AssembleWindow::AddHotSpot(list, left, right, top, bottom);
}

int SwapPuzzle::PieceOn(int place) const {
    for (size_t i = 0; i < placeOf_.size(); ++i) {
        if (placeOf_[i] == place)
            return static_cast<int>(i);
    }
    return -1;
}

bool SwapPuzzle::IsSolved() const {
    for (size_t i = 0; i < placeOf_.size(); ++i) {
        if (placeOf_[i] != layout_->home[i])
            return false;
    }
    return true;
}

int SwapPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1)
        return AnswerOk(*this, IsSolved(), forceSolve);
    // If firstPlaceHotSpot is 3, hot spot 5 is place 2, while a button at hot spot 2 gives -1,
    // which ClickPlace ignores.
    ClickPlace(hotSpot - layout_->firstPlaceHotSpot, sfx);
    return AssembleResult::Stay;
}

void SwapPuzzle::ClickPlace(int place, SoundEngine& sfx) {
    if (place < 0 || place >= GetPlaceCount())
        return;
    const int lying = PieceOn(place);
    const int picked = selection_ - 1;
    bool changed = false;
    if (lying == -1) {
        if (picked != -1) {
            placeOf_[static_cast<size_t>(picked)] = place;
            selection_ = 0;
            changed = true;
        }
    } else if (picked == -1) {
        selection_ = lying + 1;
        changed = true;
    } else {
        // Picking the lying piece again only puts it back down.
        placeOf_[static_cast<size_t>(lying)] = placeOf_[static_cast<size_t>(picked)];
        placeOf_[static_cast<size_t>(picked)] = place;
        selection_ = 0;
        changed = true;
    }
    // Pauses even when an empty place was clicked with nothing picked; only the sound needs a
    // change.
    Pause(kPlacePause);
    if (changed)
        PlaySelectSound(sfx);
}

int SwapPuzzle::DrawPiece(GraphicsEngine& gfx, int piece, int, const Rect& where) {
    if (layout_->sheet.file) {
        const Rect cell = layout_->sheet.Cell(piece);
        return gfx.BlitToBack(sheet_, &cell, &where, 0);
    }
    const SurfID picture = itemPictures_[static_cast<size_t>(piece)];
    // The window opens only once every piece was handed in; until then a piece shows nothing.
    if (picture == -1)
        return 1;
    return gfx.BlitToBack(picture, nullptr, &where, 1);
}

int SwapPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    return DrawBoard(gfx);
}

// Draws from back to front: background, pieces, then the marks round the picked piece. A piece
// without a recorded rectangle is skipped, while a failed draw ends the whole board with 0.
int SwapPuzzle::DrawBoard(GraphicsEngine& gfx) {
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &layout_->backgroundRect, 0))
        return 0;
    for (int piece = 0; piece < GetPieceCount(); ++piece) {
        const int place = placeOf_[static_cast<size_t>(piece)];
        // Places are known once the window built its hot spots.
        if (place < 0 || place >= GetRecordedPlaceCount())
            continue;
        if (!DrawPiece(gfx, piece, place, placeRects_[static_cast<size_t>(place)]))
            return 0;
    }
    if (selection_ > 0) {
        const int place = placeOf_[static_cast<size_t>(selection_ - 1)];
        if (place >= 0 && place < GetRecordedPlaceCount() &&
            !DrawSelectMarks(gfx, placeRects_[static_cast<size_t>(place)])) {
            return 0;
        }
    }
    return 1;
}

}  // namespace tavrel
