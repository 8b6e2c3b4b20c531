#pragma once

#include <array>

#include "actors/AssembleWindow.h"
#include "puzzles/ResetButton.h"

namespace tavrel {

// Level 25: four balls on a board of 7 rows and 10 columns with blocked
// cells; the picked ball slides in the chosen direction until something stops
// it. Reset lays the board out again.
class BallsPuzzle : public AssembleWindow {
  public:
    static constexpr ActorId<BallsPuzzle> kId{ActorType::AssembleWindow, ActorKind::BallsPuzzle};

    static constexpr int kRows = 7;
    static constexpr int kColumns = 10;
    static constexpr int kBlocked = -1;
    static constexpr int kFree = 0;

    BallsPuzzle();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int, SurfID) override { return 1; }
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // Cell 10 * row + column: kFree, kBlocked or the ball (1 to 4) on it.
    int GetCell(int row, int column) const {
        return board_[static_cast<size_t>(kColumns * row + column)];
    }
    // 0 nothing picked, else the ball's number.
    int GetSelection() const { return selection_; }
    // The cell (10 * row + column) of a ball (1 to 4), -1 none.
    int CellOf(int ball) const;

  private:
    void LayOut();
    void Slide(int ball, int rowStep, int columnStep);

    SurfID puzzleBackground_ = -1;
    ResetButton reset_;
    std::array<SurfID, 4> arrows_;
    int selection_ = 0;
    SurfID sheet_ = -1;
    std::array<int, kRows * kColumns> board_{};
};

}  // namespace tavrel
