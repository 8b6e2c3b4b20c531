/*
 * Lays out nine flags, their stock places and a 3 x 3 grid for StockPuzzle, and turns clicks into
 * moves between the two. A click on a stock place picks the flag that belongs there, and a click
 * on a cell empties it and puts the picked flag in. The base class's slotOf_ and selection_ carry
 * the state from one click to the next, both with 0 for none.
 */
#include "puzzles/FlagsPuzzle.h"

#include <array>

#include "puzzles/OkAnswer.h"
#include "puzzles/PlaceGrid.h"

namespace tavrel {
namespace {

constexpr uint32_t kPutPause = 200;
constexpr uint32_t kChangePause = 150;

// The steps of 59 and 58 are shared by click areas and pictures, so the two grids stay aligned.
// The middle click area, index 4, starts at 314 + 59 = 373 and 114 + 58 = 172.
constexpr std::array<Rect, 9> Cells(int left, int top, int w, int h) {
    std::array<Rect, 9> c{};
    FillGrid(c, 0, 3, 3, left, top, w, h, 59, 58);
    return c;
}

// The stock: a column of five on the left, then a row of four along the bottom.
constexpr std::array<Rect, 9> Stock(int left, int w, int h, const int (&tops)[5], int bottom,
                                    const int (&lefts)[4]) {
    std::array<Rect, 9> s{};
    for (size_t k = 0; k < 5; ++k)
        s[k] = {left, tops[k], left + w, tops[k] + h};
    for (size_t k = 0; k < 4; ++k)
        s[5 + k] = {lefts[k], bottom, lefts[k] + w, bottom + h};
    return s;
}

// A click area is 3 pixels wider and higher than its picture and starts 2 pixels further left and
// 1 higher. The stock tables below keep the same margins, so move both tables of a pair together.
constexpr std::array<Rect, 9> kCellSpots = Cells(314, 114, 53, 52);
constexpr std::array<Rect, 9> kCellRects = Cells(316, 115, 50, 49);
constexpr std::array<Rect, 9> kStockSpots =
    Stock(151, 53, 52, {52, 135, 218, 299, 382}, 382, {234, 317, 400, 483});
constexpr std::array<Rect, 9> kStockRects =
    Stock(153, 50, 49, {53, 136, 219, 300, 383}, 383, {236, 319, 402, 485});
// The flags lying on stock places 0 to 8 (0-based: flag 6 is piece 5).
constexpr std::array<int, 9> kStockFlag = {5, 0, 8, 2, 4, 3, 7, 1, 6};
constexpr std::array<const char*, 9> kFlags = {"Flag 1", "Flag 2", "Flag 3", "Flag 4", "Flag 5",
                                               "Flag 6", "Flag 7", "Flag 8", "Flag 9"};

const StockLayout kLayout = {.background = "l8_flagsback.jpg",
                             .backgroundRect = {143, 40, 586, 441},
                             .slotSpots = kCellSpots,
                             .slotRects = kCellRects,
                             .homeSpots = kStockSpots,
                             .homeRects = kStockRects,
                             .homePiece = kStockFlag,
                             .slotsFirst = 1,
                             .itemNames = kFlags,
                             .menuId = 3,
                             .target = {2, 15},
                             .objectRect = {110, 72, 130, 106},
                             .messageEntry = 1};

}  // namespace

FlagsPuzzle::FlagsPuzzle() : StockPuzzle(kLayout) {
    SetIdentity(kId);
}

// Nothing of it shows in the level.
int FlagsPuzzle::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    // Calls Actor's version directly, which bypasses any Update of the classes in between.
    return Actor::Update(gfx, sfx, timer);
}

int FlagsPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1)
        return AnswerOk(*this, IsSolved(), forceSolve, AssembleResult::ClickSound);
    bool changed = false;
    // Cells count from 1 because 0 in slotOf_ means the flag is not in a cell; stock places count
    // from 0 to index homePiece.
    const int cell = hotSpot - FirstSlotSpot() + 1;
    const int stock = hotSpot - FirstHomeSpot();
    if (cell >= 1 && cell <= GetSlotCount()) {
        // A flag in the cell goes home; a picked one takes its place.
        changed = SendHome(cell);
        if (PutPicked(cell))
            Pause(kPutPause);
    } else if (stock >= 0 && stock < HomeCount()) {
        // The table gives the piece for a place: stock place 0 holds piece 5, so a click there
        // sets selection_ to 6.
        const int flag = layout_.homePiece[static_cast<size_t>(stock)];
        // The flag already lies in a cell, so its stock place is empty and the click just drops
        // the selection, without a sound.
        if (slotOf_[static_cast<size_t>(flag)] != 0) {
            selection_ = 0;
        } else {
            // Clicking the flag that is already picked keeps it picked and stays silent.
            changed = selection_ != flag + 1;
            selection_ = flag + 1;
        }
    } else {
        return AssembleResult::Stay;
    }
    // For a cell, changed tells only whether SendHome moved a flag out, so filling an empty cell
    // plays no sound from here.
    if (changed && soundEnabled_) {
        PlaySelectSound(sfx);
        Pause(kChangePause);
    }
    return AssembleResult::Stay;
}

// The marks sit just outside the flag's stock picture.
Rect FlagsPuzzle::MarkRect(const Rect& home) const {
    return {home.left - 2, home.top - 2, home.right + 2, home.bottom + 2};
}

}  // namespace tavrel
