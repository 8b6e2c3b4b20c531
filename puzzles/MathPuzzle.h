#pragma once

#include <array>

#include "actors/AssembleWindow.h"
#include "puzzles/DigitKeys.h"

namespace tavrel {

// Level 21: four boxes to be filled with the numbers that go on a sequence,
// typed with ten digit keys into the box picked. OK clears the wrong boxes;
// with all four right it opens what it guards. Its menu also gives a hint.
class MathPuzzle : public AssembleWindow {
  public:
    static constexpr ActorId<MathPuzzle> kId{ActorType::AssembleWindow, ActorKind::MathPuzzle};

    static constexpr int kBoxes = 4;
    static constexpr int kEmpty = kNoDigit;

    MathPuzzle();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int, SurfID) override { return 1; }
    // Builds the puzzle in its level's set-up (reload 0) or after its record
    // was read (reload 1, which keeps what the record holds).
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // Box b's (0 to 3) slot s (0 or 1), kEmpty when nothing is there.
    int GetSlot(int box, int slot) const { return boxes_[box][slot]; }
    // Which slot of a full box the next digit replaces.
    int GetOverwrite(int box) const { return overwrite_[box]; }
    // 1 to 4.
    int GetSelectedBox() const { return selected_; }

  private:
    bool IsRight(int box) const;

    SurfID puzzleBackground_ = -1;
    DigitKeySheet keys_{.cells = {"l21_mathnums.png", 11, 16, 10}};
    std::array<std::array<int, 2>, kBoxes> boxes_;
    std::array<int, kBoxes> overwrite_{};
    int selected_ = 1;
};

}  // namespace tavrel
