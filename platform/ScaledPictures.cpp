/*
 * Keeps ready-stretched copies of one picture. Find places a draw request on a grid of
 * source-sized blocks and looks for a copy with the same grid on both axes. The first request at a
 * size only reserves a slot and answers nothing; the next allocates the pixels through Start, and
 * MakeBlock stretches just the block asked for. The clock picks which slot to reuse, and the
 * picture's pixel version tells when a copy must be started over.
 */
#include "platform/ScaledPictures.h"

#include <algorithm>
#include <span>

#include "platform/StretchMaps.h"
#include "platform/Surface.h"

namespace tavrel {

namespace {

// A copy larger than this (pixels) is not kept: such a picture is drawn stretched.
constexpr long long kMostPixels = 1 << 20;

struct Span {
    int from, to;  // target offsets whose source pixel lies inside the picture
};

// For a block starting at source pixel `start`, stretched from `from` to `to`
// pixels over a picture side of `side`: the target offsets i whose source
// pixel start + i * from / to (rounded down) lies inside the picture.
Span Inside(long long start, int from, int to, int side) {
    // Both bounds round up, giving the first offset at or past an edge. With start -3, from 4, to
    // 8 and side 10, `below` is (24 + 3) / 4 = 6: offset 6 reads source pixel 0, while offset 5
    // still reads -1.
    const long long below = start < 0 ? (-start * to + from - 1) / from : 0;
    const long long above = side - start <= 0 ? 0 : ((side - start) * to + from - 1) / from;
    return {static_cast<int>(std::min<long long>(below, to)),
            static_cast<int>(std::min<long long>(above, to))};
}

int FloorDiv(int a, int b) {
    // Plain division rounds towards zero and would put a source left of the picture into the wrong
    // block: -3 over 4 must give -1, not 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

void ScaledPictures::Start(Copy& copy, const Surface& picture) {
    const int w = copy.x.count * copy.x.to, h = copy.y.count * copy.y.to;
    copy.pixels.assign(static_cast<size_t>(w) * h, 0);
    copy.made.assign(static_cast<size_t>(copy.x.count) * copy.y.count, 0);
    copy.version = picture.GetPixelsVersion();
    copy.seen = false;
}

void ScaledPictures::MakeBlock(Copy& copy, const Surface& picture, int bx, int by,
                               StretchMaps& maps) {
    uint8_t& made = copy.made[static_cast<size_t>(by) * copy.x.count + bx];
    if (made)
        return;
    const int w = copy.x.count * copy.x.to, h = copy.y.count * copy.y.to;
    const ConstPixelView from{picture.Pixels().data(), picture.GetWidth(), picture.GetHeight(),
                              picture.GetWidth()};
    // An outer block can begin before the picture or end past it; Find leaves those parts out of
    // the Block it returns.
    const int sx = copy.x.phase + (copy.x.first + bx) * copy.x.from;
    const int sy = copy.y.phase + (copy.y.first + by) * copy.y.from;
    const int dx = bx * copy.x.to, dy = by * copy.y.to;
    BlitPixels(from, {sx, sy, sx + copy.x.from, sy + copy.y.from}, {copy.pixels.data(), w, h, w},
               {dx, dy, dx + copy.x.to, dy + copy.y.to}, false, 0, &maps);
    made = 1;
}

std::optional<ScaledPictures::Block> ScaledPictures::Find(const Surface& picture,
                                                          const Rect& source, const Rect& target,
                                                          StretchMaps& maps) {
    const int pw = picture.GetWidth(), ph = picture.GetHeight();
    const auto near = [](int v, int side) { return v > -2 * side && v < 3 * side; };
    if (!picture.HasPixels() || source.IsEmpty() || target.IsEmpty() || !near(source.left, pw) ||
        !near(source.right, pw) || !near(source.top, ph) || !near(source.bottom, ph) ||
        target.Width() > kMaxPictureSide || target.Height() > kMaxPictureSide)
        return std::nullopt;
    // The blocks of the grid that touch the picture, on each axis.
    const auto axis = [](int start, int from, int to, int side) {
        // The phase is the start reduced to 0 .. from - 1, so all frames of an evenly spaced sheet
        // get equal axes. Start 12, from 8, side 20 gives phase 4, first -1 and count 3: blocks at
        // -4, 4 and 12.
        Axis a{from, to, start - FloorDiv(start, from) * from, 0, 0};
        a.first = a.phase > 0 ? -1 : 0;
        a.count = (side - a.phase + from - 1) / from - a.first;
        return a;
    };
    const Axis x = axis(source.left, source.Width(), target.Width(), pw);
    const Axis y = axis(source.top, source.Height(), target.Height(), ph);
    const int bx = FloorDiv(source.left - x.phase, x.from) - x.first;
    const int by = FloorDiv(source.top - y.phase, y.from) - y.first;
    if (bx < 0 || bx >= x.count || by < 0 || by >= y.count)
        return std::nullopt;  // nothing of the picture there
    ++clock_;
    Copy* found = copies_[last_].used != 0 && copies_[last_].x == x && copies_[last_].y == y
                      ? &copies_[last_]
                      : nullptr;
    Copy* oldest = &copies_[0];
    for (Copy& c : found ? std::span<Copy>() : std::span<Copy>(copies_)) {
        if (c.used != 0 && c.x == x && c.y == y) {
            found = &c;
            break;
        }
        // A slot never used has `used` 0, so empty slots are taken before any copy is given up.
        if (c.used < oldest->used)
            oldest = &c;
    }
    if (!found) {
        // Seen once: drawn stretched this time, kept if it comes again.
        if (static_cast<long long>(x.count) * x.to * y.count * y.to > kMostPixels)
            return std::nullopt;
        oldest->x = x;
        oldest->y = y;
        oldest->seen = true;
        oldest->used = clock_;
        return std::nullopt;
    }
    found->used = clock_;
    last_ = static_cast<size_t>(found - copies_.data());
    // A reserved slot may still hold the pixels and version of the size it had before, so a
    // matching version alone proves nothing while `seen` is set.
    if (found->seen || found->version != picture.GetPixelsVersion())
        Start(*found, picture);
    MakeBlock(*found, picture, bx, by, maps);
    const Span across = Inside(source.left, x.from, x.to, pw);
    const Span down = Inside(source.top, y.from, y.to, ph);
    const int w = x.count * x.to;
    const int left = bx * x.to, top = by * y.to;
    // The view points into the copy's own storage, so it must be used before a later Find starts
    // that copy over. Both rectangles have the same size, and can be empty when a shrunken block
    // has no sample inside the picture.
    return Block{{found->pixels.data(), w, y.count * y.to, w},
                 {left + across.from, top + down.from, left + across.to, top + down.to},
                 {target.left + across.from, target.top + down.from, target.left + across.to,
                  target.top + down.to}};
}

}  // namespace tavrel
