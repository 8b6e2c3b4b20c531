#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 23: the hero's portrait in 7 x 7 shuffled tiles.
class PortraitPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<PortraitPuzzle> kId{ActorType::AssembleWindow,
                                                 ActorKind::PortraitPuzzle};

    PortraitPuzzle();
};

}  // namespace tavrel
