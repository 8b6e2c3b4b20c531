#pragma once

#include <array>

#include "actors/AssembleWindow.h"
#include "puzzles/ResetButton.h"

namespace tavrel {

// Level 12: nine zodiac signs on a 3 x 3 board with one side place; a picked
// sign moves only into a free place next to it. Reset lays them out again.
class HoroscopePuzzle : public AssembleWindow {
  public:
    static constexpr ActorId<HoroscopePuzzle> kId{ActorType::AssembleWindow,
                                                  ActorKind::HoroscopePuzzle};

    static constexpr int kSigns = 9;
    static constexpr int kPlaces = 10;  // 1 to 9 the board row by row, 10 left of place 4

    HoroscopePuzzle();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    void Touch(Actor* other, FrameTimer* timer) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    int AddItemSurfID(int, SurfID) override { return 1; }
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) override;

    // The place (1 to 10) of a sign.
    int GetPlace(int sign) const { return placeOf_[static_cast<size_t>(sign)]; }
    // 0 nothing picked, k sign k - 1 picked.
    int GetSelection() const { return selection_; }
    // Whether a sign on place `from` may move to the free place `to`.
    static bool IsNextTo(int from, int to);

  private:
    int SignOn(int place) const;
    void PlaceAtStart();

    SurfID puzzleBackground_ = -1;
    ResetButton reset_;
    int selection_ = 0;
    std::array<int, kSigns> placeOf_{};
    std::array<SurfID, kSigns> signs_;
};

}  // namespace tavrel
