#pragma once

#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 25: a picture in eight tiles, laid out above and below a 4 x 2 board.
class GeoPicturePuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<GeoPicturePuzzle> kId{ActorType::AssembleWindow,
                                                   ActorKind::GeoPicturePuzzle};

    GeoPicturePuzzle();
};

}  // namespace tavrel
