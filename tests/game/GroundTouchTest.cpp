// The hero against obstacles, crumbling and sinking floors, strips, springs,
// motor movers and push boxes in one touch pass: where each rule leaves him,
// what carries him, what is offered and where a pushed box goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "GameTestSupport.h"
#include "actors/ActionMenu.h"
#include "actors/Player.h"
#include "engine/play/TouchPass.h"
#include "objects/creatures/Bird.h"
#include "objects/platforms/MotorMover.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/Drawbridge.h"
#include "objects/terrain/InvisibleWall.h"
#include "objects/terrain/PushBox.h"
#include "objects/terrain/SinkingPlatform.h"
#include "objects/terrain/Spring.h"
#include "objects/terrain/Strip.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr int kFloorTop = 400;
constexpr Rect kFloor{0, kFloorTop, 640, 470};
// A 32 x 32 object resting on the floor at x 300..332.
constexpr Rect kObject{300, kFloorTop - 33, 332, kFloorTop - 1};
constexpr int kStand = kFloorTop - 31;
// Walking into it from its left his rectangle 284..301 overlaps it by 2;
// from its right 331..348 does.
constexpr int kFromLeft = kObject.left - 16;
constexpr int kFromRight = kObject.right - 1;
// Falling onto its top, his feet 2 pixels into it; jumping into it from below,
// his head 3 pixels into it.
constexpr int kOnTop = kObject.top - 29;
constexpr int kUnder = kObject.bottom - 2;
constexpr int kIdle = ps::Idle, kWalk = ps::Walking, kFall = ps::Falling, kJump = ps::Jumping;
constexpr int kRight = 0, kLeft = 1;
// The motor movers of levels 4 and 21 and the surfaces they carry him on.
constexpr Rect kMover4{300, 250, 340, 300};
constexpr Rect kMover21{300, 120, 340, 160};

struct Case {
    const char* what;
    std::function<std::unique_ptr<Actor>(ActionMenu&)> make;
    int level;
    int heroLeft, heroTop, state, facing;
    // After one pass:
    int left, top;  // his rectangle's top-left
    int stateAfter;
    bool carried;    // the object is the one carrying him
    bool offered;    // the object is current
    int pushing;     // his pushing flag
    int objectLeft;  // where the object's left edge ends
    bool hurt;
    Rect wall = {};      // a wall besides the floor
    Rect otherBox = {};  // a second push box
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

template <class T>
std::unique_ptr<Actor> Made(Rect r = kObject) {
    auto object = std::make_unique<T>();
    object->SetRect(r.left, r.top, r.right, r.bottom);
    object->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    return object;
}

std::unique_ptr<Actor> Mover(Rect r, ActionMenu* menu) {
    auto mover = Made<MotorMover>(r);
    auto& m = static_cast<MotorMover&>(*mover);
    m.SetMenuID(menu ? 1 : 0);
    m.SetMenu(menu);
    m.SetActive(1);
    return mover;
}

std::unique_ptr<Actor> Level25Box(bool armed) {
    auto box = Made<PushBox>();
    box->SetBitmapName("l25_pushbox.png");
    if (!armed)
        box->Activate(nullptr);  // disarmed
    return box;
}

class GroundTouchTest : public ::testing::TestWithParam<Case> {};

TEST_P(GroundTouchTest, OnePassLeavesTheHeroWhereTheRuleSays) {
    const Case& c = GetParam();
    ActionMenu menu;
    menu.AddItem("Use it", 1);
    GameDriver game;
    ASSERT_TRUE(test::StartAtMainMenu(game));
    RoomSpec room;
    room.level = c.level;
    room.walls = {kFloor};
    if (!c.wall.IsEmpty())
        room.walls.push_back(c.wall);
    room.heroLeft = c.heroLeft;
    room.heroTop = c.heroTop;
    room.heroState = c.state;
    room.actors.push_back(c.make(menu));
    if (!c.otherBox.IsEmpty())
        room.actors.push_back(Made<PushBox>(c.otherBox));
    ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
    GameEngine& engine = game.Engine();
    Player& hero = *engine.GetPlayer();
    hero.SetFacing(c.facing);
    hero.SetState(c.state);
    Actor& object = *PlayRoom::Actors(engine).At(0);
    const Rect before = object.GetRect();
    const size_t logFrom = game.LogText().size();

    TouchPass(engine).Run();
    EXPECT_EQ(hero.GetRect().left, c.left) << c.what;
    EXPECT_EQ(hero.GetRect().top, c.top) << c.what;
    EXPECT_EQ(hero.GetX(), static_cast<float>(c.left)) << c.what;
    EXPECT_EQ(hero.GetState(), c.stateAfter) << c.what;
    EXPECT_EQ(PlayRoom::Platform(engine) == &object, c.carried) << c.what;
    EXPECT_EQ(engine.GetCurrentActor() == &object, c.offered) << c.what;
    EXPECT_EQ(hero.IsPushing(), c.pushing) << c.what;
    EXPECT_EQ(object.GetRect().left, c.objectLeft) << c.what;
    EXPECT_EQ(object.GetX(), static_cast<float>(c.objectLeft)) << c.what;
    EXPECT_EQ(object.GetRect().Width(), before.Width()) << c.what;
    EXPECT_EQ(object.GetRect().top, before.top) << c.what;
    EXPECT_EQ(hero.GetEnergy() < 100.0f, c.hurt) << c.what;
    EXPECT_EQ(game.LogText().find(">Requesting exit", logFrom), std::string::npos) << c.what;
}

// Where a block from the side leaves him: one pixel clear of the object.
constexpr int kLeftOfIt = kObject.left - 18;
constexpr int kRightOfIt = kObject.right + 1;
constexpr int kOnIt = kObject.top - 31;
constexpr int kBelowIt = kObject.bottom + 1;
constexpr int kAt = kObject.left;

auto Plank = [](ActionMenu&) { return Made<Drawbridge>(); };
auto Tile = [](ActionMenu&) { return Made<CrumblingTile>(); };
auto Sinking = [](ActionMenu&) { return Made<SinkingPlatform>(); };
auto Box = [](ActionMenu&) { return Made<PushBox>(); };
auto SpringMade = [](ActionMenu&) { return Made<Spring>(); };

INSTANTIATE_TEST_SUITE_P(
    Rules, GroundTouchTest,
    ::testing::Values(
        // Obstacles only stop him; jumping into one from below he keeps jumping.
        Case{"drawbridge from its left", Plank, 1, kFromLeft, kStand, kWalk, kRight, kLeftOfIt,
             kStand, kWalk, false, false, 0, kAt, false},
        Case{"drawbridge from below", Plank, 1, 305, kUnder, kJump, kRight, 305, kBelowIt, kJump,
             false, false, 0, kAt, false},
        Case{"invisible wall landed on", [](ActionMenu&) { return Made<InvisibleWall>(); }, 1, 305,
             kOnTop, kFall, kRight, 305, kOnIt, kWalk, false, false, 0, kAt, false},
        Case{"bird from its right", [](ActionMenu&) { return Made<Bird>(); }, 21, kFromRight,
             kStand, kIdle, kLeft, kRightOfIt, kStand, kIdle, false, false, 0, kAt, false},
        // A crumbling tile is solid until it has crumbled away.
        Case{"crumbling tile landed on", Tile, 1, 305, kOnTop, kFall, kRight, 305, kOnIt, kWalk,
             false, false, 0, kAt, false},
        // Sinking platforms and strips carry him from whichever side he touches them.
        Case{"sinking platform from its left", Sinking, 1, kFromLeft, kStand, kWalk, kRight,
             kLeftOfIt, kStand, kWalk, true, false, 0, kAt, false},
        Case{"sinking platform landed on", Sinking, 1, 305, kOnTop, kFall, kRight, 305, kOnIt,
             kWalk, true, false, 0, kAt, false},
        Case{"strip from its right", [](ActionMenu&) { return Made<Strip>(); }, 1, kFromRight,
             kStand, kWalk, kLeft, kRightOfIt, kStand, kWalk, true, false, 0, kAt, false},
        // A spring throws up only a hero who falls onto its top.
        Case{"spring landed on", SpringMade, 1, 305, kOnTop, kFall, kRight, 305,
             kObject.top - 32, kJump, false, false, 0, kAt, false},
        Case{"spring walked into", SpringMade, 1, kFromLeft, kStand, kWalk, kRight, kLeftOfIt,
             kStand, kWalk, false, false, 0, kAt, false},
        Case{"spring jumped onto", SpringMade, 1, 305, kOnTop, kJump, kRight, 305, kOnIt, kWalk,
             false, false, 0, kAt, false},
        // The motor mover: solid, except in levels 4 and 21 where it carries
        // him on a surface of its own and is offered while he stands wholly in it.
        Case{"motor mover, level 1", [](ActionMenu& m) { return Mover(kObject, &m); }, 1,
             kFromLeft, kStand, kWalk, kRight, kLeftOfIt, kStand, kWalk, false, false, 0, kAt,
             false},
        Case{"motor mover, level 4, on its surface",
             [](ActionMenu& m) { return Mover(kMover4, &m); }, 4, 305, 266 - 28, kFall, kRight,
             305, 266 - 31, kWalk, true, false, 0, kMover4.left, false},
        Case{"motor mover, level 4, wholly in it",
             [](ActionMenu& m) { return Mover(kMover4, &m); }, 4, 310, 268, kIdle, kRight, 310,
             268, kIdle, false, true, 0, kMover4.left, false},
        // The sample levels' movers, and any a file holds, may have no menu:
        // then nothing is offered, and the game goes on.
        Case{"motor mover, level 4, wholly in one without a menu",
             [](ActionMenu&) { return Mover(kMover4, nullptr); }, 4, 310, 268, kIdle, kRight, 310,
             268, kIdle, false, false, 0, kMover4.left, false},
        Case{"motor mover, level 21, on its surface",
             [](ActionMenu& m) { return Mover(kMover21, &m); }, 21, 305, 138 - 29, kWalk, kRight,
             305, 138 - 31, kWalk, true, false, 0, kMover21.left, false},
        // Push boxes move along with him from the side...
        Case{"push box pushed right", Box, 1, kFromLeft, kStand, kWalk, kRight, kFromLeft, kStand,
             kWalk, false, false, 1, kFromLeft + 18, false},
        Case{"push box pushed left", Box, 1, kFromRight, kStand, kWalk, kLeft, kFromRight, kStand,
             kWalk, false, false, 1, kFromRight - 33, false},
        // ...unless the edge of the play area, a wall ahead or another box stops them.
        Case{"push box at the edge",
             [](ActionMenu&) { return Made<PushBox>({596, kObject.top, 628, kObject.bottom}); }, 1,
             580, kStand, kWalk, kRight, 578, kStand, kWalk, false, false, 0, 596, false},
        Case{"push box against a wall", Box, 1, kFromLeft, kStand, kWalk, kRight, kLeftOfIt,
             kStand, kWalk, false, false, 0, kAt, false, {334, 300, 360, kObject.bottom}},
        Case{"push box against a box", Box, 1, kFromLeft, kStand, kWalk, kRight, kLeftOfIt, kStand,
             kWalk, false, false, 0, kAt, false, {}, {334, kObject.top, 366, kObject.bottom}},
        // Sunk a pixel into the floor, the floor is the first wall it touches: it moves.
        Case{"push box touching the floor",
             [](ActionMenu&) {
                 return Made<PushBox>({300, kObject.top + 1, 332, kObject.bottom + 1});
             },
             1, kFromLeft, kStand, kWalk, kRight, kFromLeft, kStand, kWalk, false, false, 0,
             kFromLeft + 18, false},
        // From above or below it is solid, and lands or drops him.
        Case{"push box landed on", Box, 1, 305, kOnTop, kFall, kRight, 305, kOnIt, kWalk, false,
             false, 0, kAt, false},
        Case{"push box from below", Box, 1, 305, kUnder, kJump, kRight, 305, kBelowIt, kFall,
             false, false, 0, kAt, false},
        // The armed level-25 box hurts and stops him, and so never moves.
        Case{"armed level-25 box", [](ActionMenu&) { return Level25Box(true); }, 25, kFromLeft,
             kStand, kWalk, kRight, kLeftOfIt, kStand, kWalk, false, false, 1, kAt, true},
        Case{"disarmed level-25 box", [](ActionMenu&) { return Level25Box(false); }, 25, kFromLeft,
             kStand, kWalk, kRight, kFromLeft, kStand, kWalk, false, false, 1, kFromLeft + 18,
             false}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

}  // namespace
}  // namespace tavrel

namespace tavrel {
namespace {
namespace play {

namespace ps = PlayerState;

constexpr int kFloorTop = 440;
constexpr Rect kFloor{0, kFloorTop, 640, 480};
constexpr int kStandTop = kFloorTop - 31;

template <class T>
std::unique_ptr<T> Placed(Rect r, const char* picture) {
    auto a = std::make_unique<T>();
    a->SetRect(r.left, r.top, r.right, r.bottom);
    a->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    a->SetBitmapName(picture);
    return a;
}

// A running game at the parameter's frame rate.
class GroundPlayTest : public ::testing::TestWithParam<double> {
  protected:
    void Enter(RoomSpec room) {
        ASSERT_TRUE(test::StartAtMainMenu(game));
        game.SetFrameTime(1.0 / GetParam());
        game.Step(4);  // the frame timer's mean settles on the new frame time
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        // The room is built without reading records: the pictures are given here.
        GraphicsEngine& gfx = *game.Engine().GetGraphicsEngine();
        for (Actor& a : PlayRoom::Actors(game.Engine())) {
            a.SetSurface(gfx.LoadSurface(nullptr, a.GetBitmapName()));
            ASSERT_NE(a.GetSurface(), -1) << a.GetBitmapName();
        }
    }
    Player& Hero() { return *game.Engine().GetPlayer(); }
    Rect HeroRect() { return Hero().GetRect(); }
    Actor& At(int i) { return *PlayRoom::Actors(game.Engine()).At(i); }
    // Frames of play for about `seconds`.
    int Frames(double seconds) const { return static_cast<int>(seconds * GetParam() + 0.5); }

    GameDriver game;
};

// He walks a box along the floor at his own pace, keeps pushing it, and both
// stop once it meets a wall.
TEST_P(GroundPlayTest, APushedBoxGoesAlongWithHimUntilAWallStopsIt) {
    RoomSpec room;
    room.walls = {kFloor, {450, 300, 470, kFloorTop}};
    room.heroLeft = 260;
    room.heroTop = kStandTop;
    room.actors.push_back(
        Placed<PushBox>({300, kFloorTop - 33, 332, kFloorTop - 1}, "pushbox.png"));
    Enter(std::move(room));
    Actor& box = At(0);
    game.HoldKey(DIK_RIGHT);
    game.StepUntil([&] { return box.GetRect().left > 300; }, Frames(2.0));
    ASSERT_GT(box.GetRect().left, 300);
    const float start = Hero().GetX();
    game.StepSeconds(1.0);
    EXPECT_NEAR(Hero().GetX() - start, 41.0f, 2.0f);  // his walking pace
    EXPECT_EQ(Hero().IsPushing(), 1);
    EXPECT_GE(box.GetRect().left - HeroRect().right, 1);
    EXPECT_LE(box.GetRect().left - HeroRect().right, 2);
    EXPECT_EQ(box.GetRect().bottom, kFloorTop - 1);
    game.StepSeconds(3.0);
    EXPECT_LE(box.GetRect().right, 449);
    EXPECT_GE(box.GetRect().right, 447);
    EXPECT_LT(HeroRect().right, box.GetRect().left);
    const Rect stopped = box.GetRect();
    game.StepSeconds(0.5);
    EXPECT_EQ(box.GetRect(), stopped);
    EXPECT_EQ(box.GetRect().bottom, kFloorTop - 1);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

// Falling onto a spring he is thrown up by its bounce height, not his own
// jump's, and the spring squeezes; over and over, without a fall's damage.
TEST_P(GroundPlayTest, ASpringThrowsHimUpByItsBounceHeight) {
    constexpr Rect kSpring{300, kFloorTop - 26, 328, kFloorTop - 1};
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 305;
    room.heroTop = 300;
    room.heroState = ps::Falling;
    auto spring = Placed<Spring>(kSpring, "spring.png");
    spring->SetBounceHeight(50);
    room.actors.push_back(std::move(spring));
    Enter(std::move(room));
    const Spring& s = *As<Spring>(At(0));
    ASSERT_TRUE(game.StepUntil([&] { return Hero().GetState() == ps::Jumping; }, Frames(3.0)));
    EXPECT_EQ(s.IsBouncing(), 1);
    EXPECT_EQ(PlayRoom::JumpHeight(game.Engine()), 50.0f);
    int highest = HeroRect().top;
    for (int i = 0; i < Frames(1.5); ++i) {
        game.Step();
        highest = std::min(highest, HeroRect().top);
    }
    EXPECT_NEAR(highest, kSpring.top - 32 - 50, 1);
    // Down again onto it, and up again.
    ASSERT_TRUE(game.StepUntil([&] { return Hero().GetState() == ps::Jumping; }, Frames(3.0)));
    EXPECT_EQ(HeroRect().top, kSpring.top - 32);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

// Landing on a tile over a gap, he stands on it while it crumbles and drops
// through once it is gone: 0.4 s and eight cells at five a second.
TEST_P(GroundPlayTest, ACrumblingTileHoldsHimUntilItHasCrumbledAway) {
    constexpr Rect kTile{200, 380, 234, 397};
    RoomSpec room;
    room.walls = {{0, 380, 200, 400}, {234, 380, 640, 400}, kFloor};
    room.heroLeft = 208;
    room.heroTop = 300;
    room.heroState = ps::Falling;
    room.actors.push_back(Placed<CrumblingTile>(kTile, "crumbling.png"));
    Enter(std::move(room));
    const CrumblingTile& tile = *As<CrumblingTile>(At(0));
    ASSERT_TRUE(game.StepUntil([&] { return Hero().GetState() != ps::Falling; }, Frames(3.0)));
    EXPECT_EQ(HeroRect().bottom, kTile.top - 1);
    game.Step();
    EXPECT_EQ(tile.IsTriggered(), 1);
    game.StepSeconds(1.6);
    EXPECT_EQ(tile.IsDone(), 0);
    EXPECT_EQ(HeroRect().bottom, kTile.top - 1);
    game.StepSeconds(0.4);
    EXPECT_EQ(tile.IsDone(), 1);
    game.StepSeconds(0.3);
    EXPECT_GT(HeroRect().bottom, kTile.top);
    EXPECT_EQ(Hero().GetState(), ps::Falling);
}

// Landing on a sinking platform he rides it down half a second later.
TEST_P(GroundPlayTest, ASinkingPlatformLandedOnTakesHimDown) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 110;
    room.heroTop = 240;
    room.heroState = ps::Falling;
    auto p = Placed<SinkingPlatform>({100, 300, 150, 312}, "sinking.png");
    p->SetRange(300, 400);
    room.actors.push_back(std::move(p));
    Enter(std::move(room));
    const SinkingPlatform& sink = *As<SinkingPlatform>(At(0));
    ASSERT_TRUE(game.StepUntil([&] { return Hero().GetState() != ps::Falling; }, Frames(3.0)));
    EXPECT_EQ(HeroRect().bottom, 299);
    EXPECT_EQ(PlayRoom::Platform(game.Engine()), &At(0));
    game.StepSeconds(0.4);
    EXPECT_EQ(sink.IsSinking(), 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(sink.IsSinking(), 1);
    game.StepSeconds(1.0);
    EXPECT_GT(sink.GetRect().top, 310);
    EXPECT_EQ(HeroRect().bottom, sink.GetRect().top - 1);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, GroundPlayTest, ::testing::Values(30.0, 120.0),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

// Walked into from the side, a sinking platform or a strip carries him for the
// pass; the play frame drops it since he is not on its top.
TEST(GroundSideTouch, APlatformTouchedFromTheSideIsDroppedByThePlayFrame) {
    for (const bool strip : {false, true}) {
        GameDriver game;
        ASSERT_TRUE(test::StartAtMainMenu(game));
        RoomSpec room;
        room.walls = {kFloor};
        room.heroLeft = 280;
        room.heroTop = kStandTop;
        constexpr Rect raised{300, 420, 350, 432};
        if (strip)
            room.actors.push_back(Placed<Strip>(raised, "strip.png"));
        else
            room.actors.push_back(Placed<SinkingPlatform>(raised, "sinking.png"));
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        GameEngine& engine = game.Engine();
        GraphicsEngine& gfx = *engine.GetGraphicsEngine();
        Actor& platform = *PlayRoom::Actors(engine).At(0);
        platform.SetSurface(gfx.LoadSurface(nullptr, platform.GetBitmapName()));
        Player& hero = *engine.GetPlayer();
        hero.SetFacing(0);
        hero.SetState(ps::Walking);
        PlayRoom::Place(engine, 285.0f, static_cast<float>(kStandTop));
        TouchPass(engine).Run();
        EXPECT_EQ(PlayRoom::Platform(engine), &platform) << strip;
        EXPECT_EQ(hero.GetRect().right, raised.left - 1) << strip;
        game.Step();
        EXPECT_EQ(PlayRoom::Platform(engine), nullptr) << strip;
        EXPECT_LT(hero.GetRect().right, raised.left) << strip;
        EXPECT_EQ(hero.GetRect().bottom, kFloorTop - 1) << strip;
    }
}

}  // namespace play
}  // namespace
}  // namespace tavrel
