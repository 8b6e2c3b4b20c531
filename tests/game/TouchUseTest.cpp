// Touching the objects the hero operates: usable objects become the one the
// action key opens, solid ones stop him, touch switches fire on and off, and
// puzzle objects are handed the pieces he carries.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "OperateRoom.h"
#include "actors/ActorType.h"
#include "actors/AssembleWindow.h"
#include "objects/switches/SavePoint.h"
#include "objects/switches/Trigger.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// The hero starts at x 40 on the floor: (40, 369)-(57, 399).
constexpr Rect kAhead{100, kFloorTop - 40, 140, kFloorTop};
// Up out of his way.
constexpr Rect kHigh{450, 100, 530, 140};

// Most tests place their objects, call Enter and then step the game. The touch pass sets the
// engine's current actor, which Current() reads back and which is null when nothing usable is
// touched.
class TouchUseTest : public OperateTest {
  protected:
    // Walks in `key`'s direction until `done` holds.
    bool WalkUntil(int key, const std::function<bool()>& done, int maxFrames = 300) {
        // The key is released whether or not `done` came true, so no later step inherits it. A
        // caller whose condition is never true walks for `maxFrames` frames.
        game.HoldKey(key);
        const bool held = game.StepUntil(done, maxFrames);
        game.ReleaseKey(key);
        return held;
    }
    void StandStill() {
        // The result is dropped: after 30 frames the test goes on even if he is still moving, and
        // its own checks have to notice.
        game.StepUntil([&] { return Hero()->GetState() == PlayerState::Idle; }, 30);
    }
    Actor* Current() { return Engine().GetCurrentActor(); }
};

TEST(TouchUseSample, WalkingOntoTheSavePointOffersItAndItsMenuOpensTheSaveScreen) {
    GameDriver game;
    ASSERT_TRUE(StartAtMainMenu(game));
    game.ClickAt(kNewGame[0], kNewGame[1]);
    ASSERT_EQ(game.State(), gs::kPlaying) << game.LogText();
    GameEngine& e = game.Engine();
    // The walk waits until the level entry is over and he stands idle, so that it starts from a
    // settled hero.
    ASSERT_TRUE(game.StepUntil(
        [&] { return !e.IsEnteringLevel() && e.GetPlayer()->GetState() == PlayerState::Idle; },
        300));
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil(
        [&] {
            return e.GetCurrentActor() && e.GetCurrentActor()->GetType() == ActorType::SavePoint;
        },
        600));
    game.ReleaseKey(DIK_RIGHT);
    game.StepUntil([&] { return e.GetPlayer()->GetState() == PlayerState::Idle; }, 30);
    // Standing still must not let go of the save point, because the action key opens the menu of
    // the current object.
    ASSERT_NE(e.GetCurrentActor(), nullptr);
    EXPECT_EQ(e.GetCurrentActor()->GetType(), ActorType::SavePoint);
    game.TapKey(kActionKey);
    game.Step();
    ASSERT_EQ(e.GetPlayer()->GetState(), PlayerState::ActionMenu);
    game.TapKey(DIK_RETURN);
    EXPECT_EQ(game.State(), gs::kSaveScreen) << game.LogText();
}

struct OfferCase {
    bool firstMenu, secondMenu;
    int current;  // -1: none
};

class OfferTest : public TouchUseTest, public ::testing::WithParamInterface<OfferCase> {};

// He spans 40 to 57 and the boxes 30 to 50 and 45 to 70, so he touches both at once. With two
// menus the later box wins; a later box without a menu leaves the first one current.
TEST_P(OfferTest, OfTwoTouchedObjectsTheLaterWithAMenuIsCurrentAndTheActionKeyOpensIt) {
    const OfferCase& c = GetParam();
    ActionMenu* menus[2] = {nullptr, nullptr};
    const bool has[2] = {c.firstMenu, c.secondMenu};
    const Rect rects[2] = {{30, 360, 50, kFloorTop}, {45, 360, 70, kFloorTop}};
    for (int i : {0, 1}) {
        auto box = std::make_unique<ActionActor>();
        if (has[i]) {
            // The ID and the menu are set together, because an ID of 1 with no menu behind it ends
            // the game.
            box->SetMenuID(1);
            menus[i] = Menu({"Look at it"});
        }
        Place(std::move(box), "usable_box.png", rects[i], menus[i]);
    }
    Enter();
    game.Step();
    ASSERT_FALSE(game.Quit()) << game.LogText();
    if (c.current == -1) {
        EXPECT_EQ(Current(), nullptr);
        return;
    }
    EXPECT_EQ(Current(), At(c.current));
    EXPECT_EQ(Engine().GetCurrentMenu(), menus[c.current]);
    game.TapKey(kActionKey);
    game.Step();
    EXPECT_EQ(Hero()->GetState(), PlayerState::ActionMenu);
}

INSTANTIATE_TEST_SUITE_P(Menus, OfferTest,
                         ::testing::Values(OfferCase{true, true, 1}, OfferCase{true, false, 0},
                                           OfferCase{false, false, -1}));

TEST_F(TouchUseTest, AnObjectWhoseMenuIsMissingEndsTheGame) {
    auto box = std::make_unique<ActionActor>();
    box->SetMenuID(1);
    Place(std::move(box), "usable_box.png", {30, 360, 50, kFloorTop});
    Enter();
    game.Step();
    EXPECT_TRUE(game.Quit());
    EXPECT_NE(game.LogText().find(">Requesting exit: Menu not found"), std::string::npos);
}

// `current` tells whether the object is offered once he stands against it. The last two fields
// default to a switched-on object that he comes right up to.
struct SolidCase {
    const char* what;
    int level;
    bool fromLeft;  // he walks right into it
    bool menu;
    bool current;
    int switchState = 1;
    int gap = 0;  // 1: stopped a pixel short of it, as a blocked hero is
};

// GoogleTest finds this function by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.what;
}

class SolidTest : public TouchUseTest, public ::testing::WithParamInterface<SolidCase> {};

TEST_P(SolidTest, ASolidObjectStopsHimBesideItAndIsOfferedFromTheSidesItsLevelAllows) {
    const SolidCase& c = GetParam();
    auto toggle = std::make_unique<ToggleActor>();  // solid: its switch state starts at 1
    toggle->SetSwitchState(c.switchState);
    ActionMenu* menu = nullptr;
    if (c.menu) {
        toggle->SetMenuID(1);
        menu = Menu({"Pull it"});
    }
    const int object = Place(std::move(toggle), "holder_box.png", kAhead, menu);
    Enter(c.level);
    // The expected result depends on the switch state, so entering the level must not have changed
    // it.
    ASSERT_EQ(At<ToggleActor>(object)->GetSwitchState(), c.switchState);
    if (!c.fromLeft) {
        // For an approach from the right he is moved beyond the object. Rectangle and float
        // position are set together so that they agree before he takes his next step.
        Hero()->SetRect(200, kFloorTop - 31, 217, kFloorTop - 1);
        Hero()->SetPosition(200.0f, kFloorTop - 31);
    }
    const int key = c.fromLeft ? DIK_RIGHT : DIK_LEFT;
    // With no gap his edge equals the object's: right 100 when he comes from the left, left 140
    // when he comes from the right. The switched-off case has a gap of 1 and expects right 99.
    auto against = [&] {
        const Rect h = Hero()->GetRect();
        return c.fromLeft ? h.right == kAhead.left - c.gap : h.left == kAhead.right + c.gap;
    };
    ASSERT_TRUE(WalkUntil(key, against));
    // Walking on into it, then standing still, keeps him where he is.
    WalkUntil(
        key, [] { return false; }, 20);
    StandStill();
    ASSERT_FALSE(game.Quit()) << game.LogText();
    EXPECT_TRUE(against()) << Hero()->GetRect().left;
    // The comparison covers refusals too: a level-13 object met from the right stops him but does
    // not become current.
    EXPECT_EQ(Current() == At(object), c.current);
    // Walking away lets go of it.
    WalkUntil(
        c.fromLeft ? DIK_LEFT : DIK_RIGHT, [] { return false; }, 3);
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(against());
}

// Level 1 offers the object from either side, level 13 from the left and level 19 from the right.
// The last argument makes `what` part of the test's name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Sides, SolidTest,
                         ::testing::Values(SolidCase{"FromTheLeft", 1, true, true, true},
                                           SolidCase{"FromTheRight", 1, false, true, true},
                                           SolidCase{"WithoutAMenu", 1, true, false, false},
                                           SolidCase{"Level13FromTheLeft", 13, true, true, true},
                                           SolidCase{"Level13FromTheRight", 13, false, true, false},
                                           SolidCase{"Level19FromTheLeft", 19, true, true, false},
                                           SolidCase{"Level19FromTheRight", 19, false, true, true},
                                           // Its level blocks him even when it is switched off.
                                           SolidCase{"Level13SwitchedOff", 13, true, true, false, 0,
                                                     1}),
                         [](const auto& info) { return std::string(info.param.what); });

// Both flip counts are totals from the start of the walk: 1 and then 2 means one change on
// stepping on and one more after leaving.
struct SwitchCase {
    const char* what;
    int level;
    bool menu;
    int flipsOn;     // the target's changes while he stands on it
    int flipsAfter;  // after he has left it
    int onAfter;     // the switch after he has left it
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.what;
}

class SwitchTest : public TouchUseTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, ATouchSwitchFiresOnceWhenSteppedOnAndAgainWhenLeft) {
    const SwitchCase& c = GetParam();
    // The target lies above his path, so he does not touch it himself.
    const int lid = Place(std::make_unique<ToggleActor>(), "holder_box.png", kHigh);
    auto trigger = std::make_unique<Trigger>();
    // A one-shot switch would stay on after firing, and the switching back could not be seen.
    trigger->SetOneShot(0);
    // Target numbers count from one, while Place returns an index that counts from zero.
    trigger->AddTarget(1, lid + 1);
    ActionMenu* menu = nullptr;
    if (c.menu) {
        trigger->SetMenuID(1);
        menu = Menu({"Press it"});
    }
    constexpr Rect kPlate{100, kFloorTop - 10, 140, kFloorTop};
    const int sw = Place(std::move(trigger), "usable_box.png", kPlate, menu);
    Enter(c.level);
    int changes = 0;
    int last = At<ToggleActor>(lid)->GetSwitchState();
    // The state is compared with the one seen at the previous call, so this has to run after each
    // frame of the walk: two changes between calls would cancel out.
    auto count = [&] {
        const int now = At<ToggleActor>(lid)->GetSwitchState();
        changes += now != last;
        last = now;
    };
    game.HoldKey(DIK_RIGHT);
    int onFrames = 0;
    // He walks until his left edge is beyond 150, ten pixels past the plate's right edge at 140.
    // The 300 frames are the limit if something holds him up.
    for (int frame = 0; frame < 300 && Hero()->GetRect().left <= kPlate.right + 10; ++frame) {
        game.Step();
        count();
        if (Hero()->Intersects(kPlate.left, kPlate.top, kPlate.right, kPlate.bottom)) {
            ++onFrames;
            // The count must be right from the first frame of contact and stay so, which shows
            // that the switch does not fire again while he is on it.
            EXPECT_EQ(changes, c.flipsOn) << frame;
            if (c.menu) {
                // A switch with a menu is offered like other usable objects instead of being fired
                // by the touch.
                EXPECT_EQ(Current(), At(sw));
            }
        }
    }
    game.ReleaseKey(DIK_RIGHT);
    game.Step(3);
    count();
    ASSERT_FALSE(game.Quit()) << game.LogText();
    // Without this, a walk that missed the plate would skip the checks inside the loop unnoticed.
    EXPECT_GT(onFrames, 5);
    EXPECT_EQ(changes, c.flipsAfter);
    EXPECT_EQ(At<Trigger>(sw)->IsOn(), c.onAfter);
}

INSTANTIATE_TEST_SUITE_P(Switches, SwitchTest,
                         // Stepping off switches it back; only some levels' switches pass that on.
                         ::testing::Values(SwitchCase{"Plain", 1, false, 1, 1, 0},
                                           SwitchCase{"Level25", 25, false, 1, 2, 1},
                                           SwitchCase{"WithAMenu", 1, true, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// A puzzle that keeps the pictures it is handed, or refuses them.
class PiecesWindow : public AssembleWindow {
  public:
    // Returning 1 accepts the piece, and 0 makes the touch end the game. Because pictures are
    // stored by index, a piece handed over twice still leaves one entry.
    int AddItemSurfID(int index, SurfID picture) override {
        if (refuse)
            return 0;
        pictures[index] = picture;
        return 1;
    }
    std::map<int, SurfID> pictures;
    bool refuse = false;
};

class TouchPuzzleTest : public TouchUseTest {
  protected:
    // A puzzle taking two balls, at the hero's feet, its "Open it" entry disabled.
    PiecesWindow& PlaceWindow(const Rect& r = {30, 360, 50, kFloorTop}, int level = 1) {
        // The tests call this after Enter, so the window goes straight into the running room's
        // actor list, and its level and part are set by hand.
        auto window = std::make_unique<PiecesWindow>();
        window->SetRect(r.left, r.top, r.right, r.bottom);
        // Accepted names are numbered from zero in the order added, and that number is the index
        // AddItemSurfID receives: 0 for "Ball 1", 1 for "Ball 2".
        window->AddItemCon("Ball 1");
        window->AddItemCon("Ball 2");
        window->SetMenuID(1);
        menu = Menu({"Open it", "Look at it"});
        menu->ChangeMenuItemState(0, MenuItemState::Disabled);
        window->SetMenu(menu);
        window->SetLevel(level);
        window->SetLevelPart(1);
        // The reference is taken before the list becomes the owner. Moving the pointer does not
        // move the window, so the reference holds as long as the list keeps it.
        PiecesWindow& w = *window;
        PlayRoom::Actors(Engine()).AddNode(std::move(window));
        return w;
    }
    // Entry 0 is "Open it". PlaceWindow must have run first, because `menu` is null until then.
    int OpenState() { return menu->GetItem(0)->GetState(); }
    ActionMenu* menu = nullptr;
};

TEST_F(TouchPuzzleTest, IsHandedTheCarriedPiecesByNameAndOpensOnlyWhenAllAreCarried) {
    const int ball1 = PlaceItem("BALL 1", "item_stone1.png");
    const int stone = PlaceItem("Stone", "item_stone1.png");
    const int ball2 = PlaceItem("Ball 2", "item_key.png");
    Enter();
    // The stone is carried first, so confusing inventory order with the puzzle's own index would
    // show: the ball has to arrive at 0, not 1. The stone matches no accepted name, and "BALL 1"
    // has to match "Ball 1" despite its case.
    Carry(stone);
    Carry(ball1);
    PiecesWindow& window = PlaceWindow();
    game.Step();
    ASSERT_FALSE(game.Quit()) << game.LogText();
    EXPECT_EQ(Current(), &window);
    EXPECT_EQ(Engine().GetCurrentMenu(), menu);
    EXPECT_EQ(window.pictures, (std::map<int, SurfID>{{0, At(ball1)->GetSurface()}}));
    EXPECT_NE(window.GetSelectSound(), -1);
    EXPECT_EQ(OpenState(), MenuItemState::Disabled);

    // A piece picked up meanwhile is handed over at the next touch.
    Carry(ball2);
    game.Step();
    EXPECT_EQ(window.pictures,
              (std::map<int, SurfID>{{0, At(ball1)->GetSurface()}, {1, At(ball2)->GetSurface()}}));
    EXPECT_EQ(OpenState(), MenuItemState::Enabled);
}

TEST_F(TouchPuzzleTest, ARefusedPieceEndsTheGame) {
    const int ball = PlaceItem("Ball 1", "item_stone1.png");
    Enter();
    Carry(ball);
    PlaceWindow().refuse = true;
    game.Step();
    EXPECT_TRUE(game.Quit());
    EXPECT_NE(game.LogText().find(">Requesting exit: AddItemSurfID failed"), std::string::npos);
}

TEST_F(TouchPuzzleTest, AMissingMenuEndsTheGame) {
    Enter();
    // The menu ID stays 1, so the window still claims a menu. The logged message has a small "m"
    // here, unlike the one for a plain usable object.
    PlaceWindow().SetMenu(nullptr);
    game.Step();
    EXPECT_TRUE(game.Quit());
    EXPECT_NE(game.LogText().find(">Requesting exit: menu not found"), std::string::npos);
}

struct DoorCase {
    const char* what;
    int level;
    const char* picture;
    int active;
    bool stops;
};

void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.what;
}

class PuzzleDoorTest : public TouchPuzzleTest, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(PuzzleDoorTest, LockedDoorsOfLevels3And25StopHimSolvedOrNot) {
    const DoorCase& c = GetParam();
    Enter(c.level);
    PiecesWindow& window = PlaceWindow(kAhead, c.level);
    window.SetBitmapName(c.picture);
    window.SetActive(c.active);
    WalkUntil(
        DIK_RIGHT, [&] { return Hero()->GetRect().left > kAhead.right; }, 150);
    ASSERT_FALSE(game.Quit()) << game.LogText();
    // The door spans 100 to 140. A stopped hero ends with his right edge at 100, while one who is
    // let through gets his left edge beyond 140, which also ends the walk early.
    if (c.stops)
        EXPECT_EQ(Hero()->GetRect().right, kAhead.left);
    else
        EXPECT_GT(Hero()->GetRect().left, kAhead.right);
}

// Level 3 stops him even with an inactive puzzle and no picture name. Level 25 goes by the picture
// name, and level 1 lets him past the same door picture.
INSTANTIATE_TEST_SUITE_P(Doors, PuzzleDoorTest,
                         ::testing::Values(DoorCase{"Level3Solved", 3, "", 0, true},
                                           DoorCase{"Level25Door", 25, "door_keyL.png", 1, true},
                                           DoorCase{"Level25OtherPuzzle", 25, "l25_safe.png", 1,
                                                    false},
                                           DoorCase{"Level1", 1, "door_keyL.png", 1, false}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace tavrel
