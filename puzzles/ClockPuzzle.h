#pragma once

#include <array>

#include "actors/AssembleWindow.h"

namespace tavrel {

// Level 20: three clocks, A, B and C, one class told apart by the clock index
// the set-up gives and the record keeps. Each opens once its photograph was
// used on it; the player sets the watch hand to one of four directions and OK
// accepts the one the photograph shows.
class ClockPuzzle : public AssembleWindow {
  public:
    static constexpr ActorId<ClockPuzzle> kId{ActorType::AssembleWindow, ActorKind::ClockPuzzle};

    enum Direction { Up = 0, Right = 1, Down = 2, Left = 3 };
    // The direction each clock's photograph shows: the one its OK accepts.
    static constexpr std::array<int, 3> kAnswer = {Down, Right, Up};

    ClockPuzzle();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    // The photograph was used on the clock: the window can be opened now.
    int OnItemUsed() override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int, SurfID) override { return 1; }
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // 0 clock A, 1 B, 2 C; given before the first set-up.
    void SetClockIndex(int index) { clockIndex_ = index; }
    int GetClockIndex() const { return clockIndex_; }
    int GetHand() const { return hand_; }

  private:
    SurfID puzzleBackground_ = -1;
    int32_t hand_ = Up;
    std::array<SurfID, 4> hands_;
    int32_t clockIndex_ = 0;
};

}  // namespace tavrel
