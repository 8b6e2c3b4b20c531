#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 22: 26 picture pieces cut from one sheet go back onto the sports board.
class SportsPuzzle : public SwapPuzzle {
  public:
    SportsPuzzle();

  protected:
    int DrawPiece(GraphicsEngine& gfx, int piece, int place, const Rect& where) override;
    int LoadOwnPictures(GraphicsEngine& gfx) override;
    void FreeOwnPictures(GraphicsEngine& gfx) override;

  private:
    SurfID sheet_ = -1;
};

}  // namespace tavrel
