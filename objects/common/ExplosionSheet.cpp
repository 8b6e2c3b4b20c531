/*
 * Turns a clock counted in cells into a square of the explosion sheet and draws it. Start resets
 * the clock, Advance moves it and reports the end, and Draw only reads it, so drawing twice
 * changes nothing.
 */
#include "objects/common/ExplosionSheet.h"

#include "objects/common/FrameClock.h"
#include "objects/common/KeyedBlit.h"
#include "platform/GraphicsEngine.h"

namespace tavrel {
namespace {

constexpr float kCellsPerSecond = 10.0f;
constexpr int kColumns = 4;

}  // namespace

bool ExplosionSheet::Advance(float frameTime) {
    clock += kCellsPerSecond * frameTime;
    return clock <= static_cast<float>(kCells - 1);
}

int ExplosionSheet::Cell() const {
    return FrameAt(clock, kCells);
}

Rect ExplosionSheet::Source() const {
    const int k = Cell();
    const int x = kCell * (k % kColumns);
    // Cells run row by row: cell 6 is column 2 of row 1, so x is 102 and y is 51.
    const int y = kCell * (k / kColumns);
    return {x, y, x + kCell, y + kCell};
}

int ExplosionSheet::Draw(GraphicsEngine& gfx, SurfID sheet, const Rect& destination) const {
    return BlitKeyed(gfx, sheet, Source(), destination);
}

}  // namespace tavrel
