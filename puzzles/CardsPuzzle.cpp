/*
 * Describes a swap puzzle of twelve cards on twelve places as constant tables for SwapPuzzle, and
 * overrides only what using an item does. There is no spare place: start and home both cover the
 * whole board.
 */
#include "puzzles/CardsPuzzle.h"

#include <array>

#include "actors/MenuAction.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 12> MakePlaces() {
    std::array<Rect, 12> p{};
    // The places are 67 by 94 pixels, the same size as a card's cell in the sheet named in the
    // layout.
    FillGrid(p, 0, 3, 4, 176, 86, 67, 94, 104, 114);
    return p;
}

constexpr std::array<Rect, 12> kPlaces = MakePlaces();
// Each of 0 to 11 must occur once, or two cards would share a place. No entry equals its own
// index, so no card starts at home: card 0 lies on place 11.
constexpr std::array<int, 12> kStart = {11, 9, 3, 0, 1, 8, 4, 5, 6, 7, 2, 10};
constexpr std::array<int, 12> kHome = InOrder<12>();
constexpr std::array<const char*, 3> kCards = {"Cards 1", "Cards 2", "Cards 3"};
constexpr PuzzleTarget kTargets[] = {{5, 53}, {5, 58}};

const SwapLayout kLayout = {.background = "l25_acardsback.jpg",
                            .backgroundRect = {122, 33, 606, 447},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kHome,
                            .itemNames = kCards,
                            .menuId = 21,
                            .targets = kTargets,
                            .objectRect = {540, 327, 550, 344},
                            .messageEntry = 1,
                            .keepsItemPictures = 0,
                            .sheet = {"l25_cards.jpg", 67, 94, 4},
                            .message = "You need 12 cards here."};

}  // namespace

CardsPuzzle::CardsPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

int CardsPuzzle::OnItemUsed() {
    return MenuAction::None;
}

}  // namespace tavrel
