/*
 * Sets up the word puzzle as pure data: twelve places, the scraps' start and home places and the
 * object's settings, all handed to SwapPuzzle, which does the picking, swapping and checking. The
 * scraps start in two rows of three and belong in a row of six between them.
 */
#include "puzzles/WordPuzzle.h"

#include <array>

namespace tavrel {
namespace {

// Places 0 to 2 are the top row, 3 to 5 the bottom row and 6 to 11 the answer row, so the indexes
// in kStart and kHome depend on this order.
constexpr std::array<Rect, 12> MakePlaces() {
    std::array<Rect, 12> p{};
    const int lefts[3] = {189, 337, 484};
    const int rights[3] = {253, 401, 548};
    for (int k = 0; k < 3; ++k) {
        p[k] = {lefts[k], 60, rights[k], 123};
        p[3 + k] = {lefts[k], 314, rights[k], 377};
    }
    const int targetLefts[6] = {175, 240, 304, 370, 435, 500};
    const int targetRights[6] = {238, 302, 368, 433, 498, 563};
    for (int k = 0; k < 6; ++k)
        p[6 + k] = {targetLefts[k], 187, targetRights[k], 250};
    return p;
}

constexpr std::array<Rect, 12> kPlaces = MakePlaces();
// Each start place appears once, as two pieces must not share one. Piece 0 starts on place 4, the
// middle of the bottom row, and belongs on place 6, the left end of the answer row.
constexpr std::array<int, 6> kStart = {4, 1, 0, 3, 2, 5};
constexpr std::array<int, 6> kHome = {6, 7, 8, 9, 10, 11};
constexpr std::array<const char*, 6> kScraps = {"Paper 'tav'", "Paper 'rel'", "Paper 's'",
                                                "Paper 'adv'", "Paper 'ent'", "Paper 'ure'"};

constexpr PuzzleTarget kTargets[] = {{1, 31}};

// The spans point at the arrays above and SwapPuzzle keeps a pointer to the layout, so all of them
// need static lifetime.
const SwapLayout kLayout = {.background = "l10_wordpuzzleback.jpg",
                            .backgroundRect = {119, 34, 605, 446},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = kScraps,
                            .menuId = 3,
                            .targets = kTargets,
                            .objectRect = {310, 378, 334, 395},
                            .messageEntry = 1,
                            .keepsItemPictures = 1,
                            .message = "You must compose a sentence from the groups of letters."};

}  // namespace

WordPuzzle::WordPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

}  // namespace tavrel
