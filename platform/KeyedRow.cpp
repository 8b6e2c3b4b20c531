/*
 * Copies rows of 16-bit pixels while leaving the destination untouched wherever the source holds
 * the key. The same copy exists in a plain, an SSE2 and an AVX2 form; a list of those that can run
 * here is built on first use, ordered from narrowest to widest. Drawing takes the last of that
 * list, while callers that compare the forms get the whole list.
 */
#include "platform/KeyedRow.h"

#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define TAVREL_HAVE_AVX2 1
#include <immintrin.h>
#endif

namespace tavrel {

namespace {

void CopyRowKeyedPlain(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    for (int i = 0; i < n; ++i)
        d[i] = s[i] == key ? d[i] : s[i];
}

// Wide compares: a block of pixels is kept, blended or copied whole. The last
// block is taken to end at the row's end, overlapping the one before; drawing
// a keyed pixel twice leaves what the first draw left.
#if defined(__SSE2__)
void CopyRowKeyedSse2(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    // A shorter row has no full block: `n - 8` below would be negative and reach before the row's
    // start.
    if (n < 8) {
        CopyRowKeyedPlain(d, s, n, key);
        return;
    }
    const __m128i k = _mm_set1_epi16(static_cast<short>(key));
    for (int i = 0;; i += 8) {
        // With n = 20 the blocks start at 0, 8 and 12, so pixels 12 to 15 are done twice.
        if (i + 8 > n)
            i = n - 8;
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i hole = _mm_cmpeq_epi16(sv, k);
        // Two mask bits per pixel: 0 means no keyed pixel, 0xFFFF means all eight are keyed and
        // `d` is not touched.
        const int mask = _mm_movemask_epi8(hole);
        if (mask == 0)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
        else if (mask != 0xFFFF) {
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
            const __m128i out = _mm_or_si128(_mm_and_si128(hole, dv), _mm_andnot_si128(hole, sv));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
        }
        if (i + 8 >= n)
            return;
    }
}
#endif

#if defined(TAVREL_HAVE_AVX2)
// The attribute allows AVX2 instructions in this function alone, so it may be called only after
// the processor check in FindWays.
__attribute__((target("avx2"))) void CopyRowKeyedAvx2(uint16_t* d, const uint16_t* s, int n,
                                                      uint16_t key) {
    if (n < 16) {
        for (int i = 0; i < n; ++i)
            d[i] = s[i] == key ? d[i] : s[i];
        return;
    }
    const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
    for (int i = 0;; i += 16) {
        if (i + 16 > n)
            i = n - 16;
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i hole = _mm256_cmpeq_epi16(sv, k);
        const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(hole));
        if (mask == 0)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
        else if (mask != 0xFFFFFFFFu) {
            const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i),
                                _mm256_blendv_epi8(sv, dv, hole));
        }
        if (i + 16 >= n)
            return;
    }
}
#endif

std::vector<KeyedRowWay> FindWays() {
    // Keep the order from slowest to fastest: CopyRowKeyed takes the last one.
    std::vector<KeyedRowWay> ways{{"plain", CopyRowKeyedPlain}};
#if defined(__SSE2__)
    ways.push_back({"sse2", CopyRowKeyedSse2});
#endif
#if defined(TAVREL_HAVE_AVX2)
    // The build does not promise AVX2, so the running processor is asked.
    if (__builtin_cpu_supports("avx2"))
        ways.push_back({"avx2", CopyRowKeyedAvx2});
#endif
    return ways;
}

const std::vector<KeyedRowWay>& Ways() {
    static const std::vector<KeyedRowWay> ways = FindWays();
    return ways;
}

}  // namespace

void CopyRowKeyed(uint16_t* d, const uint16_t* s, int n, uint16_t key) {
    static const KeyedRowCopy fastest = Ways().back().copy;
    fastest(d, s, n, key);
}

std::span<const KeyedRowWay> KeyedRowWays() {
    // The span stays valid because the list behind it is static and never changes.
    return Ways();
}

}  // namespace tavrel
