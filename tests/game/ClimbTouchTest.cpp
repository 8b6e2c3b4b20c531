// The hero on ladders, rope ladders, ladder places and ropes: the touch rules
// set the climbing flags and the play frame's up and down keys climb, at any
// frame rate.
#include <gtest/gtest.h>

#include <memory>

#include "GameTestSupport.h"
#include "actors/ActionMenu.h"
#include "actors/Player.h"
#include "objects/climbing/Ladder.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/Rope.h"
#include "objects/climbing/RopeLadder.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr int kFloorTop = 400;
constexpr Rect kFloor{0, kFloorTop, 640, 470};
constexpr int kStandTop = kFloorTop - 31;
constexpr Rect kLadder{200, 250, 230, kFloorTop};
constexpr Rect kRope{300, 250, 306, kFloorTop};

class ClimbTouchTest : public ::testing::TestWithParam<double> {
  protected:
    // Starts a game at the parameter's frame rate in a room with `actors`.
    void Enter(std::vector<std::unique_ptr<Actor>> actors, int heroLeft, int level = 1) {
        driver = std::make_unique<GameDriver>();
        GameDriver& game = *driver;
        ASSERT_TRUE(test::StartAtMainMenu(game));
        game.SetFrameTime(1.0 / GetParam());
        RoomSpec room;
        room.level = level;
        room.walls = {kFloor};
        room.heroLeft = heroLeft;
        room.heroTop = kStandTop;
        room.actors = std::move(actors);
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
        // Every object draws from its picture, as after a level load.
        GraphicsEngine& gfx = *game.Engine().GetGraphicsEngine();
        for (Actor& actor : game.Engine().Level().actors[0]) {
            if (!actor.GetBitmapName().empty())
                actor.SetSurface(gfx.LoadSurface(nullptr, actor.GetBitmapName()));
        }
        game.Step();  // he stands, and the touch pass sees what he touches
    }
    Player& Hero() { return *driver->Engine().GetPlayer(); }
    Rect HeroRect() { return Hero().GetRect(); }
    // Holds `key` for `seconds` of play.
    void Hold(int key, double seconds) {
        driver->HoldKey(key);
        driver->StepSeconds(seconds);
        driver->ReleaseKey(key);
    }

    ActionMenu menu;  // outlives the game that points at it
    // A fresh game for every room.
    std::unique_ptr<GameDriver> driver;
};

template <class T>
std::unique_ptr<T> Placed(const Rect& r, const char* picture = "") {
    auto actor = std::make_unique<T>();
    actor->SetBitmapName(picture);
    actor->SetRect(r.left, r.top, r.right, r.bottom);
    actor->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    return actor;
}

TEST_P(ClimbTouchTest, HeClimbsALadderToItsTopStandsThereAndClimbsDownToTheFloor) {
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(Placed<Ladder>(kLadder));
    Enter(std::move(actors), kLadder.left + 6);
    GameDriver& game = *driver;
    game.HoldKey(DIK_UP);
    game.StepSeconds(1.0);
    EXPECT_EQ(Hero().GetState(), ps::OnLadder);
    EXPECT_NEAR(HeroRect().top, kStandTop - 41, 2);  // 41 pixels a second
    game.StepSeconds(4.0);
    game.ReleaseKey(DIK_UP);
    game.Step();
    // Off the top he stands on it: his feet one pixel above it.
    EXPECT_EQ(HeroRect().bottom, kLadder.top - 1);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
    game.StepSeconds(1.0);
    EXPECT_EQ(HeroRect().bottom, kLadder.top - 1);

    game.HoldKey(DIK_DOWN);
    game.StepSeconds(1.0);
    EXPECT_EQ(Hero().GetState(), ps::OnLadder);
    EXPECT_NEAR(HeroRect().bottom, kLadder.top - 1 + 41, 2);
    game.StepSeconds(4.0);
    game.ReleaseKey(DIK_DOWN);
    game.Step();
    // The floor ends the climb.
    EXPECT_EQ(HeroRect().bottom, kFloorTop - 1);
    EXPECT_NE(Hero().GetState(), ps::OnLadder);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

TEST_P(ClimbTouchTest, HeHangsOnARopeNeverAboveItsTopAndSlidesDownToTheFloor) {
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(Placed<Rope>(kRope));
    Enter(std::move(actors), kRope.left - 10);
    GameDriver& game = *driver;
    game.HoldKey(DIK_UP);
    game.StepSeconds(1.0);
    EXPECT_EQ(Hero().GetState(), ps::OnRope);
    // Facing right he hangs with his right edge 3 pixels past the rope's.
    EXPECT_EQ(HeroRect().left, kRope.right + 3 - 17);
    EXPECT_NEAR(HeroRect().top, kStandTop - 41, 2);
    game.StepSeconds(4.0);
    game.ReleaseKey(DIK_UP);
    game.Step();
    EXPECT_EQ(HeroRect().top, kRope.top);
    EXPECT_EQ(Hero().GetState(), ps::OnRope);
    game.StepSeconds(1.0);
    EXPECT_EQ(HeroRect().top, kRope.top);  // hanging, not falling

    Hold(DIK_DOWN, 5.0);
    game.Step();
    EXPECT_EQ(HeroRect().bottom, kFloorTop - 1);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

TEST_P(ClimbTouchTest, InTheAirARopeIsTakenOnlyWithItInsideHisBody) {
    struct Case {
        int heroLeft;
        bool taken;
    };
    // A rope over his head, reached with a jump: its left edge must lie strictly
    // between his left edge and his right edge less 5. (Standing, the support
    // probe lets him take any rope he touches.)
    const Rect high{kRope.left, 250, kRope.right, kStandTop - 19};
    for (const Case c : {Case{high.left - 1, true}, Case{high.left, false},
                         Case{high.left - 11, true}, Case{high.left - 12, false}}) {
        std::vector<std::unique_ptr<Actor>> actors;
        actors.push_back(Placed<Rope>(high));
        Enter(std::move(actors), c.heroLeft);
        driver->TapKey(DIK_SPACE);
        Hold(DIK_UP, 1.0);
        EXPECT_EQ(Hero().GetState() == ps::OnRope, c.taken) << c.heroLeft;
        EXPECT_EQ(HeroRect().top < kStandTop - 30, c.taken) << c.heroLeft;
    }
}

TEST_P(ClimbTouchTest, ALadderPlaceIsClimbedOnlyOnceItsLadderStands) {
    // Level 5's place, on a floor under it; and a rope ladder, always a ladder.
    for (int level : {5, 7}) {
        std::vector<std::unique_ptr<Actor>> actors;
        const Rect place{323, 242, 357, kFloorTop};
        if (level == 5) {
            auto ladderPlace = Placed<LadderPlace>(place, "l5_ladderspec.png");
            ladderPlace->SetLevel(5);
            ladderPlace->SetMenuID(1);
            ladderPlace->SetMenu(&menu);
            actors.push_back(std::move(ladderPlace));
        } else {
            actors.push_back(Placed<RopeLadder>(place, "l7_ladderspec.png"));
        }
        Enter(std::move(actors), place.left + 8, level);
        GameDriver& game = *driver;
        Actor* object = game.Engine().Level().ActorAt(0, 0);
        ASSERT_NE(object, nullptr) << game.LogText();
        if (level == 5) {
            // Offered while it waits for its ladder, and not climbed.
            EXPECT_EQ(game.Engine().GetCurrentActor(), object);
            Hold(DIK_UP, 0.5);
            EXPECT_EQ(HeroRect().top, kStandTop);
            static_cast<LadderPlace*>(object)->OnItemUsed();
        }
        Hold(DIK_UP, 0.5);
        EXPECT_EQ(Hero().GetState(), ps::OnLadder) << level;
        EXPECT_LT(HeroRect().top, kStandTop - 15) << level;
        EXPECT_EQ(game.Engine().GetCurrentActor(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ClimbTouchTest, ::testing::Values(30.0, 120.0),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

}  // namespace
}  // namespace tavrel
