#include "puzzles/SportsPuzzle.h"

#include <array>

namespace tavrel {
namespace {

constexpr std::array<Rect, 52> MakePlaces() {
    std::array<Rect, 52> p{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 6; ++j)
            p[6 * i + j] = {195 + 59 * j, 105 + 57 * i, 235 + 59 * j, 145 + 57 * i};
    p[24] = {313, 333, 353, 373};
    p[25] = {372, 333, 412, 373};
    // The stock around the board: top, right, bottom, left.
    for (int k = 0; k < 7; ++k)
        p[26 + k] = {194 + 50 * k, 40, 234 + 50 * k, 80};
    for (int k = 0; k < 6; ++k)
        p[33 + k] = {559, 104 + 50 * k, 599, 144 + 50 * k};
    for (int k = 0; k < 7; ++k)
        p[39 + k] = {194 + 50 * k, 403, 234 + 50 * k, 443};
    for (int k = 0; k < 6; ++k)
        p[46 + k] = {128, 104 + 50 * k, 168, 144 + 50 * k};
    return p;
}

constexpr std::array<int, 26> MakeHome() {
    std::array<int, 26> h{};
    for (int i = 0; i < 26; ++i)
        h[i] = i;
    return h;
}

constexpr std::array<Rect, 52> kPlaces = MakePlaces();
constexpr std::array<int, 26> kStart = {29, 34, 44, 47, 43, 33, 42, 32, 28, 41, 31, 40, 48,
                                        27, 39, 49, 30, 38, 50, 26, 37, 46, 35, 51, 45, 36};
constexpr std::array<int, 26> kHome = MakeHome();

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

SportsPuzzle::SportsPuzzle() : SwapPuzzle(kLayout) {}

}  // namespace tavrel
