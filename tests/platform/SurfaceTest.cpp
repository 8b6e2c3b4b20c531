/*
 * Drives Surface through real PNG files: the fixture encodes an Image into its temporary
 * directory, a load call reads it back, and the tests check the size, the scaled mark and single
 * RGB565 pixels. Source pictures are either one flat colour or a colour ramp, so the expected
 * pixel follows from its position alone.
 */
#include "platform/Surface.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "tools/pack/ImageWriter.h"

namespace tavrel {
namespace {

// The framework builds a new fixture for each test, so file names can repeat between tests without
// clashing.
class SurfaceTest : public ::testing::Test {
  protected:
    std::string Write(const std::string& name, const Image& image) {
        const std::string path = temp / name;
        testing::WriteFile(path, EncodePng(image));
        return path;
    }
    testing::TempDir temp;
};

TEST_F(SurfaceTest, ScaledLoadsKeepTheAspectWithAFloatRatio) {
    const struct {
        int w, h, height, width;
    } cases[] = {
        {64, 32, 16, 32},   // shrunk by nearest pixel
        {64, 32, 64, 128},  // grown bilinear
        {60, 40, 20, 29},   // 20 / (40 / 60.0f) falls just short of 30
        {10, 30, 60, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const std::string path = Write("p.png", Image(c.w, c.h, 0xFF336699));
        Surface s;
        // The width is the height divided by the float ratio h / w, then truncated: 16 / (32 /
        // 64.0f) gives 32.
        ASSERT_EQ(s.LoadScaled(path, c.height), 1);
        EXPECT_EQ(s.GetWidth(), c.width);
        EXPECT_EQ(s.GetHeight(), c.height);
        EXPECT_TRUE(s.IsScaled());
        EXPECT_EQ(s.PixelAt(c.width - 1, c.height - 1), RgbToPixel(0x33, 0x66, 0x99));
    }
}

TEST_F(SurfaceTest, TheHeroSheetIsFoldedIntoTwoRows) {
    // 39 frames of 29 x 53 in one row; every column gets its own colour.
    Image sheet(1131, 53);
    // In RGB565 blue keeps x modulo 32 and green keeps x / 128, so column 580 reads as blue 4,
    // green 4.
    for (int x = 0; x < sheet.width; ++x)
        sheet.Fill(x, 0, x + 1, 53, 0xFF000000u | static_cast<uint32_t>(x) << 3);
    const std::string path = Write("tavrel.png", sheet);
    const auto column = [](int x) {
        return RgbToPixel(0, static_cast<uint8_t>(x >> 5), static_cast<uint8_t>(x << 3));
    };

    Surface hero;
    // The name set here decides the folding, and its case does not matter; the same file named
    // "sheet.png" below stays in one row.
    hero.SetName("Tavrel.PNG");
    ASSERT_EQ(hero.Load(path), 1);
    // Twenty frames of 29 make 580 columns; the other 19 fill 551 columns of the second row, so x
    // = 550 there is source column 580 + 550 = 1130.
    EXPECT_EQ(hero.GetWidth(), 580);
    EXPECT_EQ(hero.GetHeight(), 106);
    EXPECT_EQ(hero.PixelAt(0, 0), column(0));
    EXPECT_EQ(hero.PixelAt(579, 52), column(579));
    EXPECT_EQ(hero.PixelAt(0, 53), column(580));  // frame 20 starts the second row
    EXPECT_EQ(hero.PixelAt(550, 105), column(1130));
    EXPECT_EQ(hero.PixelAt(551, 60), 0);  // the rest of the second row stays empty
    EXPECT_FALSE(hero.IsScaled());

    Surface other;
    other.SetName("sheet.png");
    ASSERT_EQ(other.Load(path), 1);
    EXPECT_EQ(other.GetWidth(), 1131);
    EXPECT_EQ(other.GetHeight(), 53);
}

TEST_F(SurfaceTest, ColoursBecomePixelsByTruncation) {
    Image image(2, 1, 0xFF17F3A9);
    image.At(1, 0) = 0xFFFF00FF;
    Surface s;
    ASSERT_EQ(s.Load(Write("c.png", image)), 1);
    // The shifts give red 2, green 60 and blue 21, packed as 0x1795.
    EXPECT_EQ(s.PixelAt(0, 0), (0x17 >> 3) << 11 | (0xF3 >> 2) << 5 | (0xA9 >> 3));
    // kTopLeftColor stands for whatever pixel lies at (0, 0), not for a fixed colour.
    EXPECT_EQ(s.GdiColorToPixel(kTopLeftColor), s.PixelAt(0, 0));
    EXPECT_EQ(s.GdiColorToPixel(kWhite), 0xFFFF);
    EXPECT_EQ(s.GdiColorToPixel(Rgb(0xFF, 0, 0)), 0xF800);
    EXPECT_EQ(s.GdiColorToPixel(Rgb(0, 0, 0xFF)), 0x001F);
    EXPECT_EQ(s.GdiColorToPixel(Rgb(0, 0xFF, 0)), 0x07E0);

    Surface empty;
    EXPECT_EQ(empty.GdiColorToPixel(kWhite), -1);
    EXPECT_EQ(empty.SetColorKey(kWhite), 0);
    EXPECT_FALSE(empty.IsKeyed());
    EXPECT_EQ(empty.Load(temp / "missing.png"), 0);
}

TEST_F(SurfaceTest, RotatedLoadsAreMarkedAndRefuseNothing) {
    const std::string path = Write("r.png", Image(40, 10, 0xFFFFFFFF));
    Surface turned, kept;
    // A quarter turn swaps the sides, and the surface counts as scaled although no pixel was
    // resampled to another size.
    ASSERT_EQ(turned.LoadRotated(path, 270), 1);
    EXPECT_EQ(turned.GetWidth(), 10);
    EXPECT_EQ(turned.GetHeight(), 40);
    EXPECT_TRUE(turned.IsScaled());
    ASSERT_EQ(kept.LoadRotated(path, 0), 1);  // a refused angle keeps the picture as it is
    EXPECT_EQ(kept.GetWidth(), 40);
}

}  // namespace
}  // namespace tavrel
