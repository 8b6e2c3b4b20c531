/*
 * Sets up a swap puzzle from constant tables and leaves the clicks, moves and solved check to
 * SwapPuzzle, which receives them through kLayout. Place numbers tie the tables together: 0 to 8
 * are the stock, 9 to 17 the board row by row. DrawPiece is the one behaviour changed here; it
 * shrinks the place's rectangle and hands it back to the base class.
 */
#include "puzzles/CubeNumbersPuzzle.h"

#include <array>

#include "platform/GraphicsEngine.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

// Must agree with the order in MakePlaces, because DrawPiece takes any lower place number for a
// stock place.
constexpr int kStockCount = 9;

constexpr std::array<Rect, 18> MakePlaces() {
    std::array<Rect, 18> p{};
    const int lefts[6] = {171, 240, 309, 381, 453, 527};
    for (int k = 0; k < 6; ++k)
        p[k] = {lefts[k], 363, lefts[k] + 43, 430};
    p[6] = {527, 265, 570, 332};
    p[7] = {527, 170, 570, 237};
    p[8] = {527, 74, 570, 141};
    const int boardLefts[3] = {223, 299, 373};
    const int boardTops[3] = {108, 183, 258};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            p[9 + 3 * i + j] = {boardLefts[j], boardTops[i], boardLefts[j] + 71, boardTops[i] + 67};
    return p;
}

constexpr std::array<Rect, 18> kPlaces = MakePlaces();
constexpr std::array<int, 9> kStart = InOrder<9>();
// The board reads 3 6 9 / 2 5 8 / 1 4 7.
constexpr std::array<int, 9> kHome = {15, 12, 9, 16, 13, 10, 17, 14, 11};
constexpr std::array<const char*, 9> kCubes = {"Puzzle Cube 1", "Puzzle Cube 2", "Puzzle Cube 3",
                                               "Puzzle Cube 4", "Puzzle Cube 5", "Puzzle Cube 6",
                                               "Puzzle Cube 7", "Puzzle Cube 8", "Puzzle Cube 9"};

constexpr PuzzleTarget kTargets[] = {{2, 12}};

const SwapLayout kLayout = {.background = "l5_numbersback.jpg",
                            .backgroundRect = {163, 47, 576, 437},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = kCubes,
                            .menuId = 3,
                            .targets = kTargets,
                            .objectRect = {275, 351, 290, 378},
                            .messageEntry = 1,
                            .keepsItemPictures = 1};

}  // namespace

CubeNumbersPuzzle::CubeNumbersPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

// A cube sits inside its place, narrower on the wide board places.
int CubeNumbersPuzzle::DrawPiece(GraphicsEngine& gfx, int piece, int place, const Rect& where) {
    const bool stock = place < kStockCount;
    // Both insets leave a picture of 34 x 51 pixels, so a cube keeps its size when it moves: 43 -
    // 4 - 5 wide in the stock, 71 - 18 - 19 on the board, 67 - 16 high on either. Place 9, {223,
    // 108, 294, 175}, becomes {241, 116, 275, 167}.
    const Rect inset{where.left + (stock ? 4 : 18), where.top + 8, where.right - (stock ? 5 : 19),
                     where.bottom - 8};
    return SwapPuzzle::DrawPiece(gfx, piece, place, inset);
}

}  // namespace tavrel
