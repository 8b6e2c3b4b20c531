/*
 * Sets up one strip puzzle in two variants that differ in picture, target and object rectangle.
 * The chosen entry of kVariants is the variant itself: SetVariant hands it to the base and
 * GetVariant recognises it by address. Loading reads the window's record, then the variant, and
 * only then runs SetUp.
 */
#include "puzzles/CastlePicturePuzzle.h"

#include <array>

#include "platform/RecordIO.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr std::array<Rect, 22> MakePlaces() {
    std::array<Rect, 22> p{};
    // Strip n begins at x = 143 + 20 * n with no gap, so the last one, 21, spans 563 to 583.
    FillGrid(p, 0, 1, 22, 143, 73, 20, 337, 20, 0);
    return p;
}

constexpr std::array<Rect, 22> kPlaces = MakePlaces();
constexpr std::array<int, 22> kStart = {1, 9, 20, 11, 6,  0,  13, 5,  16, 2,  12,
                                        7, 4, 18, 15, 19, 10, 3,  14, 17, 21, 8};
constexpr std::array<int, 22> kHome = InOrder<22>();
constexpr PuzzleTarget kTargets0[] = {{1, 41}};
constexpr PuzzleTarget kTargets1[] = {{1, 42}};

constexpr SwapLayout Variant(std::span<const PuzzleTarget> targets, Rect object,
                             const char* sheet) {
    return {.background = "l25_apicback.jpg",
            .backgroundRect = {122, 35, 605, 447},
            .places = kPlaces,
            .start = kStart,
            .home = kHome,
            .itemNames = {},
            .menuId = 9,
            .targets = targets,
            .objectRect = object,
            .messageEntry = 0,
            .keepsItemPictures = 0,
            .sheet = {sheet, 20, 337, 22}};
}

const SwapLayout kVariants[2] = {
    Variant(kTargets0, {370, 412, 380, 429}, "l25_pic_castle_egypt.jpg"),
    Variant(kTargets1, {260, 344, 270, 361}, "l25_pic_castle.jpg"),
};

}  // namespace

CastlePicturePuzzle::CastlePicturePuzzle() : SwapPuzzle(kVariants[0]) {
    SetIdentity(kId);
}

int CastlePicturePuzzle::SetVariant(int variant) {
    if (variant != 0 && variant != 1)
        return 0;
    UseLayout(kVariants[variant]);
    return 1;
}

int CastlePicturePuzzle::GetVariant() const {
    // Compares addresses, not contents: a copy of the second layout would count as variant 0.
    return layout_ == &kVariants[1] ? 1 : 0;
}

// The variant follows the window's record, so the restored window loads its own picture.
int CastlePicturePuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx,
                                   SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    int32_t variant = GetVariant();
    if (!IoInt32(file, write, variant))
        return 0;
    if (write)
        return 1;
    // A number other than 0 or 1 fails the load before SetUp runs.
    return SetVariant(variant) && SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
