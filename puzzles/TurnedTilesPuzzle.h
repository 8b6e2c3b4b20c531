#pragma once

#include <array>

#include "actors/AssembleWindow.h"
#include "puzzles/QuarterTurns.h"

namespace tavrel {

// Level 3: six carried pieces lie loose on a board; the player drags them
// with the mouse and turns the picked one by quarter turns. OK accepts when
// every piece lies near its home the right way up.
class RotatePiecesPuzzle : public AssembleWindow {
  public:
    static constexpr ActorId<RotatePiecesPuzzle> kId{ActorType::AssembleWindow,
                                                     ActorKind::RotatePiecesPuzzle};

    static constexpr int kPieces = 6;

    RotatePiecesPuzzle();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    // A press picks the piece under it and drags it, or drops the picked one.
    void Click(int x, int y, GraphicsEngine& gfx, SoundEngine& sfx) override;
    void Drop(int x, int y) override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    // Moves the dragged piece by the mouse's last step, then draws.
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int index, SurfID picture) override;
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // -1 nothing picked, else the piece.
    int GetSelection() const { return selection_; }
    int GetTurn(int piece) const { return pieces_[static_cast<size_t>(piece)].turn; }
    int GetX(int piece) const { return positions_[static_cast<size_t>(piece)][0]; }
    int GetY(int piece) const { return positions_[static_cast<size_t>(piece)][1]; }
    // The piece's position with the size of its picture for its current turn.
    Rect PieceRect(const GraphicsEngine& gfx, int piece) const;

  private:
    bool IsSolved() const;
    void LayOut();

    SurfID puzzleBackground_ = -1;
    SurfID rotateHighlight_ = -1;
    SurfID buttonStrip_ = -1;
    std::array<QuarterTurns, kPieces> pieces_;
    int selection_ = -1;
    SurfID text_ = -1;
    std::array<std::array<int, 2>, kPieces> positions_{};
};

}  // namespace tavrel
