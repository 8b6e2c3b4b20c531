#pragma once

#include <array>

#include "puzzles/QuarterTurns.h"
#include "puzzles/SwapPuzzle.h"

namespace tavrel {

// Level 4: sixteen stone tiles are swapped and turned until they form the
// picture. OK only tells whether they do and then shows a text; "take it"
// closes the window with the mystic stone.
class MysticStonesPuzzle : public SwapPuzzle {
  public:
    static constexpr ActorId<MysticStonesPuzzle> kId{ActorType::AssembleWindow,
                                                     ActorKind::MysticStonesPuzzle};

    MysticStonesPuzzle();

    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    int IsMarkedSolved() const { return solved_; }
    int GetTurn(int tile) const { return tiles_[static_cast<size_t>(tile)].turn; }

  protected:
    bool IsSolved() const override;
    int DrawPiece(GraphicsEngine& gfx, int piece, int place, const Rect& where) override;
    int LoadOwnPictures(GraphicsEngine& gfx) override;
    void FreeOwnPictures(GraphicsEngine& gfx) override;
    int AddButtons(NodeList<Rect>& list) override;

  private:
    int solved_ = 0;
    SurfID rotateHighlight_ = -1;
    SurfID takeItHighlight_ = -1;
    SurfID buttonStrip_ = -1;
    SurfID solvedText_ = -1;
    std::array<QuarterTurns, 16> tiles_;
};

}  // namespace tavrel
