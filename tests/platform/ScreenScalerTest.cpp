/*
 * Checks how ScreenScaler places a 16-bit 640 x 480 frame on a 32-bit screen. Fit works out the
 * viewport, the largest centred area with the frame's proportions, and comes before Scale. Scale
 * then converts a band of frame rows into the screen buffer and returns the area it covered. The
 * tests hold these against known sizes, a plain nearest-pixel formula and the areas of successive
 * bands.
 */
#include "platform/ScreenScaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrel {
namespace {

constexpr int kFrameW = 640, kFrameH = 480;

TEST(ScreenScaler, FitsTheFrameAsALogicalSizeLetterboxes) {
    struct Case {
        int screenW, screenH;
        ScreenScaler::Area want;
    };
    // At 1366 x 768 the height decides: 768 / 480 gives a width of 1024, and half of the remaining
    // 342 is x = 171. Fractions are dropped, so at 320 x 200 the width is 266, not 267.
    const Case cases[] = {
        {640, 480, {0, 0, 640, 480}},       {1024, 768, {0, 0, 1024, 768}},
        {1920, 1080, {240, 0, 1440, 1080}}, {1280, 1024, {0, 32, 1280, 960}},
        {1366, 768, {171, 0, 1024, 768}},   {320, 200, {27, 0, 266, 200}},
    };
    for (const Case& c : cases) {
        ScreenScaler scaler;
        scaler.Fit(kFrameW, kFrameH, c.screenW, c.screenH);
        const ScreenScaler::Area& got = scaler.Viewport();
        EXPECT_EQ(got.x, c.want.x) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(got.y, c.want.y) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(got.w, c.want.w) << c.screenW << "x" << c.screenH;
        EXPECT_EQ(got.h, c.want.h) << c.screenW << "x" << c.screenH;
    }
}

TEST(ScreenScaler, EveryScreenPixelShowsItsNearestFramePixelInXrgb) {
    // The pattern goes no higher than 639 * 7 + 479 * 13 = 10700, which leaves red at 5 of 31 at
    // most; full channel values come from the four pixels set afterwards.
    std::vector<uint16_t> frame(kFrameW * kFrameH);
    for (int y = 0; y < kFrameH; ++y)
        for (int x = 0; x < kFrameW; ++x)
            frame[y * kFrameW + x] = static_cast<uint16_t>((x * 7 + y * 13) & 0xFFFF);
    // The four corners of the colour cube, converted by bit replication.
    frame[0] = 0xF800;
    frame[1] = 0x07E0;
    frame[2] = 0x001F;
    frame[3] = 0xFFFF;
    for (const auto& [w, h] : {std::pair{640, 480}, {1024, 768}, {1920, 1080}, {700, 500}}) {
        ScreenScaler scaler;
        scaler.Fit(kFrameW, kFrameH, w, h);
        std::vector<uint32_t> screen(static_cast<size_t>(w) * h, 0x12345678);
        const auto area = scaler.Scale(frame.data(), kFrameW, 0, kFrameH, screen.data(), w);
        const ScreenScaler::Area& view = scaler.Viewport();
        EXPECT_EQ(area.y, view.y);
        EXPECT_EQ(area.h, view.h);
        for (int y = 0; y < view.h; ++y)
            for (int x = 0; x < view.w; ++x) {
                const uint16_t p = frame[(y * kFrameH / view.h) * kFrameW + x * kFrameW / view.w];
                const uint32_t r = p >> 11, g = (p >> 5) & 0x3F, b = p & 0x1F;
                // Repeating the top bits below fills the range: 31 becomes 248 | 7 = 255, where a
                // shift alone would stop at 248.
                const uint32_t want = 0xFF000000u | (r << 3 | r >> 2) << 16 |
                                      (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
                ASSERT_EQ(screen[(view.y + y) * w + view.x + x], want)
                    << w << "x" << h << " at " << x << "," << y;
            }
        if (w == 640) {
            EXPECT_EQ(screen[0], 0xFFFF0000u);
            EXPECT_EQ(screen[1], 0xFF00FF00u);
            EXPECT_EQ(screen[2], 0xFF0000FFu);
            EXPECT_EQ(screen[3], 0xFFFFFFFFu);
        }
        // The bars are left alone.
        if (view.x > 0) {
            EXPECT_EQ(screen[0], 0x12345678u);
        }
    }
}

TEST(ScreenScaler, BandsWriteOnlyTheirRowsAndTileTheScreen) {
    const std::vector<uint16_t> frame(kFrameW * kFrameH, 0xFFFF);
    for (const auto& [w, h] : {std::pair{1024, 768}, {1280, 1024}, {800, 333}}) {
        ScreenScaler scaler;
        scaler.Fit(kFrameW, kFrameH, w, h);
        std::vector<uint32_t> screen(static_cast<size_t>(w) * h, 0);
        int next = scaler.Viewport().y;
        for (const auto& [top, bottom] :
             {std::pair{0, 1}, {1, 37}, {37, 38}, {38, 479}, {479, 480}}) {
            // Each band must begin where the one before it ended, even when it is empty: at 333
            // rows the last screen row takes frame row 332 * 480 / 333 = 478, so the band from 479
            // covers none.
            const auto area = scaler.Scale(frame.data(), kFrameW, top, bottom, screen.data(), w);
            EXPECT_EQ(area.y, next) << w << "x" << h << " band " << top;
            next = area.y + area.h;
            // Nothing past the band's screen rows is written yet.
            if (next < h) {
                // Read at the viewport's left edge, since column 0 may lie in a bar, which stays
                // zero anyway.
                EXPECT_EQ(screen[static_cast<size_t>(next) * w + scaler.Viewport().x], 0u);
            }
        }
        EXPECT_EQ(next, scaler.Viewport().y + scaler.Viewport().h);
        EXPECT_TRUE(scaler.Scale(frame.data(), kFrameW, 5, 5, screen.data(), w).h == 0);
    }
}

}  // namespace
}  // namespace tavrel
