#include "platform/Blit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrel {

namespace {

void CopyRowKeyed(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (; i + 8 <= n; i += 8) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i mask = _mm_cmpeq_epi16(sv, k);
        if (_mm_movemask_epi8(mask) == 0xFFFF)
            continue;  // all transparent
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i out = _mm_or_si128(_mm_and_si128(mask, dv), _mm_andnot_si128(mask, sv));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i)
        if (s[i] != key)
            d[i] = s[i];
}

// The source column (or row) for each target one, sampled at the target's top
// left as the picture resize does; -1 when it falls outside the picture.
void MapAxis(int dstFrom, int dstTo, int dstStart, int dstLen, int srcStart, int srcLen,
             int srcLimit, std::vector<int>& out) {
    out.clear();
    for (int t = dstFrom; t < dstTo; ++t) {
        const long long num = static_cast<long long>(t - dstStart) * srcLen;
        const int s = srcStart + static_cast<int>(num / dstLen);
        out.push_back(s >= 0 && s < srcLimit ? s : -1);
    }
}

// Coordinates this far out cannot touch a picture; refusing them keeps the
// clipping arithmetic inside int.
constexpr int kFarOut = 1 << 28;
bool Sane(const Rect& r) {
    return r.left > -kFarOut && r.top > -kFarOut && r.right < kFarOut && r.bottom < kFarOut;
}

}  // namespace

void BlitPixels(ConstPixelView src, const Rect& source, PixelView dst, const Rect& destination,
                bool keyed, uint16_t key) {
    if (source.IsEmpty() || destination.IsEmpty() || !src.pixels || !dst.pixels)
        return;
    if (!Sane(source) || !Sane(destination))
        return;
    if (source.Width() == destination.Width() && source.Height() == destination.Height()) {
        // One to one: clip the source to its picture, then the target to the screen.
        const int dx = destination.left - source.left, dy = destination.top - source.top;
        int l = std::max({source.left, 0, -dx});
        int t = std::max({source.top, 0, -dy});
        int r = std::min({source.right, src.width, dst.width - dx});
        int b = std::min({source.bottom, src.height, dst.height - dy});
        if (r <= l || b <= t)
            return;
        const int n = r - l;
        for (int y = t; y < b; ++y) {
            const uint16_t* s = src.pixels + static_cast<std::ptrdiff_t>(y) * src.pitch + l;
            uint16_t* d = dst.pixels + static_cast<std::ptrdiff_t>(y + dy) * dst.pitch + (l + dx);
            if (keyed)
                CopyRowKeyed(d, s, n, key);
            else
                std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint16_t));
        }
        return;
    }
    // Stretched: every target pixel inside the screen takes its nearest source pixel.
    const int l = std::max(destination.left, 0), r = std::min(destination.right, dst.width);
    const int t = std::max(destination.top, 0), b = std::min(destination.bottom, dst.height);
    if (r <= l || b <= t)
        return;
    std::vector<int> cols, rows;
    MapAxis(l, r, destination.left, destination.Width(), source.left, source.Width(), src.width,
            cols);
    MapAxis(t, b, destination.top, destination.Height(), source.top, source.Height(), src.height,
            rows);
    // The mapping is monotonic, so the columns inside the picture are one run.
    int c0 = 0, c1 = static_cast<int>(cols.size());
    while (c0 < c1 && cols[static_cast<size_t>(c0)] < 0)
        ++c0;
    while (c1 > c0 && cols[static_cast<size_t>(c1 - 1)] < 0)
        --c1;
    if (c0 == c1)
        return;
    const int* map = cols.data() + c0;
    const int n = c1 - c0;
    // Stretched in height only (a room's picture fitted under the status bar):
    // each row is a straight copy of its source row.
    const bool sameColumns = source.Width() == destination.Width();
    const uint16_t* previous = nullptr;  // the last target row drawn unkeyed, and its source row
    int previousSy = -1;
    for (int y = t; y < b; ++y) {
        const int sy = rows[static_cast<size_t>(y - t)];
        if (sy < 0)
            continue;
        const uint16_t* s = src.pixels + static_cast<std::ptrdiff_t>(sy) * src.pitch;
        uint16_t* d = dst.pixels + static_cast<std::ptrdiff_t>(y) * dst.pitch + l + c0;
        if (sameColumns) {
            if (keyed)
                CopyRowKeyed(d, s + map[0], n, key);
            else
                std::memcpy(d, s + map[0], static_cast<size_t>(n) * sizeof(uint16_t));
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
