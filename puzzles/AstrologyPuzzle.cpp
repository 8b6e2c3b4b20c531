/*
 * Describes a swap puzzle of twelve stones as constant tables and hands them to SwapPuzzle, which
 * does the work. Places 0 to 11 are the board and 12 to 23 the start places around it; the start,
 * home and name tables share one stone order.
 */
#include "puzzles/AstrologyPuzzle.h"

#include <array>

#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 24> MakePlaces() {
    std::array<Rect, 24> p{};
    // The board: three rows of four.
    FillGrid(p, 0, 3, 4, 251, 156, 45, 45, 61, 62);
    // The start places around it, above and below.
    const int tops[6] = {116, 68, 68, 68, 68, 116};
    const int bottoms[6] = {320, 367, 367, 367, 367, 320};
    const int lefts[6] = {169, 224, 304, 383, 462, 516};
    for (int k = 0; k < 6; ++k) {
        // The upper row takes 12 to 17 and the lower one 18 to 23: k = 1 gives place 13 at (224,
        // 68) and place 19 at (224, 367).
        p[12 + k] = {lefts[k], tops[k], lefts[k] + 45, tops[k] + 45};
        p[18 + k] = {lefts[k], bottoms[k], lefts[k] + 45, bottoms[k] + 45};
    }
    return p;
}

constexpr std::array<Rect, 24> kPlaces = MakePlaces();
// Entry n is the place where stone n + 1 starts. Each of 12 to 23 occurs once, so the board begins
// empty; stone 2 has 19, the second place below.
constexpr std::array<int, 12> kStart = {12, 19, 21, 13, 22, 16, 17, 14, 20, 15, 23, 18};
constexpr std::array<int, 12> kHome = InOrder<12>();
constexpr std::array<const char*, 12> kStones = {"Blue stone 1",  "Blue stone 2",  "Blue stone 3",
                                                 "Blue stone 4",  "Blue stone 5",  "Blue stone 6",
                                                 "Blue stone 7",  "Blue stone 8",  "Blue stone 9",
                                                 "Blue stone 10", "Blue stone 11", "Blue stone 12"};

constexpr PuzzleTarget kTargets[] = {{3, 45}};

const SwapLayout kLayout = {.background = "l20_astrologyback.jpg",
                            .backgroundRect = {121, 33, 608, 448},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = kStones,
                            .menuId = 8,
                            .targets = kTargets,
                            .objectRect = {68, 429, 102, 446},
                            .messageEntry = 0,
                            .keepsItemPictures = 1};

}  // namespace

AstrologyPuzzle::AstrologyPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

}  // namespace tavrel
