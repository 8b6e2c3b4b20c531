#include "platform/Blit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

#include "platform/KeyedCopy.h"
#include "platform/StretchMaps.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrel {

namespace {

// d[i] = s[(first + i) / 2]: every source pixel twice, as a picture stretched
// to twice its width is drawn.
void StretchRowDouble(uint16_t* d, const uint16_t* s, int first, int n) {
    int i = 0;
    if (first & 1) {
        d[0] = s[first / 2];
        i = 1;
    }
    const uint16_t* p = s + (first + i) / 2;
#if defined(__SSE2__)
    for (; i + 16 <= n; i += 16, p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi16(v, v));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi16(v, v));
    }
#endif
    for (; i + 2 <= n; i += 2, ++p) {
        const uint32_t pair = uint32_t{*p} * 0x10001u;
        std::memcpy(d + i, &pair, sizeof pair);
    }
    if (i < n)
        d[i] = *p;
}

// Coordinates this far out cannot touch a picture; refusing them keeps the
// clipping arithmetic inside int.
constexpr int kFarOut = 1 << 28;
bool Sane(const Rect& r) {
    return r.left > -kFarOut && r.top > -kFarOut && r.right < kFarOut && r.bottom < kFarOut;
}

// Short rows as two copies of one fixed size, the second ending at the row's
// end: copies of a known size are made inline, without a call per row.
template <size_t kPixels>
void CopyShortRows(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s, std::ptrdiff_t sPitch,
                   int n, int rows) {
    for (int y = 0; y < rows; ++y, d += dPitch, s += sPitch) {
        std::memcpy(d, s, kPixels * sizeof(uint16_t));
        std::memcpy(d + n - kPixels, s + n - kPixels, kPixels * sizeof(uint16_t));
    }
}

void CopyRows(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s, std::ptrdiff_t sPitch, int n,
              int rows, bool keyed, uint16_t key) {
    if (keyed) {
        CopyKeyed(d, dPitch, s, sPitch, n, rows, key);
        return;
    }
    if (n >= 64) {
        for (int y = 0; y < rows; ++y, d += dPitch, s += sPitch)
            std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint16_t));
    } else if (n >= 32) {
        CopyShortRows<32>(d, dPitch, s, sPitch, n, rows);
    } else if (n >= 16) {
        CopyShortRows<16>(d, dPitch, s, sPitch, n, rows);
    } else if (n >= 8) {
        CopyShortRows<8>(d, dPitch, s, sPitch, n, rows);
    } else if (n >= 4) {
        CopyShortRows<4>(d, dPitch, s, sPitch, n, rows);
    } else if (n >= 2) {
        CopyShortRows<2>(d, dPitch, s, sPitch, n, rows);
    } else {
        CopyShortRows<1>(d, dPitch, s, sPitch, n, rows);
    }
}

}  // namespace

void BlitPixels(ConstPixelView src, const Rect& source, PixelView dst, const Rect& destination,
                bool keyed, uint16_t key, StretchMaps* maps) {
    if (source.IsEmpty() || destination.IsEmpty() || !src.pixels || !dst.pixels)
        return;
    if (!Sane(source) || !Sane(destination))
        return;
    const bool sameColumns = source.Width() == destination.Width();
    const bool sameRows = source.Height() == destination.Height();
    if (sameColumns && sameRows) {
        // One to one: clip the source to its picture, then the target to the screen.
        const int dx = destination.left - source.left, dy = destination.top - source.top;
        int l = std::max({source.left, 0, -dx});
        int t = std::max({source.top, 0, -dy});
        int r = std::min({source.right, src.width, dst.width - dx});
        int b = std::min({source.bottom, src.height, dst.height - dy});
        if (r <= l || b <= t)
            return;
        CopyRows(dst.pixels + static_cast<std::ptrdiff_t>(t + dy) * dst.pitch + (l + dx), dst.pitch,
                 src.pixels + static_cast<std::ptrdiff_t>(t) * src.pitch + l, src.pitch, r - l,
                 b - t, keyed, key);
        return;
    }
    // Stretched: every target pixel inside the screen takes its nearest source
    // pixel, sampled at the target's top left as the picture resize does.
    const int l = std::max(destination.left, 0), r = std::min(destination.right, dst.width);
    const int t = std::max(destination.top, 0), b = std::min(destination.bottom, dst.height);
    if (r <= l || b <= t)
        return;
    std::optional<StretchMaps> own;
    StretchMaps& m = maps ? *maps : own.emplace();
    // The columns inside the picture are one run, the mapping being monotonic:
    // target columns l + c0 .. l + c1 - 1 take source columns source.left + cols[i].
    const int first = l - destination.left;
    std::span<const int> cols;
    int c0 = 0, c1 = r - l;
    if (sameColumns) {
        c0 = std::max(0, -source.left - first);
        c1 = std::min(c1, src.width - source.left - first);
    } else {
        cols = m.Get(source.Width(), destination.Width(), first, r - l);
        while (c0 < c1 && source.left + cols[static_cast<size_t>(c0)] < 0)
            ++c0;
        while (c1 > c0 && source.left + cols[static_cast<size_t>(c1 - 1)] >= src.width)
            --c1;
    }
    if (c1 <= c0)
        return;
    const int n = c1 - c0;
    const int* map = sameColumns ? nullptr : cols.data() + c0;
    const bool doubled = destination.Width() == 2 * source.Width();
    const std::span<const int> rows =
        sameRows ? std::span<const int>()
                 : m.Get(source.Height(), destination.Height(), t - destination.top, b - t);
    const uint16_t* previous = nullptr;  // the last target row drawn unkeyed, and its source row
    int previousSy = -1;
    for (int y = t; y < b; ++y) {
        const int sy =
            source.top + (sameRows ? y - destination.top : rows[static_cast<size_t>(y - t)]);
        if (sy < 0 || sy >= src.height)
            continue;
        const uint16_t* s = src.pixels + static_cast<std::ptrdiff_t>(sy) * src.pitch + source.left;
        uint16_t* d = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch + l + c0;
        if (sameColumns) {
            // Stretched in height only (a room's picture fitted under the status
            // bar): each row is a straight copy of its source row.
            CopyRows(d, dst.pitch, s + first + c0, src.pitch, n, 1, keyed, key);
        } else if (keyed) {
            for (int i = 0; i < n; ++i) {
                const uint16_t p = s[map[i]];
                if (p != key)
                    d[i] = p;
            }
        } else if (sy == previousSy) {
            // Growing repeats source rows: copy the row already stretched.
            std::memcpy(d, previous, static_cast<size_t>(n) * sizeof(uint16_t));
        } else {
            if (doubled)
                StretchRowDouble(d, s, first + c0, n);
            else
                for (int i = 0; i < n; ++i)
                    d[i] = s[map[i]];
            previous = d;
            previousSy = sy;
        }
    }
}

void FillPixels(PixelView dst, const Rect& area, uint16_t pixel) {
    if (area.IsEmpty() || !dst.pixels)
        return;
    const int l = std::max(area.left, 0), r = std::min(area.right, dst.width);
    const int t = std::max(area.top, 0), b = std::min(area.bottom, dst.height);
    if (r <= l || b <= t)
        return;
    for (int y = t; y < b; ++y)
        std::fill_n(dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch + l, r - l, pixel);
}

}  // namespace tavrel
