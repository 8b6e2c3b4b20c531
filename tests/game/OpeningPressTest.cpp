// The press that opens a screen never closes it: a screen answers only to a
// press that starts after it opened, however long the opening one is held.
#include <gtest/gtest.h>

#include <functional>

#include "OperateRoom.h"
#include "engine/screens/Screens.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

TEST(OpeningPress, AClickHeldOnTheCreditsEntryOpensThemUntilANewPress) {
    for (double held : {0.05, 0.2, 1.0}) {
        SCOPED_TRACE(held);
        GameDriver game;
        ASSERT_TRUE(StartAtMainMenu(game));
        game.MoveMouseTo(kCredits[0], kCredits[1]);
        game.Step();
        game.HoldButton(0);
        game.StepSeconds(held);
        EXPECT_EQ(game.State(), gs::kCredits);
        game.ReleaseButton(0);
        game.Step(5);
        EXPECT_EQ(game.State(), gs::kCredits);
        game.ClickAt(100, 100);
        EXPECT_EQ(game.State(), gs::kMainMenu);
    }
}

// A room of its own for each case of the table.
struct Room : OperateTest {
    void TestBody() override {}
    using OperateTest::Carry;
    using OperateTest::ClickCell;
    using OperateTest::Enter;
    using OperateTest::game;
    using OperateTest::OpenInventory;
    using OperateTest::PlaceItem;
};

// Each screen is opened by a press (or entered with a key held) that is then
// held where a new press would close or act on it (the credits above are the
// first of them); the screen stays until it is let go and pressed again.
TEST(OpeningPress, AHeldOpeningPressNeverClosesTheScreen) {
    struct Case {
        const char* name;
        std::function<void(Room&)> open;  // leaves the press held
        int key;                          // -1: the left mouse button
        int opened;
        int afterNewPress;
    };
    const Case cases[] = {
        {"the main menu, back from the credits over the controls entry",
         [](Room& t) {
             ASSERT_TRUE(StartAtMainMenu(t.game));
             t.game.ClickAt(kCredits[0], kCredits[1]);
             t.game.MoveMouseTo(kControls[0], kControls[1]);
             t.game.HoldButton(0);
             t.game.Step();
         },
         -1, gs::kMainMenu, gs::kControls},
        {"the close-up, opened over its own picture",
         [](Room& t) {
             const int fruits = t.PlaceItem("Fruits", "item_fruits.png", "", 0, "item_closeup.jpg");
             t.Enter();
             t.Carry(fruits);
             t.OpenInventory();
             t.ClickCell(0);
             t.game.MoveMouseTo(kViewButton[0], kViewButton[1]);
             t.game.HoldButton(0);
             t.game.Step();
         },
         -1, gs::kCloseUp, gs::kInventory},
        {"the restart question, Return held through the game over",
         [](Room& t) {
             ASSERT_TRUE(StartAtMainMenu(t.game));
             ASSERT_TRUE(t.game.Engine().GetScreens().end.InitGameOver());
             t.game.HoldKey(DIK_RETURN);
             ASSERT_TRUE(t.game.StepUntil([&] { return t.game.State() == gs::kRestartMenu; }, 120));
         },
         DIK_RETURN, gs::kRestartMenu, gs::kLoadLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Room t;
        c.open(t);
        ASSERT_EQ(t.game.State(), c.opened);
        t.game.StepSeconds(0.2);
        EXPECT_EQ(t.game.State(), c.opened) << "held";
        c.key < 0 ? t.game.ReleaseButton(0) : t.game.ReleaseKey(c.key);
        t.game.Step(3);
        EXPECT_EQ(t.game.State(), c.opened) << "let go";
        c.key < 0 ? t.game.HoldButton(0) : t.game.HoldKey(c.key);
        t.game.Step();
        EXPECT_EQ(t.game.State(), c.afterNewPress) << "a new press";
    }
}

}  // namespace
}  // namespace tavrel
