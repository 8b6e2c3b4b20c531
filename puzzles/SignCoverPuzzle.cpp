/*
 * Sets up a swap puzzle whose pieces are interchangeable. The tables give SwapPuzzle eight start
 * places and a board, and SwapPuzzle moves the pieces. The overrides replace its answer check and
 * draw one shared picture for each piece, loaded during set-up and freed on release.
 */
#include "puzzles/SignCoverPuzzle.h"

#include <algorithm>
#include <array>

#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 32> MakePlaces() {
    std::array<Rect, 32> p{};
    // The start places, a row of five and a column of three, then the 6 x 4 board.
    FillGrid(p, 0, 1, 5, 146, 93, 45, 45, 89, 0);
    FillGrid(p, 5, 3, 1, 501, 179, 45, 45, 0, 86);
    // Board places start at 8, so row r, column c is place 8 + 6 * r + c: the sign at (2,3) is 8 +
    // 12 + 3 = 23.
    FillGrid(p, 8, 4, 6, 163, 207, 45, 45, 47, 47);
    return p;
}

constexpr std::array<Rect, 32> kPlaces = MakePlaces();
constexpr std::array<int, 8> kStart = InOrder<8>();
// The marked signs: board rows and columns (0,2) (0,4) (0,5) (1,0) (1,2) (2,3) (3,1) (3,5).
constexpr std::array<int, 8> kSigns = {10, 12, 13, 14, 16, 23, 27, 31};
constexpr std::array<const char*, 8> kBalls = {"Ball 1", "Ball 2", "Ball 3", "Ball 4",
                                               "Ball 5", "Ball 6", "Ball 7", "Ball 8"};
constexpr const char* kBallPicture = "l15_ball.bmp";

constexpr PuzzleTarget kTargets[] = {{4, 24}};

const SwapLayout kLayout = {.background = "l15_signcoverback.jpg",
                            .backgroundRect = {122, 35, 605, 447},
                            .places = kPlaces,
                            .start = kStart,
                            .home = kSigns,
                            .itemNames = kBalls,
                            .menuId = 6,
                            .targets = kTargets,
                            .objectRect = {68, 276, 110, 310},
                            .messageEntry = 0,
                            .keepsItemPictures = 0,
                            .namesMayFail = 1};

}  // namespace

SignCoverPuzzle::SignCoverPuzzle() : SwapPuzzle(kLayout) {
    SetIdentity(kId);
}

// The balls are alike: each sign needs one, whichever.
bool SignCoverPuzzle::IsSolved() const {
    // Looking only at membership is enough because moves never put two balls on one place: eight
    // balls on sign places must cover all eight signs.
    return std::all_of(placeOf_.begin(), placeOf_.end(), [](int place) {
        return std::find(kSigns.begin(), kSigns.end(), place) != kSigns.end();
    });
}

// Piece and place are ignored since one picture serves all balls.
int SignCoverPuzzle::DrawPiece(GraphicsEngine& gfx, int, int, const Rect& where) {
    return gfx.BlitToBack(ball_, nullptr, &where, 1);
}

int SignCoverPuzzle::LoadOwnPictures(GraphicsEngine& gfx) {
    // Returning 0 makes the whole set-up fail.
    ball_ = LoadKeyedPicture(gfx, kBallPicture);
    return ball_ == -1 ? 0 : 1;
}

void SignCoverPuzzle::FreeOwnPictures(GraphicsEngine& gfx) {
    // This picture is the puzzle's own, unlike carried items' pictures, so it is freed here.
    gfx.FreeSurface(ball_);
    ball_ = -1;
}

}  // namespace tavrel
