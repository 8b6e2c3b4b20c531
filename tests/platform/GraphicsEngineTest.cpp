/*
 * Tests loading, sharing, freeing, drawing and presenting surfaces by drawing small pictures and
 * reading single pixels back. SetUp fills a pack with PNGs and opens it, so a load with a null
 * directory finds its names there; tests that need a picture of their own write it to the
 * temporary directory and pass that path. Ids, the surface count and the log build up within a
 * test, so the order of loads and failures decides the numbers and text expected.
 */
#include "platform/GraphicsEngine.h"

#include <gtest/gtest.h>

#include <climits>

#include "GraphicsTestFixture.h"
#include "platform/ImageDecoder.h"

namespace tavrel {
namespace {

// A 4 x 4 picture whose pixels are all different.
Image Numbered4() {
    // Red grows with x and green with y in steps of 0x30, wide enough to survive the cut to 16
    // bits: (2, 1) is 0xFF805080.
    Image image(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.At(x, y) = 0xFF000000u | static_cast<uint32_t>(0x20 + 0x30 * x) << 16 |
                             static_cast<uint32_t>(0x20 + 0x30 * y) << 8 | 0x80;
    return image;
}

// Brings a 32-bit picture pixel into the form BackPixel returns, dropping alpha, so that drawn
// pixels can be compared exactly.
uint16_t Pix(const Image& image, int x, int y) {
    const uint32_t p = image.At(x, y);
    return RgbToPixel(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                      static_cast<uint8_t>(p));
}

// The pictures a.png to e.png are identical, so their surfaces can be told apart by name and id
// alone.
class GraphicsEngineTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
            AddPng(name, Numbered4());
        AddPng("wide.png", Image(64, 32, 0xFF00FF00));
        // The PNG signature and two more bytes: recognisable as a PNG, but with no header to
        // decode.
        Add("broken.png", std::vector<uint8_t>{0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0});
        // Must come last, since it writes the entries added so far to the pack file before opening
        // it.
        OpenPack();
    }
};

TEST_F(GraphicsEngineTest, IdsCountUpAndTheLargestFreedIsGivenAgain) {
    EXPECT_EQ(gfx.LoadSurface(nullptr, "a.png"), 0);
    EXPECT_EQ(gfx.LoadSurface(nullptr, "b.png"), 1);
    EXPECT_EQ(gfx.LoadSurface(nullptr, "c.png"), 2);
    // A successful free sets the caller's id to -1, so it takes a variable.
    SurfID one = 1;
    EXPECT_EQ(gfx.FreeSurface(one), 1);
    EXPECT_EQ(one, -1);
    // The freed 1 is not filled: with 0 and 2 in use the next id is 3. Once 3 is freed, 2 is again
    // the largest and 3 comes back.
    SurfID three = gfx.LoadSurface(nullptr, "d.png");
    EXPECT_EQ(three, 3);
    EXPECT_EQ(gfx.FreeSurface(three), 1);
    EXPECT_EQ(gfx.LoadSurface(nullptr, "e.png"), 3);

    SurfID none = -1, unknown = 42;
    // Freeing -1 succeeds with nothing to do, while an id never given out fails and is left
    // unchanged.
    EXPECT_EQ(gfx.FreeSurface(none), 1);
    EXPECT_EQ(gfx.FreeSurface(unknown), 0);
    EXPECT_EQ(unknown, 42);
}

TEST_F(GraphicsEngineTest, PlainLoadsShareOneRecordWithoutAHolderCount) {
    const SurfID first = gfx.LoadSurface(nullptr, "a.png");
    // Names match without regard to case, so this finds the record of a.png instead of adding one.
    SurfID second = gfx.LoadSurface(nullptr, "A.PNG");
    EXPECT_EQ(first, second);
    EXPECT_EQ(gfx.GetSurfaceCount(), 1);
    EXPECT_TRUE(gfx.IsSurfaceLoaded("a.png"));
    // One free removes the record although two loads returned it. The number in first is now
    // stale: drawing with it fails, leaves the back buffer alone and logs a line.
    ASSERT_EQ(gfx.FreeSurface(second), 1);
    EXPECT_FALSE(gfx.IsSurfaceLoaded("a.png"));
    gfx.ClearBackBuffer(0x1234);
    EXPECT_EQ(gfx.BlitToBack(first, nullptr, nullptr, 0), 0);
    EXPECT_EQ(gfx.BackPixel(0, 0), 0x1234);
    EXPECT_EQ(LogText(), "->Can't find surface.\n");
    EXPECT_EQ(gfx.GetSurfaceWidth(first), -1);
    EXPECT_EQ(gfx.GetSurfaceHeight(first), -1);
}

TEST_F(GraphicsEngineTest, TurnedAndResizedLoadsAreNeverShared) {
    const SurfID scaled = gfx.LoadSurfaceScaled(nullptr, "wide.png", 16);
    const SurfID turned = gfx.LoadSurfaceRotated(nullptr, "wide.png", 90);
    const SurfID plain = gfx.LoadSurface(nullptr, "wide.png");
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(turned, 1);
    EXPECT_EQ(plain, 2);
    // The plain load passes over records 0 and 1, made from the same file, and finds 2. A scaled
    // load gets a new id even when name and height repeat.
    EXPECT_EQ(gfx.LoadSurface(nullptr, "wide.png"), plain);
    EXPECT_EQ(gfx.LoadSurfaceScaled(nullptr, "wide.png", 16), 3);
    // The last argument is the new height and the width keeps the ratio: 64 x 32 at height 16
    // gives 32 x 16. A quarter turn swaps the sides to 32 x 64.
    EXPECT_EQ(gfx.GetSurfaceWidth(scaled), 32);
    EXPECT_EQ(gfx.GetSurfaceHeight(scaled), 16);
    EXPECT_EQ(gfx.GetSurfaceWidth(turned), 32);
    EXPECT_EQ(gfx.GetSurfaceHeight(turned), 64);
    EXPECT_EQ(gfx.GetSurfaceWidth(plain), 64);
    EXPECT_EQ(gfx.FindSurfaceByName("WIDE.png"), gfx.FindSurface(plain));
}

// A picture loaded again is not decoded again, yet a file rewritten in place
// (same name, size and, within the clock's step, time) shows its new pixels.
TEST_F(GraphicsEngineTest, LoadingAgainGivesTheFilesCurrentPixels) {
    const char* dir = temp.Path().c_str();
    // Red, blue, then red again, so that pixels kept from the round before show up as the wrong
    // colour.
    for (const uint32_t colour : {0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u}) {
        testing::WriteFile(temp / "same.bmp", EncodeBmp(Image(3, 2, colour)));
        SurfID plain = gfx.LoadSurface(dir, "same.bmp");
        SurfID turned = gfx.LoadSurfaceRotated(dir, "same.bmp", 90);
        ASSERT_GE(plain, 0);
        ASSERT_GE(turned, 0);
        EXPECT_EQ(gfx.FindSurface(plain)->PixelAt(2, 1),
                  RgbToPixel(colour >> 16, colour >> 8, colour));
        EXPECT_EQ(gfx.GetSurfaceWidth(plain), 3);
        EXPECT_EQ(gfx.GetSurfaceWidth(turned), 2);
        // IsScaled is also true for a surface that was turned without being resized.
        EXPECT_FALSE(gfx.FindSurface(plain)->IsScaled());
        EXPECT_TRUE(gfx.FindSurface(turned)->IsScaled());
        // A plain record left in the table could be handed out again under the same name, so both
        // go before the file is rewritten.
        gfx.FreeSurface(plain);
        gfx.FreeSurface(turned);
    }
}

TEST_F(GraphicsEngineTest, FailedLoadsLeaveTheTableAlone) {
    EXPECT_EQ(gfx.LoadSurface(nullptr, "missing.png"), -1);
    EXPECT_EQ(LogText(), "");  // a missing file is the holder's to report
    EXPECT_EQ(gfx.LoadSurface(nullptr, "broken.png"), -1);
    EXPECT_EQ(LogText(), "Can't load bitmap.\n");
    EXPECT_EQ(gfx.LoadSurfaceScaled(nullptr, "broken.png", 10), -1);
    EXPECT_EQ(gfx.LoadSurfaceRotated(nullptr, "broken.png", 90), -1);
    EXPECT_EQ(gfx.LoadSurfaceScaled(nullptr, "wide.png", 0), -1);
    EXPECT_EQ(gfx.LoadSurfaceScaled(nullptr, "wide.png", 5000), -1);
    EXPECT_EQ(gfx.LoadSurface(nullptr, "../g.pk"), -1);
    // Still the one line from the plain load: the scaled and turned loads, the heights 0 and 5000
    // and the path with .. all fail without logging.
    EXPECT_EQ(LogText(), "Can't load bitmap.\n");
    EXPECT_EQ(gfx.GetSurfaceCount(), 0);
    // A directory given by the caller is read directly.
    testing::WriteFile(temp / "Own.BMP", EncodeBmp(Image(3, 2, 0xFFFF0000)));
    // The file was written as Own.BMP, so names in a directory are matched without regard to case
    // too.
    const SurfID own = gfx.LoadSurface(temp.Path().c_str(), "own.bmp");
    EXPECT_EQ(own, 0);
    EXPECT_EQ(gfx.FindSurface(own)->PixelAt(2, 1), 0xF800);
}

// Parts off the screen or outside the picture are cut away without shifting the rest: with the
// destination {-2, -3, 2, 1}, screen pixel (0, 0) lies two across and three down and shows picture
// pixel (2, 3).
TEST_F(GraphicsEngineTest, BlitsClipStretchAndIgnoreEmptyRectangles) {
    const Image pic = Numbered4();
    const SurfID id = gfx.LoadSurface(nullptr, "a.png");
    // Differs from all pixels of the picture, so a pixel left alone can be told from a drawn one.
    constexpr uint16_t kBack = 0x0841;
    struct Probe {
        int x, y;
        int px, py;  // the picture pixel expected there; -1: background
    };
    // Rectangles are left, top, right, bottom, with right and bottom exclusive: {10, 20, 14, 24}
    // covers x from 10 to 13, so the probe at 14 expects background. Stretching rounds down to the
    // picture pixel: from {10, 10, 18, 18}, screen x 12 is offset 2 and 2 * 4 / 8 = 1. Shrunk to
    // half, offset 1 gives 1 * 4 / 2 = 2.
    const struct {
        const char* name;
        Rect source, destination;
        std::vector<Probe> probes;
    } cases[] = {
        {"one to one",
         {0, 0, 4, 4},
         {10, 20, 14, 24},
         {{10, 20, 0, 0}, {13, 23, 3, 3}, {14, 23, -1, -1}}},
        {"part of the picture",
         {1, 2, 3, 4},
         {0, 0, 2, 2},
         {{0, 0, 1, 2}, {1, 1, 2, 3}, {2, 0, -1, -1}}},
        {"off the top left",
         {0, 0, 4, 4},
         {-2, -3, 2, 1},
         {{0, 0, 2, 3}, {1, 0, 3, 3}, {2, 0, -1, -1}, {0, 1, -1, -1}}},
        {"off the bottom right",
         {0, 0, 4, 4},
         {638, 478, 642, 482},
         {{638, 478, 0, 0}, {639, 479, 1, 1}}},
        {"source past the picture",
         {2, 2, 6, 6},
         {0, 0, 4, 4},
         {{0, 0, 2, 2}, {1, 1, 3, 3}, {2, 2, -1, -1}}},
        {"source before the picture",
         {-1, 0, 3, 4},
         {0, 0, 4, 4},
         {{0, 0, -1, -1}, {1, 0, 0, 0}, {3, 3, 2, 3}}},
        {"stretched twice",
         {0, 0, 4, 4},
         {10, 10, 18, 18},
         {{10, 10, 0, 0}, {11, 11, 0, 0}, {12, 13, 1, 1}, {17, 17, 3, 3}, {18, 18, -1, -1}}},
        {"shrunk to half",
         {0, 0, 4, 4},
         {0, 0, 2, 2},
         {{0, 0, 0, 0}, {1, 1, 2, 2}, {2, 2, -1, -1}}},
        {"stretched off screen",
         {0, 0, 4, 4},
         {-4, -4, 4, 4},
         {{0, 0, 2, 2}, {3, 3, 3, 3}, {4, 4, -1, -1}}},
        {"empty source", {1, 1, 1, 3}, {0, 0, 4, 4}, {{0, 0, -1, -1}, {3, 3, -1, -1}}},
        {"inverted destination", {0, 0, 4, 4}, {4, 4, 0, 0}, {{0, 0, -1, -1}, {2, 2, -1, -1}}},
        {"absurd coordinates",
         {0, 0, 4, 4},
         {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         {{0, 0, -1, -1}}},
        {"wholly off screen", {0, 0, 4, 4}, {640, 0, 644, 4}, {{639, 0, -1, -1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, or the background probes would meet pixels drawn by the case
        // before.
        gfx.ClearBackBuffer(kBack);
        // Having nothing to draw is no failure: empty, inverted and off-screen rectangles return 1
        // as well.
        EXPECT_EQ(gfx.BlitToBack(id, &c.source, &c.destination, 0), 1);
        for (const Probe& p : c.probes)
            EXPECT_EQ(gfx.BackPixel(p.x, p.y), p.px < 0 ? kBack : Pix(pic, p.px, p.py))
                << "at " << p.x << "," << p.y;
    }
    // Null rectangles: the whole picture over the whole screen.
    EXPECT_EQ(gfx.BlitToBack(id, nullptr, nullptr, 0), 1);
    EXPECT_EQ(gfx.BackPixel(0, 0), Pix(pic, 0, 0));
    EXPECT_EQ(gfx.BackPixel(639, 479), Pix(pic, 3, 3));
    // Column 320 * 4 / 640 = 2 and row 120 * 4 / 480 = 1.
    EXPECT_EQ(gfx.BackPixel(320, 120), Pix(pic, 2, 1));
}

TEST_F(GraphicsEngineTest, ColourKeysLeaveTheirPixelsOut) {
    constexpr uint32_t kMagenta = 0xFFFF00FF;
    Image sprite(3, 2, 0xFFFFFFFF);
    // Magenta sits in the top left corner, where kTopLeftColor takes the key from, and once more
    // at (2, 1) to show that the key is a colour and not a position.
    sprite.At(0, 0) = kMagenta;
    sprite.At(2, 1) = kMagenta;
    sprite.At(1, 0) = 0xFF0000FF;
    testing::WriteFile(temp / "sprite.png", EncodePng(sprite));
    const SurfID id = gfx.LoadSurface(temp.Path().c_str(), "sprite.png");
    // The second rectangle doubles the sprite, so screen (11, 11) still falls on sprite pixel (0,
    // 0) and (12, 10) on (1, 0).
    const Rect at{0, 0, 3, 2}, big{10, 10, 16, 14};
    constexpr uint16_t kBack = 0x0841, kBlue = 0x001F, kWhitePixel = 0xFFFF;

    gfx.ClearBackBuffer(kBack);
    EXPECT_EQ(gfx.BlitToBack(id, nullptr, &at, 1), 1);  // no key set yet: all drawn
    EXPECT_EQ(gfx.BackPixel(0, 0), 0xF81F);

    ASSERT_EQ(gfx.UseColorKey(id, kTopLeftColor), 1);
    gfx.ClearBackBuffer(kBack);
    gfx.BlitToBack(id, nullptr, &at, 1);
    gfx.BlitToBack(id, nullptr, &big, 1);
    EXPECT_EQ(gfx.BackPixel(0, 0), kBack);
    EXPECT_EQ(gfx.BackPixel(2, 1), kBack);
    EXPECT_EQ(gfx.BackPixel(1, 0), kBlue);
    EXPECT_EQ(gfx.BackPixel(0, 1), kWhitePixel);
    EXPECT_EQ(gfx.BackPixel(11, 11), kBack);  // stretched, keyed too
    EXPECT_EQ(gfx.BackPixel(12, 10), kBlue);
    gfx.BlitToBack(id, nullptr, &at, 0);  // the key applies only when asked for
    EXPECT_EQ(gfx.BackPixel(0, 0), 0xF81F);

    // A second key replaces the first.
    ASSERT_EQ(gfx.UseColorKey(id, tavrel::kWhite), 1);
    gfx.ClearBackBuffer(kBack);
    gfx.BlitToBack(id, nullptr, &at, 1);
    // Magenta is drawn again, and the white pixel at (0, 1) is now the one left out.
    EXPECT_EQ(gfx.BackPixel(0, 0), 0xF81F);
    EXPECT_EQ(gfx.BackPixel(0, 1), kBack);
    EXPECT_EQ(gfx.UseColorKey(99, tavrel::kWhite), 0);
}

TEST_F(GraphicsEngineTest, TheSavedCopyFlipAndClear) {
    gfx.ClearBackBuffer(0x1111);
    EXPECT_EQ(gfx.SaveBackBuffer(), 1);
    gfx.ClearBackBuffer(0x2222);
    // Id -1 stands for the copy SaveBackBuffer took, which here covers the 0x2222 again.
    EXPECT_EQ(gfx.BlitToBack(-1, nullptr, nullptr, 0), 1);
    EXPECT_EQ(gfx.BackPixel(639, 479), 0x1111);

    EXPECT_EQ(gfx.Flip(), 1);
    EXPECT_EQ(presenter.Presented(), 1);
    ASSERT_EQ(presenter.LastFrame().size(), size_t{kScreenWidth} * kScreenHeight);
    EXPECT_EQ(presenter.LastFrame()[12345], 0x1111);
    EXPECT_EQ(gfx.FrontBuffer()[0], 0x1111);
    EXPECT_EQ(gfx.BackPixel(0, 0), 0);  // the front buffer before, as a flip chain has it

    // Needs no Flip from the caller: both the front buffer and the frame last presented are black
    // afterwards.
    EXPECT_EQ(gfx.ClearScreen(), 1);
    EXPECT_EQ(gfx.FrontBuffer()[0], 0);
    EXPECT_EQ(presenter.LastFrame()[12345], 0);
}

TEST_F(GraphicsEngineTest, ReleaseLogsItsCounts) {
    gfx.LoadSurface(nullptr, "a.png");
    gfx.LoadSurface(nullptr, "b.png");
    // Counts as a surface of its own although a.png is loaded already, which makes three in the
    // log.
    gfx.LoadSurfaceScaled(nullptr, "a.png", 8);
    EXPECT_EQ(gfx.KillAllSurfaces(), 1);
    EXPECT_EQ(gfx.GetSurfaceCount(), 0);
    EXPECT_EQ(gfx.ClosePack(), 1);
    EXPECT_EQ(gfx.ReleaseAll(), 1);
    // Succeeds again but writes nothing, as the log below holds a single release line.
    EXPECT_EQ(gfx.ReleaseAll(), 1);  // nothing left to release
    EXPECT_EQ(LogText(), "3 surface(s) killed.\n0 object(s) released.\n");
    EXPECT_EQ(gfx.ClearBackBuffer(0), 0);
}

TEST_F(GraphicsEngineTest, OnlyTheGamesDisplayModeStarts) {
    HeadlessPresenter other;
    // Shares the fixture's log, so that the refusal can be read through LogText.
    GraphicsEngine second(log, other);
    EXPECT_EQ(second.Init(1, 800, 600, 16), 0);
    EXPECT_EQ(LogText(), "SetDisplayMode failed.\n");
}

// The arguments are left, top, right, bottom, then the point. Unlike in the blit rectangles, right
// and bottom belong to the area: 20 is inside and 21 is not.
TEST(GraphicsEngine, IsPointInRectIncludesEveryEdge) {
    EXPECT_TRUE(GraphicsEngine::IsPointInRect(10, 10, 20, 20, 20, 20));
    EXPECT_TRUE(GraphicsEngine::IsPointInRect(10, 10, 20, 20, 10, 10));
    EXPECT_FALSE(GraphicsEngine::IsPointInRect(10, 10, 20, 20, 21, 15));
    EXPECT_FALSE(GraphicsEngine::IsPointInRect(10, 10, 20, 20, 15, 9));
}

TEST_F(GraphicsEngineTest, ABackBufferDumpReadsBackAsTheSamePixels) {
    gfx.BlitToBack(gfx.LoadSurface(nullptr, "a.png"), nullptr, nullptr, 0);
    ASSERT_TRUE(WriteBackBufferPng(temp / "frame.png", gfx));
    Bitmap frame;
    std::string why;
    ASSERT_TRUE(DecodePictureFile(temp / "frame.png", frame, why)) << why;
    ASSERT_EQ(frame.GetWidth(), kScreenWidth);
    // The steps only sample the frame, which is enough here: the 4 x 4 picture fills the screen in
    // blocks of 160 x 120.
    for (int y = 0; y < kScreenHeight; y += 7)
        for (int x = 0; x < kScreenWidth; x += 5) {
            const uint32_t p = frame.PixelAt(x, y);
            // The file holds 8 bits per channel, so widening the 16-bit pixels and cutting them
            // back must lose nothing.
            ASSERT_EQ(RgbToPixel(static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                 static_cast<uint8_t>(p)),
                      gfx.BackPixel(x, y));
        }
}

}  // namespace
}  // namespace tavrel
