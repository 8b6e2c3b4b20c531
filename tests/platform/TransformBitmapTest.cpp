#include "platform/TransformBitmap.h"

#include <gtest/gtest.h>

namespace tavrel {
namespace {

// Every pixel tells where it came from: 0xFF, row, column, 0x7F.
TransformBitmap Numbered(int w, int h) {
    TransformBitmap b;
    EXPECT_TRUE(b.Create(w, h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.SetPixel(x, y,
                       0xFF000000u | static_cast<uint32_t>(y) << 16 |
                           static_cast<uint32_t>(x) << 8 | 0x7F);
    return b;
}

uint32_t From(int x, int y) {
    return 0xFF000000u | static_cast<uint32_t>(y) << 16 | static_cast<uint32_t>(x) << 8 | 0x7F;
}

TEST(TransformBitmap, RotateQuarterChoosesTheTurnByAngle) {
    const struct {
        int degrees;
        int result;
        int width, height;
    } cases[] = {
        {90, 1, 10, 40},  {46, 1, 10, 40},  {135, 1, 10, 40},  {180, 0, 40, 10},  {136, 0, 40, 10},
        {225, 0, 40, 10}, {270, 1, 10, 40}, {315, 1, 10, 40},  {30, 0, 40, 10},   {1, 0, 40, 10},
        {316, 0, 40, 10}, {0, -1, 40, 10},  {360, -1, 40, 10}, {-90, -1, 40, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        TransformBitmap b = Numbered(40, 10);
        EXPECT_EQ(b.RotateQuarter(c.degrees, 1, 0), c.result);
        EXPECT_EQ(b.GetWidth(), c.width);
        EXPECT_EQ(b.GetHeight(), c.height);
        if (c.degrees == 30 || c.result == -1) {
            EXPECT_EQ(b.PixelAt(3, 2), From(3, 2));
        }
    }
}

TEST(TransformBitmap, EveryPixelLandsWhereTheTurnSends) {
    const int w = 5, h = 3;
    for (const int degrees : {90, 180, 270}) {
        SCOPED_TRACE(degrees);
        TransformBitmap b = Numbered(w, h);
        b.RotateQuarter(degrees, 1, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int tx = degrees == 90 ? h - 1 - y : degrees == 180 ? w - 1 - x : y;
                const int ty = degrees == 90 ? x : degrees == 180 ? h - 1 - y : w - 1 - x;
                ASSERT_EQ(b.PixelAt(tx, ty), From(x, y)) << x << "," << y;
            }
    }
    // Clockwise: the top-left pixel goes to the top-right corner.
    TransformBitmap b = Numbered(w, h);
    b.RotateQuarter(90, 1, 0);
    EXPECT_EQ(b.PixelAt(h - 1, 0), From(0, 0));
}

TEST(TransformBitmap, ShrinkingSamplesNearestPixels) {
    TransformBitmap b = Numbered(64, 32);
    EXPECT_TRUE(b.Resize(32, 16));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(b.PixelAt(x, y) & 0x00FFFFFF, From(2 * x, 2 * y) & 0x00FFFFFF);
    // Ratios of 7 / 3: column j takes trunc(j / (3 / 7.0f)).
    TransformBitmap c = Numbered(7, 7);
    c.Resize(3, 3);
    EXPECT_EQ(c.PixelAt(1, 2) & 0x00FFFF00, From(2, 4) & 0x00FFFF00);
}

// One channel along a row or column, to follow the bilinear arithmetic.
TransformBitmap Ramp(int w, int h, std::initializer_list<int> values, bool vertical) {
    TransformBitmap b;
    EXPECT_TRUE(b.Create(w, h));
    int i = 0;
    for (const int v : values) {
        b.SetPixel(vertical ? 0 : i, vertical ? i : 0, static_cast<uint32_t>(v));
        ++i;
    }
    return b;
}

TEST(TransformBitmap, GrowingBlendsNeighboursAsTheGameDid) {
    // Columns: the right neighbour is held at the last column.
    TransformBitmap row = Ramp(2, 1, {0, 100}, false);
    EXPECT_TRUE(row.Resize(4, 2));
    const int wide[4] = {0, 50, 100, 100};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(row.PixelAt(x, 1) & 0xFF, wide[x]) << x;

    // Rows: on the last row the pair moves up one and keeps its fraction.
    TransformBitmap column = Ramp(1, 2, {0, 100}, true);
    EXPECT_TRUE(column.Resize(2, 4));
    const int tall[4] = {0, 50, 0, 50};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(column.PixelAt(0, y) & 0xFF, tall[y]) << y;

    // Each pass truncates: 1/3 of the way from 0 to 10 is 3.
    TransformBitmap third = Ramp(2, 1, {0, 10}, false);
    third.Resize(6, 1);
    EXPECT_EQ(third.PixelAt(1, 0) & 0xFF, 3u);

    // The same size keeps the picture.
    TransformBitmap same = Numbered(4, 4);
    EXPECT_FALSE(same.Resize(4, 4));
    EXPECT_EQ(same.PixelAt(3, 2) & 0x00FFFFFF, From(3, 2) & 0x00FFFFFF);
}

}  // namespace
}  // namespace tavrel
