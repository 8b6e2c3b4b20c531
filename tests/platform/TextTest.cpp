/*
 * Checks text drawing by its ink: a test clears the target to a known colour, draws, and then
 * looks for pixels that differ from it. Glyph shapes are not compared, so the checks rest on
 * counts, bounds and colour.
 */
#include <gtest/gtest.h>

#include <string>

#include "GraphicsTestFixture.h"
#include "platform/Cp1252.h"

namespace tavrel {
namespace {

using TextTest = GraphicsTest;

struct Inked {
    int count = 0;
    // Starts inside out, so the first inked pixel sets all four sides; with no ink it stays
    // inverted.
    Rect box{kScreenWidth, kScreenHeight, 0, 0};
    bool oneColour = true;
};

Inked Ink(const GraphicsEngine& gfx, uint16_t background, uint16_t ink) {
    Inked out;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            const uint16_t p = gfx.BackPixel(x, y);
            if (p == background)
                continue;
            ++out.count;
            out.oneColour &= p == ink;
            // Right and bottom are exclusive: a single pixel at (100, 200) gives the box 100, 200,
            // 101, 201.
            out.box = {std::min(out.box.left, x), std::min(out.box.top, y),
                       std::max(out.box.right, x + 1), std::max(out.box.bottom, y + 1)};
        }
    return out;
}

TEST_F(TextTest, TextIsDrawnInExactlyTheTextColourInsideItsExtent) {
    constexpr uint16_t kBack = 0x0841;
    gfx.ClearBackBuffer(kBack);
    EXPECT_EQ(gfx.GetTextColor(), 0u);
    gfx.SetTextColor(Rgb(0xFF, 0xC0, 0x10));
    // Surface id -1 means the back buffer, which Ink reads.
    EXPECT_EQ(gfx.DrawText("Tavrel's Quest", 100, 200, -1), 1);
    Size extent;
    EXPECT_EQ(gfx.GetTextExtent(&extent, "Tavrel's Quest"), &extent);
    EXPECT_EQ(extent.cy, 16);
    const Inked ink = Ink(gfx, kBack, ColorToPixel(Rgb(0xFF, 0xC0, 0x10)));
    EXPECT_GT(ink.count, 50);
    EXPECT_TRUE(ink.oneColour);  // no anti-aliasing
    EXPECT_GE(ink.box.left, 100);
    EXPECT_GE(ink.box.top, 200);
    EXPECT_LE(ink.box.right, 100 + extent.cx);
    EXPECT_LE(ink.box.bottom, 200 + 16);
    // Guards against an extent far wider than the glyphs really drawn.
    EXPECT_GT(ink.box.Width(), extent.cx * 3 / 4);

    Size longer;
    gfx.GetTextExtent(&longer, "Tavrel's Quest, again");
    EXPECT_GT(longer.cx, extent.cx);
    Size none;
    gfx.GetTextExtent(&none, "");
    EXPECT_EQ(none.cx, 0);
}

TEST_F(TextTest, WindowsCharactersAreConverted) {
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9 \x80 \x93x\x94"),
              "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
    gfx.SetTextColor(kWhite);
    gfx.ClearBackBuffer(0);
    gfx.DrawText("\x80", 10, 10, -1);  // the euro sign exists only through the conversion
    EXPECT_GT(Ink(gfx, 0, 0xFFFF).count, 10);
}

TEST_F(TextTest, TextGoesIntoPicturesAndIsClipped) {
    // An all-black panel, so each white pixel counted below must come from the text.
    AddPng("panel.png", Image(40, 20, 0xFF000000));
    OpenPack();
    const SurfID panel = gfx.LoadSurface(nullptr, "panel.png");
    gfx.SetTextColor(kWhite);
    // The text starts left of the panel and runs past its right side, so both ends are cut while
    // the middle must still show.
    EXPECT_EQ(gfx.DrawText("Wide text that cannot fit", -5, 8, panel), 1);
    int inked = 0;
    for (const uint16_t p : gfx.FindSurface(panel)->Pixels())
        inked += p == 0xFFFF;
    EXPECT_GT(inked, 10);
    // An id with no surface behind it returns 0, while text wholly off the target, or empty, still
    // returns 1.
    EXPECT_EQ(gfx.DrawText("x", 0, 0, 77), 0);
    gfx.ClearBackBuffer(0);
    EXPECT_EQ(gfx.DrawText("Edge", 630, 470, -1), 1);
    EXPECT_EQ(gfx.DrawText("Edge", -1000, -1000, -1), 1);
    EXPECT_EQ(gfx.DrawText("", 10, 10, -1), 1);
}

}  // namespace
}  // namespace tavrel
