/*
 * Describes a swap puzzle by data alone: 26 board places, 26 stock places around them and a start
 * that fills the stock. SwapPuzzle does the rest, with piece i cut from cell i of the sheet and at
 * home on place i.
 */
#include "puzzles/SportsPuzzle.h"

#include <array>

#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 52> MakePlaces() {
    std::array<Rect, 52> p{};
    FillGrid(p, 0, 4, 6, 195, 105, 40, 40, 59, 57);
    // Places 24 and 25 are the middle two of a fifth row: x is 195 + 59 * 2 = 313 and 195 + 59 * 3
    // = 372, y is 105 + 57 * 4 = 333.
    p[24] = {313, 333, 353, 373};
    p[25] = {372, 333, 412, 373};
    // The stock around the board: top, right, bottom, left.
    FillGrid(p, 26, 1, 7, 194, 40, 40, 40, 50, 0);
    FillGrid(p, 33, 6, 1, 559, 104, 40, 40, 0, 50);
    FillGrid(p, 39, 1, 7, 194, 403, 40, 40, 50, 0);
    FillGrid(p, 46, 6, 1, 128, 104, 40, 40, 0, 50);
    return p;
}

constexpr std::array<Rect, 52> kPlaces = MakePlaces();
// Uses each of the places 26 to 51 once, so the board, places 0 to 25, starts empty.
constexpr std::array<int, 26> kStart = {29, 34, 44, 47, 43, 33, 42, 32, 28, 41, 31, 40, 48,
                                        27, 39, 49, 30, 38, 50, 26, 37, 46, 35, 51, 45, 36};
constexpr std::array<int, 26> kHome = InOrder<26>();

constexpr PuzzleTarget kTargets[] = {{2, 49}};

const SwapLayout kLayout = {.background = "l22_sportsback.jpg",
                            .backgroundRect = {121, 35, 605, 447},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = {},
                            .menuId = 6,
                            .targets = kTargets,
                            .objectRect = {459, 429, 476, 463},
                            .messageEntry = 0,
                            .keepsItemPictures = 0,
                            // 26 cells of 40 x 40, thirteen a row.
                            .sheet = {"l22_sports.png", 40, 40, 13}};

}  // namespace

SportsPuzzle::SportsPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

}  // namespace tavrel
