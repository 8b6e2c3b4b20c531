/*
 * Describes a swap puzzle by data alone: the tables give 49 places, the shuffled start and the
 * homes, and the constructor hands them to SwapPuzzle, which does the clicking, checking and
 * drawing.
 */
#include "puzzles/PortraitPuzzle.h"

#include <array>

#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 49> MakePlaces() {
    std::array<Rect, 49> p{};
    FillGrid(p, 0, 7, 7, 186, 54, 52, 52, 52, 52);
    return p;
}

constexpr std::array<Rect, 49> kPlaces = MakePlaces();
// Entry i is the place where piece i starts, so piece 0 lies on place 1. The values are a
// permutation of 0 to 48: no place is empty, so a drop swaps two pieces or puts the picked one
// back.
constexpr std::array<int, 49> kStart = {1,  9,  30, 41, 48, 0,  32, 21, 39, 2,  42, 31, 11,
                                        17, 22, 8,  34, 3,  24, 38, 16, 33, 26, 23, 15, 7,
                                        14, 18, 44, 13, 27, 10, 19, 25, 43, 12, 28, 4,  35,
                                        46, 36, 29, 6,  20, 5,  40, 47, 37, 45};
constexpr std::array<int, 49> kHome = InOrder<49>();
// These are items, not pieces: with keepsItemPictures 0 their number need not match the 49 tiles.
constexpr std::array<const char*, 4> kBoxes = {"Box 1", "Box 2", "Box 3", "Box 4"};
constexpr PuzzleTarget kTargets[] = {{3, 51}};

const SwapLayout kLayout = {.background = "l23_tavrelpicback.jpg",
                            .backgroundRect = {122, 33, 605, 447},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = kBoxes,
                            .menuId = 6,
                            .targets = kTargets,
                            .objectRect = {442, 395, 476, 429},
                            .messageEntry = 0,
                            .keepsItemPictures = 0,
                            .sheet = {"l23_tavrelpic.jpg", 52, 52, 7}};

}  // namespace

PortraitPuzzle::PortraitPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

}  // namespace tavrel
