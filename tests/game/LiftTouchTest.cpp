// The hero against lifts and transporters in a running game: riding a lift
// on either axis at any frame rate, bumping into it, being squeezed by it and
// the lift sent back, hanging from a transporter and dropping off it.
#include <gtest/gtest.h>

#include <memory>

#include "GameTestSupport.h"
#include "actors/Player.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/Transporter.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr int kFloorTop = 440;
constexpr Rect kFloor = {0, kFloorTop, 640, 480};
constexpr int kStandTop = kFloorTop - 31;

std::unique_ptr<Lift> MakeLift(Rect r, int axis, int direction, int rangeMin, int rangeMax) {
    auto lift = std::make_unique<Lift>();
    lift->SetRect(r.left, r.top, r.right, r.bottom);
    lift->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    lift->SetMotionAxis(static_cast<int16_t>(axis));
    lift->SetDirection(static_cast<int16_t>(direction));
    lift->SetRange(static_cast<int16_t>(rangeMin), static_cast<int16_t>(rangeMax));
    return lift;
}

class LiftTouchTest : public ::testing::Test {
  protected:
    void Enter(RoomSpec room, double frameTime = GameDriver::kFrameTime) {
        ASSERT_TRUE(test::StartAtMainMenu(game));
        game.SetFrameTime(frameTime);
        game.Step(4);  // the frame timer's mean settles on the new frame time
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
    }
    Player& Hero() { return *game.Engine().GetPlayer(); }
    Rect HeroRect() { return Hero().GetRect(); }
    Actor& First() { return *PlayRoom::Actors(game.Engine()).At(0); }

    GameDriver game;
};

struct Ride {
    const char* name;
    Rect lift;
    int axis, direction, rangeMin, rangeMax;
};

// Standing still on a lift for 3 s: he goes where it goes, and at 30 and 120
// frames a second he ends up within a pixel of the same place.
TEST(LiftRide, OnEitherAxisHeEndsWhereTheLiftTakesHimAtAnyFrameRate) {
    const Ride rides[] = {
        {"along x", {100, 300, 160, 310}, 1, 1, 100, 400},
        {"down", {100, 200, 160, 210}, 2, 1, 100, 430},
        {"up", {100, 380, 160, 390}, 2, 0, 100, 430},
    };
    for (const Ride& r : rides) {
        Rect ends[2];
        for (int run = 0; run < 2; ++run) {
            const double fps = run == 0 ? 30.0 : 120.0;
            GameDriver game;
            ASSERT_TRUE(test::StartAtMainMenu(game));
            game.SetFrameTime(1.0 / fps);
            game.Step(4);
            RoomSpec room;
            room.walls = {kFloor};
            room.heroLeft = r.lift.left + 20;
            room.heroTop = r.lift.top - 31;
            room.actors.push_back(MakeLift(r.lift, r.axis, r.direction, r.rangeMin, r.rangeMax));
            ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
            game.StepSeconds(3.0);
            const Rect hero = game.Engine().GetPlayer()->GetRect();
            const Rect lift = PlayRoom::Actors(game.Engine()).At(0)->GetRect();
            EXPECT_EQ(hero.bottom, lift.top - 1) << r.name << " at " << fps;
            EXPECT_NEAR(hero.left - lift.left, 20, 1) << r.name << " at " << fps;
            EXPECT_NEAR(lift.left + lift.top,
                        r.lift.left + r.lift.top + 90 * (r.direction ? 1 : -1), 2)
                << r.name << " at " << fps;
            EXPECT_EQ(game.Engine().GetPlayer()->GetEnergy(), 100.0f) << r.name;
            ends[run] = hero;
        }
        EXPECT_NEAR(ends[0].left, ends[1].left, 1) << r.name;
        EXPECT_NEAR(ends[0].top, ends[1].top, 1) << r.name;
    }
}

// Standing under a lift that comes down, he sends it back up and loses 1.0.
TEST_F(LiftTouchTest, ALiftComingDownOnHisHeadGoesBackUpAndHurtsALittle) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 120;
    room.heroTop = kStandTop;
    room.actors.push_back(MakeLift({100, 360, 160, 370}, 2, 1, 300, 440));
    Enter(std::move(room));
    game.StepUntil([&] { return Hero().GetEnergy() < 100.0f; }, 60);
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 99.0f);
    EXPECT_EQ(First().GetDirection(), 0);  // reversed at once
    // Placed just over his head, then a frame of its own travel up.
    EXPECT_LE(First().GetRect().bottom, HeroRect().top - 1);
    EXPECT_GE(First().GetRect().bottom, HeroRect().top - 3);
    EXPECT_EQ(HeroRect().top, kStandTop);  // he stays on the floor
    game.Step(30);
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 99.0f);  // once
    EXPECT_LT(First().GetRect().bottom, HeroRect().top - 20);
}

// A lift along x that pushes him against a wall turns back one pixel clear of him.
TEST_F(LiftTouchTest, ALiftPushingHimIntoAWallTurnsBackClearOfHim) {
    RoomSpec room;
    room.walls = {kFloor, {0, 38, 100, 480}};
    room.heroLeft = 101;
    room.heroTop = kStandTop;
    room.actors.push_back(MakeLift({130, 400, 190, 440}, 1, 0, 100, 400));
    Enter(std::move(room));
    game.StepUntil([&] { return Hero().GetEnergy() < 100.0f; }, 60);
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 99.0f);
    EXPECT_EQ(First().GetDirection(), 1);
    // Placed just clear of him, then a frame of its own travel away.
    EXPECT_GE(First().GetRect().left, HeroRect().right + 1);
    EXPECT_LE(First().GetRect().left, HeroRect().right + 3);
    game.Step(2);
    EXPECT_GE(HeroRect().left, 101);  // the wall puts him back beside it
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 99.0f);
}

// Paused, a lift along x is a plain obstacle: walking into it stops him.
TEST_F(LiftTouchTest, APausedLiftStopsHimLikeAWall) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 100;
    room.heroTop = kStandTop;
    room.actors.push_back(MakeLift({200, 400, 260, 440}, 1, 0, 200, 400));  // at its end
    Enter(std::move(room));
    game.Step();  // the first frame reaches the end: a pause
    ASSERT_EQ(As<Lift>(First())->IsPaused(), 1);
    game.HoldKey(DIK_RIGHT);
    game.StepSeconds(3.0);
    EXPECT_LE(HeroRect().right, 200);
    EXPECT_GE(HeroRect().right, 196);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
    EXPECT_EQ(First().GetRect().left, 200);
}

// A jump into the underside of a lift ends one pixel below it, falling.
TEST_F(LiftTouchTest, AJumpIntoALiftFromBelowFallsFromJustUnderIt) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 120;
    room.heroTop = kStandTop;
    room.actors.push_back(MakeLift({100, 370, 160, 380}, 2, 0, 370, 400));  // pausing at the top
    Enter(std::move(room));
    game.Step();
    game.HoldKey(DIK_SPACE);
    game.StepUntil([&] { return Hero().GetState() == ps::Falling; }, 60);
    game.ReleaseKey(DIK_SPACE);
    EXPECT_EQ(HeroRect().top, 381);
    game.StepSeconds(2.0);
    EXPECT_EQ(HeroRect().top, kStandTop);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

// Falling onto a lift on its way down, he rides it; the fall costs what a
// fall onto the floor costs.
TEST_F(LiftTouchTest, LandingOnALiftGoingDownRidesIt) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 120;
    room.heroTop = 100;
    room.heroState = ps::Falling;
    room.actors.push_back(MakeLift({100, 300, 160, 310}, 2, 1, 100, 440));
    Enter(std::move(room));
    game.StepUntil([&] { return Hero().GetState() != ps::Falling; }, 200);
    const float afterFall = Hero().GetEnergy();
    EXPECT_LT(afterFall, 100.0f);  // some 170 pixels of fall
    game.StepSeconds(1.0);
    EXPECT_EQ(HeroRect().bottom, First().GetRect().top - 1);
    EXPECT_EQ(Hero().GetEnergy(), afterFall);
}

std::unique_ptr<Transporter> MakeCarrier(Rect r, int level9Stopped = 0) {
    auto t = std::make_unique<Transporter>();
    t->SetRect(r.left, r.top, r.right, r.bottom);
    t->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    t->SetMotionAxis(1);
    t->SetDirection(1);
    t->SetRange(static_cast<int16_t>(r.left), 600);
    if (level9Stopped)
        t->SetEnabled(0);
    return t;
}

// A transporter without its picture fails the frame: it gets the sample one.
void ShowCarrier(GameDriver& game, Actor& carrier) {
    carrier.SetSurface(game.Engine().GetGraphicsEngine()->LoadSurface(nullptr, "transporter.png"));
    ASSERT_NE(carrier.GetSurface(), -1);
}

// Jumping up to it, he hangs from it from the next frame on, centred under
// it, and it carries him; the down key lets him drop to the floor. In level 9
// the first hanging turn starts a stopped transporter.
TEST(TransporterTouch, HeHangsFromATransporterAndDropsOffWithTheDownKey) {
    for (int level : {1, 9}) {
        SCOPED_TRACE(level);
        GameDriver game;
        ASSERT_TRUE(test::StartAtMainMenu(game));
        RoomSpec room;
        room.level = level;
        room.walls = {kFloor};
        room.heroLeft = 110;
        room.heroTop = kStandTop;
        // 40 wide, its bottom 30 pixels over his head: a jump reaches it.
        room.actors.push_back(MakeCarrier({100, 360, 140, 378}, level == 9));
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        Player& hero = *game.Engine().GetPlayer();
        auto* carrier = As<Transporter>(PlayRoom::Actors(game.Engine()).At(0));
        ASSERT_NE(carrier, nullptr);
        ShowCarrier(game, *carrier);
        game.TapKey(DIK_SPACE);
        game.StepUntil([&] { return hero.GetState() == ps::OnTransporter; }, 60);
        ASSERT_EQ(hero.GetState(), ps::OnTransporter);
        game.Step(2);
        EXPECT_EQ(carrier->IsEnabled(), 1);
        const int startLeft = carrier->GetRect().left;
        game.StepSeconds(2.0);
        EXPECT_EQ(hero.GetState(), ps::OnTransporter);
        const Rect c = carrier->GetRect();
        EXPECT_GT(c.left, startLeft + 30);  // 18 pixels a second
        EXPECT_NEAR(hero.GetRect().left, c.left + (40 - 17) / 2, 1);
        EXPECT_EQ(hero.GetRect().top, c.bottom);
        game.TapKey(DIK_DOWN);
        game.StepSeconds(1.5);
        EXPECT_EQ(hero.GetRect().top, kStandTop);
        EXPECT_NE(hero.GetState(), ps::OnTransporter);
        EXPECT_EQ(hero.GetEnergy(), 100.0f);
    }
}

// Only a top corner in it: he is pushed off sideways, or falls from it.
TEST_F(LiftTouchTest, ATopCornerAgainstATransporterPushesHimAside) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 90;
    room.heroTop = 370;
    room.heroState = ps::Jumping;
    room.actors.push_back(MakeCarrier({100, 352, 140, 372}));
    Enter(std::move(room));
    ShowCarrier(game, First());
    game.Step();
    EXPECT_NE(Hero().GetState(), ps::OnTransporter);
    EXPECT_TRUE(HeroRect().right < 100 || HeroRect().top > 372) << HeroRect().left;
}

}  // namespace
}  // namespace tavrel
