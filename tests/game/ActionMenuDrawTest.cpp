/*
 * Checks the action menu's drawing by counting pixels of exact colours in the back buffer. The
 * fixture supplies a plain blue background, so text shows up as white, grey or yellow pixels in
 * bands 17 pixels high. One test covers the colour of each entry state, the other how wide entries
 * break into lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "ActorWorld.h"
#include "actors/ActionMenu.h"

namespace tavrel {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF646464u;
constexpr uint32_t kYellow = 0xFFFFFF00u;

class ActionMenuDraw : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        AddPicture("actmenu.png", 254, 100, test::kBlue);
        OpenPacks();
        // The picture has to be added before the packs are opened and can be loaded only
        // afterwards.
        background = gfx.LoadSurface(nullptr, "actmenu.png");
        ASSERT_NE(background, -1);
    }
    int Width(const std::string& text) {
        Size size;
        gfx.GetTextExtent(&size, text);
        return size.cx;
    }
    // Text pixels of a colour in the 17-pixel band of line n (0 = y 210).
    int Line(int n, uint32_t colour) {
        return CountPixels(193, 210 + 17 * n, 447, 227 + 17 * n, colour);
    }

    SurfID background = -1;
};

TEST_F(ActionMenuDraw, EntriesShowTheirStatesLineByLine) {
    ActionMenu menu;
    EXPECT_EQ(menu.Draw(gfx), 0);  // no background
    menu.SetBackground(background);
    menu.AddItem("Look", MenuItemState::Disabled);
    menu.AddItem("Use", MenuItemState::Enabled);
    menu.AddItem("Take", MenuItemState::Enabled);
    // The first entry is disabled, so the selection lands on "Use", which is then expected in
    // yellow.
    menu.ResetSelection();
    gfx.SetTextColor(0x123456);
    ASSERT_EQ(menu.Draw(gfx), 1);
    // Drawing in three colours must leave the caller's text colour as it was.
    EXPECT_EQ(gfx.GetTextColor(), 0x123456u);
    EXPECT_GT(Line(0, kGrey), 0);
    EXPECT_GT(Line(1, kYellow), 0);
    EXPECT_GT(Line(2, kWhite), 0);
    EXPECT_EQ(Line(0, kWhite) + Line(0, kYellow), 0);
    // The background covers 254 x 100 = 25400 pixels, so more than 20000 stay blue beside the
    // text.
    EXPECT_EQ(CountPixels(193, 190, 447, 290, test::kBlue) > 20000, true);
}

TEST_F(ActionMenuDraw, WideEntriesBreakAtTheirLastFittingSpace) {
    std::string wide = "Open";
    // Stops at the first word past 180 pixels, so one break is enough. The length cap ends the
    // loop if the width never grows, and the assertion then reports it.
    while (Width(wide) <= 180 && wide.size() < 400)
        wide += " the";
    ASSERT_GT(Width(wide), 180);
    std::string solid = "W";
    while (Width(solid) <= 180 && solid.size() < 400)
        solid += "W";
    ASSERT_GT(Width(solid), 180);

    struct {
        std::string text;
        int lines;
    } cases[] = {
        {"Short", 1}, {wide, 2}, {solid, 1},  // no blank to break at: one line, nothing lost
    };
    for (const auto& c : cases) {
        // Otherwise text left from the previous case would be counted again.
        gfx.ClearBackBuffer(0);
        ActionMenu menu;
        menu.SetBackground(background);
        menu.AddItem(c.text, MenuItemState::Enabled);
        menu.AddItem("Look", MenuItemState::Disabled);
        ASSERT_EQ(menu.Draw(gfx), 1);
        EXPECT_GT(Line(0, kWhite), 0) << c.text;
        // Tested both ways: a second white line must be there for the breaking entry and must be
        // missing for the others.
        EXPECT_EQ(Line(1, kWhite) > 0, c.lines == 2) << c.text;
        // The next entry follows the last line.
        EXPECT_GT(Line(c.lines, kGrey), 0) << c.text;
        EXPECT_EQ(Line(c.lines - 1, kGrey), 0) << c.text;
    }
}

}  // namespace
}  // namespace tavrel
