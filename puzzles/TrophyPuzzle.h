#pragma once

#include "puzzles/StockPuzzle.h"

namespace tavrel {

// Level 2: three carried trophies go onto three pedestals, trophy k onto pedestal k.
class TrophyPuzzle : public StockPuzzle {
  public:
    static constexpr ActorId<TrophyPuzzle> kId{ActorType::AssembleWindow, ActorKind::TrophyPuzzle};

    TrophyPuzzle();

    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;

  protected:
    Rect MarkRect(const Rect& home) const override;
};

}  // namespace tavrel
