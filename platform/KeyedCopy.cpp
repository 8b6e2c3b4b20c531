/*
 * Copies 16-bit pixels and leaves the target as it was wherever the source equals the key, in
 * several variants of growing block width. CopyKeyed calls through a pointer chosen once per run,
 * the last entry of the list FindWays builds from what was compiled in and what the processor
 * reports. The SSE2 and AVX2 variants pass rows narrower than one block on to a simpler variant,
 * while the AVX-512 one handles any width with masks.
 */
#include "platform/KeyedCopy.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The target attribute and __builtin_cpu_supports used below are GCC and Clang extensions, hence
// the compiler test. This macro also guards the AVX-512 variant.
#define TAVREL_HAVE_AVX2 1
#include <immintrin.h>
#endif

namespace tavrel {

namespace {

// Stores every target pixel, a keyed one with its own old value.
void RowPlain(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    for (int i = 0; i < n; ++i)
        d[i] = s[i] == key ? d[i] : s[i];
}

void CopyKeyedPlain(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s, std::ptrdiff_t sPitch,
                    int n, int rows, uint16_t key) {
    for (int y = 0; y < rows; ++y, d += dPitch, s += sPitch)
        RowPlain(d, s, n, key);
}

// Wide compares: a block of pixels is left, copied whole or blended. A row's
// last block ends at the row's end, overlapping the one before; it is blended
// with the target as it was before the row was drawn, read first, so the
// pixels both blocks hold come out the same from either.
#if defined(__SSE2__)
inline __m128i Blend8(__m128i sv, __m128i dv, __m128i k) {
    // The compare gives all ones in each keyed lane and zeros elsewhere, so the two ANDs pick
    // target or source per pixel and the OR joins them.
    const __m128i hole = _mm_cmpeq_epi16(sv, k);
    return _mm_or_si128(_mm_and_si128(hole, dv), _mm_andnot_si128(hole, sv));
}

// Needs n >= 8. For n = 20, `last` is 12: the loop writes pixels 0 to 15 and the final block 12 to
// 19. For n = 8 the loop does not run.
void RowSse2(uint16_t* d, const uint16_t* s, int n, __m128i k) {
    auto* dv = reinterpret_cast<__m128i*>(d);
    const auto* sv = reinterpret_cast<const __m128i*>(s);
    const int last = n - 8;
    const __m128i lastS = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + last));
    const __m128i lastD = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + last));
    for (int i = 0; i < last; i += 8) {
        const __m128i v = _mm_loadu_si128(sv + i / 8);
        // The mask has two bits per pixel: 0 means no keyed pixel, 0xFFFF all keyed. With only the
        // first pixel keyed it is 0x0003, and the block is blended.
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(v, k));
        if (mask == 0)
            _mm_storeu_si128(dv + i / 8, v);
        else if (mask != 0xFFFF)
            _mm_storeu_si128(dv + i / 8, Blend8(v, _mm_loadu_si128(dv + i / 8), k));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + last), Blend8(lastS, lastD, k));
}

void CopyKeyedSse2(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s, std::ptrdiff_t sPitch,
                   int n, int rows, uint16_t key) {
    // Below 8 pixels `last` would be negative and the loads would start before the row.
    if (n < 8) {
        CopyKeyedPlain(d, dPitch, s, sPitch, n, rows, key);
        return;
    }
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (int y = 0; y < rows; ++y, d += dPitch, s += sPitch)
        RowSse2(d, s, n, k);
}
#endif

#if defined(TAVREL_HAVE_AVX2)
// The attribute lets this function use AVX2 whatever the build flags, so it may run only after the
// processor check in FindWays.
__attribute__((target("avx2"))) inline __m256i Blend16(__m256i sv, __m256i dv, __m256i k) {
    return _mm256_blendv_epi8(sv, dv, _mm256_cmpeq_epi16(sv, k));
}

__attribute__((target("avx2"))) void RowAvx2(uint16_t* d, const uint16_t* s, int n, __m256i k) {
    auto* dv = reinterpret_cast<__m256i*>(d);
    const auto* sv = reinterpret_cast<const __m256i*>(s);
    const int last = n - 16;
    const __m256i lastS = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + last));
    const __m256i lastD = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + last));
    for (int i = 0; i < last; i += 16) {
        const __m256i v = _mm256_loadu_si256(sv + i / 16);
        // Two bits per pixel again, now 32 in all; the cast to unsigned makes the all-keyed case
        // compare as 0xFFFFFFFF instead of -1.
        const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(v, k)));
        if (mask == 0)
            _mm256_storeu_si256(dv + i / 16, v);
        else if (mask != 0xFFFFFFFFu)
            _mm256_storeu_si256(dv + i / 16, Blend16(v, _mm256_loadu_si256(dv + i / 16), k));
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + last), Blend16(lastS, lastD, k));
}

__attribute__((target("avx2"))) void CopyKeyedAvx2(uint16_t* d, std::ptrdiff_t dPitch,
                                                   const uint16_t* s, std::ptrdiff_t sPitch, int n,
                                                   int rows, uint16_t key) {
    // A width of 12 goes to the SSE2 variant, and a width of 5 goes on from there to the plain
    // one.
    if (n < 16) {
        CopyKeyedSse2(d, dPitch, s, sPitch, n, rows, key);
        return;
    }
    const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
    for (int y = 0; y < rows; ++y, d += dPitch, s += sPitch)
        RowAvx2(d, s, n, k);
}
#endif

#if defined(TAVREL_HAVE_AVX2)
// Masked stores write the opaque pixels only, the row's end under a mask too.
__attribute__((target("avx512bw"))) void CopyKeyedAvx512(uint16_t* d, std::ptrdiff_t dPitch,
                                                         const uint16_t* s, std::ptrdiff_t sPitch,
                                                         int n, int rows, uint16_t key) {
    const __m512i k = _mm512_set1_epi16(static_cast<short>(key));
    const int whole = n & ~31;
    // One bit per pixel left after the whole blocks: n = 70 gives `whole` 64 and `end` 0x3F. A
    // multiple of 32 gives 0, and the tail is skipped.
    const __mmask32 end = static_cast<__mmask32>((uint64_t{1} << (n & 31)) - 1);
    for (int y = 0; y < rows; ++y, d += dPitch, s += sPitch) {
        for (int i = 0; i < whole; i += 32) {
            const __m512i v = _mm512_loadu_si512(s + i);
            _mm512_mask_storeu_epi16(d + i, _mm512_cmpneq_epi16_mask(v, k), v);
        }
        if (end) {
            // Lanes outside `end` are not read from memory and load as zero. The compare is
            // limited by `end` too, or those zeros would count as opaque and be written past the
            // row.
            const __m512i v = _mm512_maskz_loadu_epi16(end, s + whole);
            _mm512_mask_storeu_epi16(d + whole, _mm512_mask_cmpneq_epi16_mask(end, v, k), v);
        }
    }
}
#endif

// The order matters: CopyKeyed takes the last entry, so a new variant belongs before any that
// should be preferred to it. SSE2 needs no check at run time, as the build already assumes it.
std::vector<KeyedCopyWay> FindWays() {
    std::vector<KeyedCopyWay> ways{{"plain", CopyKeyedPlain}};
#if defined(__SSE2__)
    ways.push_back({"sse2", CopyKeyedSse2});
#endif
#if defined(TAVREL_HAVE_AVX2)
    if (__builtin_cpu_supports("avx2"))
        ways.push_back({"avx2", CopyKeyedAvx2});
    if (__builtin_cpu_supports("avx512bw"))
        ways.push_back({"avx512bw", CopyKeyedAvx512});
#endif
    return ways;
}

// Built on first use and kept until the program ends, which keeps the span from KeyedCopyWays
// valid.
const std::vector<KeyedCopyWay>& Ways() {
    static const std::vector<KeyedCopyWay> ways = FindWays();
    return ways;
}

}  // namespace

void CopyKeyed(uint16_t* d, std::ptrdiff_t dPitch, const uint16_t* s, std::ptrdiff_t sPitch, int n,
               int rows, uint16_t key) {
    // The list holds at least the plain variant, so back() always has an entry.
    static const KeyedCopy fastest = Ways().back().copy;
    fastest(d, dPitch, s, sPitch, n, rows, key);
}

std::span<const KeyedCopyWay> KeyedCopyWays() {
    return Ways();
}

}  // namespace tavrel
