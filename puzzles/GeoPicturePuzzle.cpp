/*
 * Describes a sliding-free picture puzzle to SwapPuzzle purely through tables: eight tiles start
 * around a 4 x 2 board, and each is home on the place with its own number.
 */
#include "puzzles/GeoPicturePuzzle.h"

#include <array>

#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 16> MakePlaces() {
    std::array<Rect, 16> p{};
    // Places 0 to 7 are the board. Steps of 110 and 90 leave 2 pixels between tiles of 108 x 88,
    // so place 5 is {258, 240, 366, 328}.
    FillGrid(p, 0, 2, 4, 148, 150, 108, 88, 110, 90);
    // The start places, staggered above and below the board.
    const int lefts[4] = {147, 259, 371, 483};
    const int aboveTops[4] = {36, 53, 36, 53};
    const int belowLefts[4] = {139, 251, 363, 475};
    const int belowTops[4] = {335, 352, 335, 352};
    // Places 8 to 11 lie above the board and 12 to 15 below. The lower tops of the upper row end
    // at 53 + 88 = 141, short of the board's 150, and the row below starts at 335, past its end at
    // 328.
    for (size_t k = 0; k < 4; ++k) {
        p[8 + k] = {lefts[k], aboveTops[k], lefts[k] + 108, aboveTops[k] + 88};
        p[12 + k] = {belowLefts[k], belowTops[k], belowLefts[k] + 108, belowTops[k] + 88};
    }
    return p;
}

constexpr std::array<Rect, 16> kPlaces = MakePlaces();
// Uses each of the places 8 to 15 once, so the board starts empty; a repeated number would put two
// tiles on one place.
constexpr std::array<int, 8> kStart = {8, 15, 12, 13, 10, 14, 9, 11};
constexpr std::array<int, 8> kHome = InOrder<8>();
constexpr PuzzleTarget kTargets[] = {{4, 52}};

const SwapLayout kLayout = {.background = "l25_ageoback.jpg",
                            .backgroundRect = {122, 33, 607, 447},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = {},
                            .menuId = 9,
                            .targets = kTargets,
                            .objectRect = {420, 429, 430, 446},
                            .messageEntry = 0,
                            .keepsItemPictures = 0,
                            .sheet = {"l25_pic_geo.jpg", 108, 88, 4}};

}  // namespace

GeoPicturePuzzle::GeoPicturePuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

}  // namespace tavrel
