/*
 * Describes the trophy puzzle's places and pictures in one table and decides what a click on them
 * does. The constructor hands the table to the StockPuzzle base, whose state the clicks work on:
 * the picked trophy in selection_ and the pedestal of each trophy in slotOf_. A click on a home
 * picks its trophy, and a later click on a pedestal puts it there. OK then either solves the
 * puzzle or clears the pedestals for another try.
 */
#include "puzzles/TrophyPuzzle.h"

#include <array>

#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr uint32_t kPause = 200;

// The homes, a column on the right.
constexpr std::array<Rect, 3> kHomeSpots = {
    {{450, 161, 492, 218}, {450, 236, 492, 293}, {450, 311, 492, 368}}};
constexpr std::array<Rect, 3> kHomeRects = {
    {{453, 162, 488, 217}, {453, 237, 488, 292}, {453, 312, 488, 367}}};
// A pedestal is clicked on its top; its trophy stands above it.
constexpr std::array<Rect, 3> kPedestalSpots = {
    {{217, 345, 271, 377}, {291, 328, 345, 377}, {366, 345, 420, 377}}};
constexpr std::array<Rect, 3> kPedestalRects = {
    {{227, 288, 261, 343}, {301, 271, 336, 326}, {376, 288, 411, 343}}};
constexpr std::array<int, 3> kHomeTrophy = InOrder<3>();
constexpr std::array<const char*, 3> kTrophies = {"Trophy 1", "Trophy 2", "Trophy 3"};

const StockLayout kLayout = {.background = "l2_trophyplace.jpg",
                             .backgroundRect = {200, 87, 521, 393},
                             .slotSpots = kPedestalSpots,
                             .slotRects = kPedestalRects,
                             .homeSpots = kHomeSpots,
                             .homeRects = kHomeRects,
                             .homePiece = kHomeTrophy,
                             .slotsFirst = 0,
                             .itemNames = kTrophies,
                             .menuId = 4,
                             .target = {2, 37},
                             .objectRect = {153, 292, 170, 327},
                             .messageEntry = 0};

}  // namespace

TrophyPuzzle::TrophyPuzzle() : StockPuzzle(kLayout) {
    SetIdentity(kId);
}

int TrophyPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1) {
        if (forceSolve || IsSolved()) {
            active_ = 0;
            return AssembleResult::Solved;
        }
        // A wrong answer sends every trophy home; the one picked stays picked.
        SendAllHome();
        return AssembleResult::ClickSound;
    }
    bool changed = false;
    // Trophies count from 0 but pedestals from 1, because 0 in slotOf_ means that the trophy is
    // still at home.
    const int trophy = hotSpot - FirstHomeSpot();
    const int pedestal = hotSpot - FirstSlotSpot() + 1;
    if (trophy >= 0 && trophy < HomeCount()) {
        if (slotOf_[static_cast<size_t>(trophy)] != 0) {
            // This home is empty, its trophy being on a pedestal, so the click just drops the
            // current pick and makes no select sound.
            selection_ = 0;
        } else {
            selection_ = trophy + 1;
            changed = true;
        }
    } else if (pedestal >= 1 && pedestal <= GetSlotCount()) {
        // The pedestal is emptied before the picked trophy goes onto it. PutPicked stands left of
        // the || so that it runs even when sentHome is already true.
        const bool sentHome = SendHome(pedestal);
        changed = PutPicked(pedestal) || sentHome;
    } else {
        return AssembleResult::Stay;
    }
    if (changed)
        PlaySelectSound(sfx);
    Pause(kPause);
    return AssembleResult::Stay;
}

// The marks stand five pixels out from the home picture's corners.
Rect TrophyPuzzle::MarkRect(const Rect& home) const {
    // The home picture {453, 162, 488, 217} gives {448, 157, 498, 227}.
    return {home.left - 5, home.top - 5, home.right + 10, home.bottom + 10};
}

}  // namespace tavrel
