// Pictures drawn at a size other than their own come from copies stretched
// once; what reaches the back buffer is what a stretched draw gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicsTestFixture.h"
#include "PlainBlit.h"

namespace tavrel {
namespace {

constexpr uint16_t kBackdrop = 0x1234;

// A sheet of 4 x 2 frames of 16 x 16, the top-left pixel magenta and keyed
// runs through it; `tint` tells two such pictures apart.
Image Sheet(uint32_t tint) {
    Image image(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool hole = (x + 3 * y) % 11 < 4;
            image.At(x, y) = hole ? 0xFFFF00FFu
                                  : 0xFF000000u | (tint + static_cast<uint32_t>(x * 4)) << 16 |
                                        static_cast<uint32_t>(y * 8) << 8 | 0x40;
        }
    return image;
}

class ScaledDrawTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        AddPng("sheet.png", Sheet(0x10));
        AddPng("other.png", Sheet(0x80));
        OpenPack();
    }
    // The back buffer after drawing `id` once on the backdrop, against the
    // plain rule on the picture as it is.
    void ExpectDrawnAsStretched(SurfID id, const Rect& source, const Rect& destination,
                                const std::string& label) {
        const Surface& s = *gfx.FindSurface(id);
        std::vector<uint16_t> want(static_cast<size_t>(kScreenWidth) * kScreenHeight, kBackdrop);
        testing::PlainBlit({s.Pixels().data(), s.GetWidth(), s.GetHeight(), s.GetWidth()}, source,
                           {want.data(), kScreenWidth, kScreenHeight, kScreenWidth}, destination,
                           true, s.GetKeyPixel());
        ASSERT_EQ(gfx.ClearBackBuffer(kBackdrop), 1);
        ASSERT_EQ(gfx.BlitToBack(id, &source, &destination, 1), 1);
        const auto back = gfx.BackBuffer();
        ASSERT_TRUE(std::equal(back.begin(), back.end(), want.begin())) << label;
    }
};

TEST_F(ScaledDrawTest, EveryDrawAtASizeGivesTheStretchedPixels) {
    const SurfID id = gfx.LoadSurface(nullptr, "sheet.png");
    ASSERT_EQ(gfx.UseColorKey(id, kTopLeftColor), 1);
    const struct {
        const char* label;
        Rect source, destination;
    } cases[] = {
        {"whole, grown", {0, 0, 64, 32}, {10, 20, 138, 84}},
        {"whole, shorter as a room under the bar", {0, 0, 64, 32}, {0, 38, 64, 67}},
        {"frame 6 of the sheet", {32, 16, 48, 32}, {300, 200, 330, 245}},
        {"frame 1 at the same size", {16, 0, 32, 16}, {5, 5, 35, 50}},
        {"off the grid", {5, 3, 21, 19}, {100, 100, 123, 111}},
        {"wider than the picture", {0, 0, 90, 32}, {200, 10, 245, 42}},
        {"from left of the picture", {-10, -5, 20, 25}, {400, 300, 460, 330}},
        {"clipped by the screen", {0, 0, 64, 32}, {600, 460, 700, 510}},
        {"partly above and left", {0, 0, 64, 32}, {-50, -20, 30, 40}},
        {"shrunk", {0, 0, 64, 32}, {50, 400, 79, 413}},
    };
    for (const auto& c : cases)
        for (int time = 1; time <= 3; ++time)
            ExpectDrawnAsStretched(id, c.source, c.destination,
                                   std::string(c.label) + ", draw " + std::to_string(time));
}

TEST_F(ScaledDrawTest, ACopyFollowsItsPictureAndGoesWithItsRecord) {
    SurfID id = gfx.LoadSurface(nullptr, "sheet.png");
    ASSERT_EQ(gfx.UseColorKey(id, kTopLeftColor), 1);
    const Rect whole{0, 0, 64, 32}, grown{20, 20, 148, 84};
    ExpectDrawnAsStretched(id, whole, grown, "first");
    ExpectDrawnAsStretched(id, whole, grown, "from the copy");
    // Drawn on, the picture is stretched anew.
    gfx.SetTextColor(kWhite);
    ASSERT_EQ(gfx.DrawText("Hi", 2, 2, id), 1);
    ExpectDrawnAsStretched(id, whole, grown, "after text");
    // Freed, its id given again to another picture: nothing of the first is drawn.
    ASSERT_EQ(gfx.FreeSurface(id), 1);
    const SurfID again = gfx.LoadSurface(nullptr, "other.png");
    ASSERT_EQ(again, 0);
    ASSERT_EQ(gfx.UseColorKey(again, kTopLeftColor), 1);
    ExpectDrawnAsStretched(again, whole, grown, "another picture, first");
    ExpectDrawnAsStretched(again, whole, grown, "another picture, from its copy");
}

}  // namespace
}  // namespace tavrel
