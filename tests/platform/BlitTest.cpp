/*
 * Checks the fast pixel routines against slow reference results, pixel by pixel. The keyed copies
 * are held to a loop written out in the test, and BlitPixels to PlainBlit, both over generated
 * pictures. Expected and actual targets start from the same backdrop and are compared whole, so a
 * stray write outside the drawn area fails as surely as a wrong pixel inside it. StretchMaps is
 * also checked alone, against offsets worked out by hand.
 */
#include "platform/Blit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlainBlit.h"
#include "platform/KeyedCopy.h"
#include "platform/StretchMaps.h"

namespace tavrel {
namespace {

using testing::PlainBlit;
using testing::RowsOfEveryKind;

constexpr uint16_t kKey = 0xF81F;
constexpr int kW = 96, kH = 64;  // the target

// Neighbouring values differ, and none is the key: the last pixel, 6143, holds 43004, below 0xF81F
// (63519). So a key pixel copied by mistake always shows against it.
std::vector<uint16_t> Backdrop() {
    std::vector<uint16_t> back(static_cast<size_t>(kW) * kH);
    for (size_t i = 0; i < back.size(); ++i)
        back[i] = static_cast<uint16_t>(i * 7 + 3);
    return back;
}

TEST(KeyedCopy, EveryWayLeavesOutTheKeyAsThePlainLoopDoes) {
    const auto ways = KeyedCopyWays();
    ASSERT_FALSE(ways.empty());
    EXPECT_STREQ(ways[0].name, "plain");
    constexpr int kPitch = 80, kRows = 6;
    // Widths start at 0, where nothing may be written. The widest row, 70 pixels from the second
    // one on, still fits both the source pitch of 80 and the target's 96.
    for (int n = 0; n <= 70; ++n) {
        const std::vector<uint16_t> src = RowsOfEveryKind(kPitch, kRows, kKey, 11u + n);
        for (const KeyedCopyWay& way : ways) {
            std::vector<uint16_t> got = Backdrop(), want = Backdrop();
            // Rows from the second pixel, to pass unaligned blocks too.
            way.copy(got.data() + 1, kW, src.data() + 1, kPitch, n, kRows, kKey);
            for (int y = 0; y < kRows; ++y)
                for (int x = 0; x < n; ++x) {
                    const uint16_t p = src[static_cast<size_t>(y * kPitch + x + 1)];
                    if (p != kKey)
                        want[static_cast<size_t>(y * kW + x + 1)] = p;
                }
            ASSERT_EQ(got, want) << way.name << " width " << n;
        }
    }
}

// Rectangles are left, top, right, bottom, with right and bottom exclusive. Their sizes set the
// stretch: 33 x 9 drawn to {-1, 2, 65, 20} becomes 66 x 18, its first column cut off.
struct Case {
    std::string label;
    int picW, picH;
    Rect source, destination;
};

// One to one and stretched, inside, clipped on every side, from rectangles
// reaching past the picture, growing and shrinking on either axis.
const std::vector<Case> kCases = {
    {"whole", 33, 20, {0, 0, 33, 20}, {5, 6, 38, 26}},
    {"part", 40, 30, {7, 3, 24, 21}, {50, 30, 67, 48}},
    {"clipped left and top", 31, 31, {0, 0, 31, 31}, {-9, -4, 22, 27}},
    {"clipped right and bottom", 17, 40, {0, 0, 17, 40}, {85, 40, 102, 80}},
    {"source past the picture", 23, 45, {-4, -3, 30, 45}, {10, 10, 44, 58}},
    {"twice as wide", 33, 9, {0, 0, 33, 9}, {-1, 2, 65, 20}},
    {"twice as wide at an odd clip", 31, 8, {0, 0, 31, 8}, {-3, 0, 59, 16}},
    {"taller only", 16, 10, {0, 0, 16, 10}, {3, 1, 19, 47}},
    {"shorter only", 15, 40, {0, 0, 15, 40}, {3, 1, 18, 29}},
    {"wider only", 9, 12, {0, 0, 9, 12}, {0, 0, 50, 12}},
    {"shrunk", 64, 48, {0, 0, 64, 48}, {10, 10, 37, 29}},
    {"grown oddly", 7, 5, {0, 0, 7, 5}, {-2, -2, 61, 40}},
    {"one pixel wide", 1, 20, {0, 0, 1, 20}, {4, 4, 5, 24}},
    {"one pixel grown", 1, 1, {0, 0, 1, 1}, {4, 4, 40, 9}},
    {"frame of a sheet", 64, 32, {16, 16, 32, 32}, {40, 20, 64, 44}},
    {"off the screen", 8, 8, {0, 0, 8, 8}, {96, 0, 104, 8}},
    {"inverted", 8, 8, {8, 0, 0, 8}, {0, 0, 8, 8}},
};

TEST(BlitPixels, DrawsWhatThePlainRuleDrawsForEveryWidthClipAndStretch) {
    std::vector<Case> cases = kCases;
    for (const int w : {1, 7, 8, 9, 15, 16, 17, 31, 33})
        for (const int left : {-5, 0, 3, kW - w, kW - w + 4})
            cases.push_back({"width " + std::to_string(w) + " at " + std::to_string(left),
                             w,
                             12,
                             {0, 0, w, 12},
                             {left, 2, left + w, 14}});
    // Shared by all cases, so a map kept for one size and wrongly handed out for another would
    // spoil a later picture.
    StretchMaps maps;
    for (const Case& c : cases) {
        const std::vector<uint16_t> pic = RowsOfEveryKind(c.picW, c.picH, kKey, 5);
        const ConstPixelView src{pic.data(), c.picW, c.picH, c.picW};
        for (const bool keyed : {false, true})
            for (StretchMaps* m : {static_cast<StretchMaps*>(nullptr), &maps, &maps}) {
                std::vector<uint16_t> got = Backdrop(), want = Backdrop();
                BlitPixels(src, c.source, {got.data(), kW, kH, kW}, c.destination, keyed, kKey, m);
                PlainBlit(src, c.source, {want.data(), kW, kH, kW}, c.destination, keyed, kKey);
                ASSERT_EQ(got, want)
                    << c.label << (keyed ? ", keyed" : "") << (m ? ", kept maps" : "");
            }
    }
}

TEST(StretchMaps, GivesEachTargetPixelItsSourceOffsetAndKeepsLateSizes) {
    StretchMaps maps;
    const std::span<const int> grown = maps.Get(3, 7, 0, 7);
    EXPECT_EQ(std::vector<int>(grown.begin(), grown.end()),
              (std::vector<int>{0, 0, 0, 1, 1, 2, 2}));
    // Four target pixels over ten source pixels, three of them from the second on: 10/4, 20/4 and
    // 30/4 round down to 2, 5 and 7.
    const std::span<const int> clipped = maps.Get(10, 4, 1, 3);
    EXPECT_EQ(std::vector<int>(clipped.begin(), clipped.end()), (std::vector<int>{2, 5, 7}));
    // Asked again, the kept map comes back, not a new one.
    EXPECT_EQ(maps.Get(3, 7, 0, 7).data(), grown.data());
}

}  // namespace
}  // namespace tavrel
