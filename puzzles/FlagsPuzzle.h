#pragma once

#include "puzzles/StockPuzzle.h"

namespace tavrel {

// Level 8: nine carried flags go from their stock into a 3 x 3 grid, flag k into cell k.
class FlagsPuzzle : public StockPuzzle {
  public:
    static constexpr ActorId<FlagsPuzzle> kId{ActorType::AssembleWindow, ActorKind::FlagsPuzzle};

    FlagsPuzzle();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;

  protected:
    Rect MarkRect(const Rect& home) const override;
};

}  // namespace tavrel
