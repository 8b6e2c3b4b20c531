#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 22: 26 picture pieces cut from one sheet go back onto the sports board.
class SportsPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<SportsPuzzle> kId{ActorType::AssembleWindow, ActorKind::SportsPuzzle};

    SportsPuzzle();
};

}  // namespace tavrel
