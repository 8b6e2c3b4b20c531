#pragma once

#include <span>
#include <vector>

#include "actors/AssembleWindow.h"
#include "puzzles/TileSheet.h"

namespace tavrel {

// A target the solved puzzle activates: 1-based part and actor, as target lists hold them.
struct PuzzleTarget {
    int part;
    int actor;
};

// What sets one pick-and-swap puzzle apart from another: its pictures, its
// places, where the pieces start and where they belong, and what it guards.
struct SwapLayout {
    const char* background;  // drawn into backgroundRect, without colour key
    Rect backgroundRect;
    std::span<const Rect> places;                 // place p is hot spot p + firstPlaceHotSpot
    std::span<const int> start;                   // start place of each piece
    std::span<const int> home;                    // where each piece must lie to solve it
    std::span<const char* const> itemNames = {};  // the pieces it needs, in ItemConList order
    int menuId;
    std::span<const PuzzleTarget> targets;
    Rect objectRect;        // the usable spot in the level
    int messageEntry;       // 1: menu entry 1 shows the message
    int keepsItemPictures;  // 1: pieces are drawn from the carried items' pictures
    int namesMayFail = 0;   // 1: a piece name that cannot be stored does not fail the set-up
    PieceSheet sheet = {};  // with a file: the pieces are cells of it, drawn without colour key
    const char* message = nullptr;  // the object's message, when it has one
    int firstPlaceHotSpot = 2;      // buttons of its own may come before the places
};

// Pieces lie on numbered places; a click on a place picks up its piece, the
// next click puts it down there, swapping it with the piece found there; OK
// compares every piece with its home. No two pieces ever share a place.
class SwapPuzzle : public AssembleWindow {
  public:
    explicit SwapPuzzle(const SwapLayout& layout);

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int index, SurfID picture) override;
    int AddHotSpot(NodeList<Rect>& list, int left, int right, int top, int bottom) override;
    // Builds the puzzle in a level's set-up (reload 0) or after its record
    // was read (reload 1, which keeps what the record holds). Either way the
    // pieces go back to their start places.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // 0 nothing picked, k piece k - 1 picked.
    int GetSelection() const { return selection_; }
    int GetPlace(int piece) const { return placeOf_[static_cast<size_t>(piece)]; }
    int GetPieceCount() const { return static_cast<int>(placeOf_.size()); }
    int GetPlaceCount() const { return static_cast<int>(layout_->places.size()); }
    int GetFirstPlaceHotSpot() const { return layout_->firstPlaceHotSpot; }
    SurfID GetItemPicture(int piece) const { return itemPictures_[static_cast<size_t>(piece)]; }
    int GetRecordedPlaceCount() const { return static_cast<int>(placeRects_.size()); }

  protected:
    virtual bool IsSolved() const;
    // Draws one piece on its place.
    virtual int DrawPiece(GraphicsEngine& gfx, int piece, int place, const Rect& where);
    // Pictures a puzzle loads besides its background and sheet; freed by FreeOwnPictures.
    virtual int LoadOwnPictures(GraphicsEngine&) { return 1; }
    virtual void FreeOwnPictures(GraphicsEngine&) {}
    // Hot spots of its own between OK and the places, added through AssembleWindow's.
    virtual int AddButtons(NodeList<Rect>&) { return 1; }
    // The pick-and-swap rule on one place, with its pause and its sound.
    void ClickPlace(int place, SoundEngine& sfx);
    // The puzzle's background, the pieces and the marks round the picked one.
    int DrawBoard(GraphicsEngine& gfx);
    void PlaceAtStart();
    // The piece lying on `place`, -1 none.
    int PieceOn(int place) const;
    // A puzzle in variants swaps its whole layout before its first set-up.
    void UseLayout(const SwapLayout& layout) { layout_ = &layout; }

    const SwapLayout* layout_;
    SurfID puzzleBackground_ = -1;
    SurfID sheet_ = -1;
    int selection_ = 0;
    std::vector<int> placeOf_;
    std::vector<SurfID> itemPictures_;
    std::vector<Rect> placeRects_;
};

}  // namespace tavrel
