#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 15: eight balls must cover the eight marked signs of a 6 x 4 board, in any order.
class SignCoverPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<SignCoverPuzzle> kId{ActorType::AssembleWindow,
                                                  ActorKind::SignCoverPuzzle};

    SignCoverPuzzle();

  protected:
    bool IsSolved() const override;
    int DrawPiece(GraphicsEngine& gfx, int piece, int place, const Rect& where) override;
    int LoadOwnPictures(GraphicsEngine& gfx) override;
    void FreeOwnPictures(GraphicsEngine& gfx) override;

  private:
    SurfID ball_ = -1;
};

}  // namespace tavrel
