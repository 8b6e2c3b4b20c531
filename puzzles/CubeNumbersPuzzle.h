#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 5: nine number cubes go onto a 3 x 3 board so that the columns count up.
class CubeNumbersPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<CubeNumbersPuzzle> kId{ActorType::AssembleWindow,
                                                    ActorKind::CubeNumbersPuzzle};

    CubeNumbersPuzzle();

  protected:
    int DrawPiece(GraphicsEngine& gfx, int piece, int place, const Rect& where) override;
};

}  // namespace tavrel
