#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 20: twelve blue stones go onto the star-sign board in number order.
class AstrologyPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<AstrologyPuzzle> kId{ActorType::AssembleWindow,
                                                  ActorKind::AstrologyPuzzle};

    AstrologyPuzzle();
};

}  // namespace tavrel
