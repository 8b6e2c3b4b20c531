#pragma once

#include <span>
#include <vector>

#include "actors/AssembleWindow.h"
#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// What sets one stock-to-place puzzle apart from another.
struct StockLayout {
    const char* background;  // drawn into backgroundRect, without colour key
    Rect backgroundRect;
    // Slot n (1-based) is entry n - 1; its hot spot and where a piece in it is drawn.
    std::span<const Rect> slotSpots;
    std::span<const Rect> slotRects;
    // The stock places in order, and the piece whose home each one is.
    std::span<const Rect> homeSpots;
    std::span<const Rect> homeRects;
    std::span<const int> homePiece;
    int slotsFirst;                          // 1: the slots' hot spots come before the stock's
    std::span<const char* const> itemNames;  // piece k is ItemConList entry k
    int menuId;
    PuzzleTarget target;
    Rect objectRect;
    int messageEntry;  // 1: menu entry 1 shows the message
};

// Carried pieces go from a stock into slots. Each piece has a home in the
// stock from which it is picked; one taken out of a slot goes back to its own
// home, never to another's. The pieces are drawn with the pictures of the
// carried items.
class StockPuzzle : public AssembleWindow {
  public:
    explicit StockPuzzle(const StockLayout& layout);

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int index, SurfID picture) override;
    // Builds the puzzle (reload 0) or finishes reading its record (reload 1).
    // The arrangement is not touched: every piece starts at home when built.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    int GetPieceCount() const { return static_cast<int>(slotOf_.size()); }
    int GetSlotCount() const { return static_cast<int>(layout_.slotSpots.size()); }
    // 0 at home, else the slot (1-based) holding the piece.
    int GetSlot(int piece) const { return slotOf_[static_cast<size_t>(piece)]; }
    // 0 nothing picked, k piece k - 1 picked.
    int GetSelection() const { return selection_; }
    SurfID GetItemPicture(int piece) const { return itemPictures_[static_cast<size_t>(piece)]; }

  protected:
    // Every piece k in slot k + 1.
    bool IsSolved() const;
    // The piece in slot `slot`, -1 none.
    int PieceIn(int slot) const;
    // Sends the piece in `slot` home; false when the slot was empty.
    bool SendHome(int slot);
    // Puts the picked piece into `slot` and drops the pick; false when none was picked.
    bool PutPicked(int slot);
    void SendAllHome();
    // The home (stock place) of the piece, -1 none.
    int HomeOf(int piece) const;
    // The first own hot spot of the slots and of the stock.
    int FirstSlotSpot() const { return layout_.slotsFirst ? 2 : 2 + HomeCount(); }
    int FirstHomeSpot() const { return layout_.slotsFirst ? 2 + GetSlotCount() : 2; }
    int HomeCount() const { return static_cast<int>(layout_.homeSpots.size()); }
    // Where the corner marks go round a picked piece's home.
    virtual Rect MarkRect(const Rect& home) const = 0;

    const StockLayout& layout_;
    SurfID puzzleBackground_ = -1;
    std::vector<SurfID> itemPictures_;
    std::vector<int> slotOf_;
    int selection_ = 0;
};

}  // namespace tavrel
