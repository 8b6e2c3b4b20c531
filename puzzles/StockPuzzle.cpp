/*
 * Keeps and draws the state of a puzzle in which pieces go from a stock into numbered slots.
 * slotOf_ holds each piece's slot, with 0 for at home, and selection_ holds the picked piece plus
 * one, with 0 for none. The helpers change only these two, and drawing derives every position from
 * them and the layout. Pictures arrive one by one through AddItemSurfID after the set-up.
 */
#include "puzzles/StockPuzzle.h"

#include <algorithm>

#include "platform/GraphicsEngine.h"
#include "puzzles/HotSpotTable.h"
#include "puzzles/PuzzleMenu.h"

namespace tavrel {

// The layout is kept by reference and must outlive the puzzle. The number of item names fixes the
// number of pieces.
StockPuzzle::StockPuzzle(const StockLayout& layout)
    : layout_(layout),
      itemPictures_(layout.itemNames.size(), -1),
      slotOf_(layout.itemNames.size(), 0) {}

void StockPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    // The pieces' pictures belong to the carried items.
    if (gfx)
        gfx->FreeSurface(puzzleBackground_);
    puzzleBackground_ = -1;
}

void StockPuzzle::Touch(Actor*, FrameTimer*) {}

// Slots and pick are not part of the record. The item check runs before SetUp, so a record whose
// items don't fit the pieces fails without loading the window's pictures here.
int StockPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    if (write)
        return 1;
    return ItemsFitPieces(GetPieceCount()) && SetUp(gfx, sfx, 1) ? 1 : 0;
}

int StockPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    // On a reload the target, items, menu and rectangle are not set again; only pictures are
    // loaded.
    if (!reload) {
        if (!AddTarget(layout_.target.part, layout_.target.actor))
            return 0;
        for (const char* name : layout_.itemNames) {
            if (!AddItemCon(name))
                return 0;
        }
        SetMenuID(static_cast<int16_t>(layout_.menuId));
        const Rect& r = layout_.objectRect;
        SetRect(r.left, r.top, r.right, r.bottom);
    }
    if (!gfx)
        return 1;
    puzzleBackground_ = gfx->LoadSurface(nullptr, layout_.background);
    return puzzleBackground_ == -1 ? 0 : 1;
}

int StockPuzzle::GetMenuAction() {
    return PuzzleMenuAction(Selection(), layout_.messageEntry);
}

int StockPuzzle::AddItemSurfID(int index, SurfID picture) {
    if (index < 0 || index >= GetPieceCount())
        return 0;
    itemPictures_[static_cast<size_t>(index)] = picture;
    return 1;
}

int StockPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    if (!AssembleWindow::SetUpMouseHotSpotList(list))
        return 0;
    // The order decides the hot spot numbers and must agree with FirstSlotSpot and FirstHomeSpot.
    // With six slots placed first, slots are 2 to 7 and the stock begins at 8.
    const std::span<const Rect> first = layout_.slotsFirst ? layout_.slotSpots : layout_.homeSpots;
    const std::span<const Rect> second = layout_.slotsFirst ? layout_.homeSpots : layout_.slotSpots;
    return AddHotSpots(*this, list, first) && AddHotSpots(*this, list, second);
}

bool StockPuzzle::IsSolved() const {
    for (size_t k = 0; k < slotOf_.size(); ++k) {
        if (slotOf_[k] != static_cast<int>(k) + 1)
            return false;
    }
    return true;
}

int StockPuzzle::PieceIn(int slot) const {
    const auto at = std::find(slotOf_.begin(), slotOf_.end(), slot);
    // Slot 0 means at home, so without the slot > 0 test it would find the first piece still in
    // the stock.
    return slot > 0 && at != slotOf_.end() ? static_cast<int>(at - slotOf_.begin()) : -1;
}

bool StockPuzzle::SendHome(int slot) {
    const int piece = PieceIn(slot);
    if (piece == -1)
        return false;
    slotOf_[static_cast<size_t>(piece)] = 0;
    return true;
}

bool StockPuzzle::PutPicked(int slot) {
    if (selection_ <= 0)
        return false;
    // The slot must be empty beforehand: two pieces in one slot would leave PieceIn finding only
    // the lower one.
    slotOf_[static_cast<size_t>(selection_ - 1)] = slot;
    selection_ = 0;
    return true;
}

void StockPuzzle::SendAllHome() {
    std::fill(slotOf_.begin(), slotOf_.end(), 0);
}

int StockPuzzle::HomeOf(int piece) const {
    // homePiece maps stock place to piece, so this searches it backwards: with {2, 0, 1}, piece 0
    // has home 1.
    const auto at = std::find(layout_.homePiece.begin(), layout_.homePiece.end(), piece);
    return at == layout_.homePiece.end() ? -1 : static_cast<int>(at - layout_.homePiece.begin());
}

int StockPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &layout_.backgroundRect, 0))
        return 0;
    for (int piece = 0; piece < GetPieceCount(); ++piece) {
        const SurfID picture = itemPictures_[static_cast<size_t>(piece)];
        const int slot = slotOf_[static_cast<size_t>(piece)];
        const int home = HomeOf(piece);
        // A piece never handed in shows nothing; the window opens only once all were.
        if (picture == -1 || (slot == 0 && home == -1))
            continue;
        const Rect& where = slot > 0 ? layout_.slotRects[static_cast<size_t>(slot - 1)]
                                     : layout_.homeRects[static_cast<size_t>(home)];
        if (!gfx.BlitToBack(picture, nullptr, &where, 1))
            return 0;
    }
    // The marks are drawn last to lie over the pieces, and go round the home of the picked piece.
    if (selection_ > 0) {
        const int home = HomeOf(selection_ - 1);
        if (home != -1 &&
            !DrawSelectMarks(gfx, MarkRect(layout_.homeRects[static_cast<size_t>(home)])))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
