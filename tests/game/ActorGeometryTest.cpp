/*
 * Pins down the actor's geometry at its borders: overlap and side tests against another rectangle,
 * the loudness law for a listener's distance, and the flip of direction. The tests set rectangles
 * and positions straight on a plain actor, with no record, engine or timer. Edges count as inside,
 * so most tables pair a value on a border with one a pixel beyond it.
 */
#include <gtest/gtest.h>

#include "TestActors.h"

namespace tavrel {
namespace {

using test::PlainActor;

struct RectCase {
    const char* what;
    int l, t, r, b;
    int intersects;
    RectSide touch;
    RectSide outside;
};

// The actor is (10, 10)-(20, 20); every edge belongs to its rectangle.
TEST(ActorGeometry, RectangleTestsAtTheirBorders) {
    PlainActor a;
    a.SetRect(10, 10, 20, 20);
    // The outside column fits a count of the actor's corners that lie in the other rectangle. With
    // none inside it is All, even when the two overlap, as in the plus-sign rows; with all four
    // inside it is None. For "standing on it" the two bottom corners are inside, so Top is left
    // outside. Touch is None for a plus sign although Intersects gives 1, so neither answer can
    // replace the other.
    const RectCase cases[] = {
        {"touching the right edge", 20, 12, 30, 18, 1, RectSide::Right, RectSide::All},
        {"one pixel right of it", 21, 12, 30, 18, 0, RectSide::None, RectSide::All},
        {"corner exactly on the corner", 20, 20, 25, 25, 1, RectSide::BottomRight,
         RectSide::TopLeft},
        {"plus-sign crossing, tall", 12, 5, 18, 25, 1, RectSide::None, RectSide::All},
        {"plus-sign crossing, wide", 5, 12, 25, 18, 1, RectSide::None, RectSide::All},
        {"covering all of it", 0, 0, 30, 30, 1, RectSide::Top, RectSide::None},
        {"standing on it: its bottom corners", 5, 18, 25, 40, 1, RectSide::Bottom, RectSide::Top},
        {"only its bottom-right corner", 18, 18, 40, 40, 1, RectSide::BottomRight,
         RectSide::TopLeft},
        {"covering its top", 5, 0, 25, 12, 1, RectSide::Top, RectSide::Bottom},
        {"covering its right", 18, 0, 30, 30, 1, RectSide::Right, RectSide::Left},
        {"covering its left", 0, 0, 12, 30, 1, RectSide::Left, RectSide::Right},
        {"reaching into its top", 12, 8, 18, 14, 1, RectSide::Top, RectSide::All},
        {"far away", 100, 100, 110, 110, 0, RectSide::None, RectSide::All},
    };
    for (const RectCase& c : cases) {
        EXPECT_EQ(a.Intersects(c.l, c.t, c.r, c.b), c.intersects) << c.what;
        EXPECT_EQ(a.GetTouchSide(c.l, c.t, c.r, c.b), c.touch) << c.what;
        EXPECT_EQ(a.GetOutsideSide(c.l, c.t, c.r, c.b), c.outside) << c.what;
    }
}

TEST(ActorGeometry, OutsideSideOfTheLevelBounds) {
    PlainActor a;
    struct {
        Rect actor;
        RectSide side;
    } cases[] = {
        {{10, 10, 20, 20}, RectSide::None},           // wholly inside
        {{200, 200, 210, 210}, RectSide::All},        // wholly outside
        {{95, 95, 105, 105}, RectSide::BottomRight},  // only its top-left corner inside
        {{95, -5, 105, 5}, RectSide::TopRight},
        {{-5, 95, 5, 105}, RectSide::BottomLeft},
        {{95, 50, 105, 60}, RectSide::Right},
        {{-5, 50, 5, 60}, RectSide::Left},
        {{50, -5, 60, 5}, RectSide::Top},
        {{50, 95, 60, 105}, RectSide::Bottom},
    };
    for (const auto& c : cases) {
        a.SetRect(c.actor.left, c.actor.top, c.actor.right, c.actor.bottom);
        EXPECT_EQ(a.GetOutsideSide(0, 0, 100, 100), c.side) << c.actor.left << "," << c.actor.top;
    }
}

TEST(ActorGeometry, OutsideSideNamesTheUncoveredEdge) {
    PlainActor a;
    a.SetRect(0, 0, 10, 10);
    EXPECT_EQ(a.GetOutsideSide(0, 0, 10, 9), RectSide::Bottom);
    EXPECT_EQ(a.GetOutsideSide(0, 0, 10, 10), RectSide::None);
    a.SetRect(5, 5, 10, 10);
    EXPECT_EQ(a.GetOutsideSide(0, 0, 9, 20), RectSide::Right);
    // The bottom edges are both 10 and count as inside, so only the right side, 10 against 9, is
    // left uncovered.
    EXPECT_EQ(a.GetOutsideSide(-5, -5, 9, 10), RectSide::Right);
}

TEST(ActorGeometry, VolumeLawAtItsBorders) {
    PlainActor a;
    a.SetRect(0, 0, 11, 11);  // centre (5, 5)
    struct {
        int distance;
        int volume;
    } cases[] = {{0, 0},        {60, 0},       {61, -100},    {230, -5000},
                 {399, -10000}, {400, -10000}, {401, -10000}, {5000, -10000}};
    // The figures fit whole percents of loudness left between 60 and 400 pixels, rounded down,
    // each lost percent costing 100. At 61, 99.7 becomes 99 and gives -100; at 230 exactly 50 are
    // left, so -5000; at 399, 0.3 becomes 0, so -10000 is reached one pixel early.
    for (const auto& c : cases) {
        a.SetListenerPos(5 + c.distance, 5);
        EXPECT_EQ(a.GetListenerDistance(), c.distance);
        EXPECT_EQ(a.GetListenerVolume(), c.volume) << c.distance;
    }
    a.SetListenerPos(5 + 3, 5 + 4);  // a 3-4-5 triangle
    EXPECT_EQ(a.GetListenerDistance(), 5);
    a.SetListenerPos(5 + 1, 5 + 1);  // 1.41 truncated
    EXPECT_EQ(a.GetListenerDistance(), 1);
}

TEST(ActorGeometry, ToggleDirectionNeedsAnAxis) {
    PlainActor a;
    a.SetDirection(1);
    a.ToggleDirection();
    EXPECT_EQ(a.GetDirection(), 1);
    a.SetMotionAxis(2);
    a.ToggleDirection();
    EXPECT_EQ(a.GetDirection(), 0);
    // A direction other than 0 or 1 is not kept or negated: toggling brings it to 1, back into the
    // normal pair.
    a.SetDirection(5);
    a.ToggleDirection();
    EXPECT_EQ(a.GetDirection(), 1);
}

}  // namespace
}  // namespace tavrel
