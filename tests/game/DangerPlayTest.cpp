// The dangers in play: the hazard rule of the touch pass (the punch trap's
// push-back, the rolling balls' crush tests, developer key I) and the actor
// pass's eggs and bullets, run by the real engine in rooms built for them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "GameTestSupport.h"
#include "TestActors.h"
#include "actors/Player.h"
#include "engine/play/TouchPass.h"
#include "objects/creatures/Eagle.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/creatures/WalkingCreature.h"
#include "objects/movers/RollingBall.h"
#include "objects/projectiles/Shooter.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/traps/AnimatedLift.h"
#include "objects/traps/MovingMine.h"
#include "objects/traps/PunchTrap.h"
#include "objects/traps/SnapTrap.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

namespace ps = PlayerState;

constexpr int kFloorTop = 400;
constexpr Rect kFloor = {0, kFloorTop, 640, 470};
// He stands on the floor at x 100: his rectangle is (100, 369)-(117, 399).
constexpr Rect kHero = {100, kFloorTop - 31, 117, kFloorTop - 1};

class DangerPlayTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(test::StartAtMainMenu(game)); }

    GameEngine& Engine() { return game.Engine(); }
    Player& Hero() { return *Engine().GetPlayer(); }

    // A room with the floor and `walls`, holding `actors`, each read back
    // through its record so it loads its pictures as a level load does.
    void Enter(std::vector<std::unique_ptr<Actor>> actors, std::vector<Rect> walls = {},
               Rect hero = kHero) {
        RoomSpec room;
        room.walls = {kFloor};
        room.walls.insert(room.walls.end(), walls.begin(), walls.end());
        room.heroLeft = hero.left;
        room.heroTop = hero.top;
        room.actors = std::move(actors);
        ASSERT_TRUE(PlayRoom::Enter(Engine(), std::move(room)));
        for (Actor& a : Engine().Level().actors[0]) {
            MemoryStream out;
            ASSERT_EQ(a.Serialize(out, 1, nullptr, nullptr), 1);
            const std::vector<uint8_t>& bytes = out.Bytes();
            MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
            ASSERT_EQ(a.Serialize(in, 0, Engine().GetGraphicsEngine(), nullptr), 1);
        }
        Hero().SetEnergy(1000.0f);  // room for several blows
    }
    // One touch pass with the hero where and as given.
    void Touch(const Rect& at, int state) {
        Hero().SetRect(at.left, at.top, at.right, at.bottom);
        Hero().SetPosition(static_cast<float>(at.left), static_cast<float>(at.top));
        Hero().SetState(state);
        TouchPass(Engine()).Run();
    }
    // Developer key I, as the keyboard gives it.
    void KeepEnergy() {
        game.HoldKey(DIK_LCONTROL);
        game.HoldKey(DIK_LSHIFT);
        game.HoldKey(DIK_I);
        game.Step();
        game.ReleaseKey(DIK_I);
        game.ReleaseKey(DIK_LSHIFT);
        game.ReleaseKey(DIK_LCONTROL);
        ASSERT_EQ(PlayRoom::KeepEnergy(Engine()), 1);
    }
    int Count(int type) {
        int n = 0;
        for (Actor& a : Engine().Level().actors[0])
            n += a.GetType() == type;
        return n;
    }

    GameDriver game;
};

template <class T>
std::unique_ptr<T> Placed(Rect r, const char* picture, float damage) {
    auto a = std::make_unique<T>();
    a->SetRect(r.left, r.top, r.right, r.bottom);
    a->SetPosition(static_cast<float>(r.left), static_cast<float>(r.top));
    a->SetBitmapName(picture);
    a->SetDamage(damage);
    return a;
}

std::unique_ptr<PunchTrap> Punch(Rect r, int direction) {
    auto trap = Placed<PunchTrap>(r, "punch.png", 0.0f);
    trap->SetArmRect(r);
    trap->SetDirection(static_cast<int16_t>(direction));
    trap->SetPausing(1);  // still: the test moves the hero, not the arm
    trap->SetPauseDuration(100.0f);
    return trap;
}

TEST_F(DangerPlayTest, ThePunchTrapPushesTheHeroBackAndHurtsOnlyWhereItHitsHim) {
    struct Case {
        const char* name;
        Rect trap;
        int direction;
        int state;
        Rect heroAfter;
        int stateAfter;
        float lost;
    };
    const Case cases[] = {
        // Over his head: dyT = 7.
        {"jumping into it from below",
         {95, 340, 125, 375},
         1,
         ps::Jumping,
         {100, 376, 117, 406},
         ps::Falling,
         0},
        {"standing under it",
         {95, 340, 125, 375},
         1,
         ps::Idle,
         {100, 376, 117, 406},
         ps::Idle,
         100},
        // Unhurt; with no ladder in the room the pass then sets him walking.
        {"climbing under it",
         {95, 340, 125, 375},
         1,
         ps::OnLadder,
         {100, 376, 117, 406},
         ps::Walking,
         0},
        // Beside him: dxR = 8, dxL = 6.
        {"on his right", {110, 360, 140, 410}, 1, ps::Walking, {92, 369, 109, 399}, ps::Walking, 0},
        {"on his left", {80, 360, 105, 410}, 1, ps::Walking, {106, 369, 123, 399}, ps::Walking, 0},
        // Under his feet: no push, hurt.
        {"under him", {90, 395, 130, 420}, 1, ps::Idle, kHero, ps::Idle, 100},
        // His top-right corner in it: dxR = 6, dyT = 4.
        {"corner, arm drawing back",
         {112, 340, 140, 372},
         0,
         ps::Idle,
         {94, 369, 111, 399},
         ps::Idle,
         0},
        {"corner, arm punching", {112, 340, 140, 372}, 1, ps::Idle, kHero, ps::Idle, 100},
        {"corner in a jump",
         {112, 340, 140, 372},
         1,
         ps::Jumping,
         {100, 373, 117, 403},
         ps::Falling,
         0},
        // Top-left corner: dxL = 3, dyT = 12 (the side is the shallower way).
        {"left corner, punching",
         {80, 340, 102, 380},
         1,
         ps::Idle,
         {103, 369, 120, 399},
         ps::Idle,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Actor>> actors;
        actors.push_back(Punch(c.trap, c.direction));
        Enter(std::move(actors));
        Touch(kHero, c.state);
        EXPECT_EQ(Hero().GetRect(), c.heroAfter);
        EXPECT_EQ(Hero().GetState(), c.stateAfter);
        EXPECT_FLOAT_EQ(1000.0f - Hero().GetEnergy(), c.lost);
    }
}

TEST_F(DangerPlayTest, ARollingBallCrushesTheHeroForEachThingLeavingHimNoRoom) {
    struct Case {
        const char* name;
        Rect hero;
        std::vector<Rect> walls;
        bool door;
        float lost;
    };
    const float touch = 30.0f / 30.0f;  // the ball's own damage for a 1/30 s frame
    const Rect wall{120, 300, 140, 400};
    const Rect edge{612, 369, 629, 399};  // against the play area's right edge (629)
    const Case cases[] = {
        {"room to spare", kHero, {}, false, touch},
        {"into a wall", kHero, {wall}, false, 100},
        {"into a door", kHero, {}, true, 100},
        {"out of the play area", edge, {}, false, 100},
        {"all three", edge, {{625, 300, 640, 400}}, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Actor>> actors;
        // Coming from his left, 5 pixels into him.
        const Rect ball{c.hero.left - 30, c.hero.top - 3, c.hero.left + 4, c.hero.top + 31};
        auto b = Placed<RollingBall>(ball, "bigball.bmp", 30.0f);
        b->SetMotionAxis(1);
        actors.push_back(std::move(b));
        if (c.door) {
            auto door = std::make_unique<test::PlainActor>(ActorType::Door);
            door->SetRect(c.hero.right + 3, 300, c.hero.right + 20, 400);
            actors.push_back(std::move(door));
        }
        Enter(std::move(actors), c.walls, c.hero);
        Touch(c.hero, ps::Idle);
        EXPECT_NEAR(1000.0f - Hero().GetEnergy(), c.lost, 0.01f);
        EXPECT_EQ(Hero().GetRect().left, c.hero.left + 5);  // blocked: pushed out of the ball
    }
}

TEST_F(DangerPlayTest, DeveloperKeyIKeepsEnergyOnlyAgainstTheHazardsItShould) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Actor>()> make;
        bool kept;
    };
    const Rect on{95, 360, 125, 410};
    const Case cases[] = {
        {"a creature", [&] { return Placed<WalkingCreature>(on, "walker.png", 30.0f); }, true},
        {"a punch trap",
         [&] {
             return Punch({90, 395, 130, 420}, 1);
         },
         false},
        {"an animated lift", [&] { return Placed<AnimatedLift>(on, "animlift.png", 30.0f); },
         false},
        {"a plain hazard", [&] { return Placed<Hazard>(on, "dynamite.png", 30.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Actor>> actors;
        actors.push_back(c.make());
        Enter(std::move(actors));
        KeepEnergy();
        Hero().SetEnergy(1000.0f);
        Touch(kHero, ps::Idle);
        EXPECT_EQ(Hero().GetEnergy() == 1000.0f, c.kept);
    }
    // The crush always counts.
    std::vector<std::unique_ptr<Actor>> actors;
    actors.push_back(Placed<RollingBall>({70, 366, 104, 400}, "bigball.bmp", 30.0f));
    Enter(std::move(actors), {{120, 300, 140, 400}});
    KeepEnergy();
    Hero().SetEnergy(1000.0f);
    Touch(kHero, ps::Idle);
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 900.0f);
}

TEST_F(DangerPlayTest, AnInactiveHazardIsPassedThrough) {
    std::vector<std::unique_ptr<Actor>> actors;
    auto egg = Placed<EagleEgg>({100, 380, 108, 390}, "eagle_egg.png", 0.0f);
    actors.push_back(std::move(egg));
    Enter(std::move(actors));
    auto* egg0 = As<EagleEgg>(Engine().Level().ActorAt(0, 0));
    ASSERT_NE(egg0, nullptr);
    Touch(kHero, ps::Idle);
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 1000.0f - 13.0f);
    // Broken and spent: once inactive it hurts no more.
    game.StepSeconds(1.0);
    EXPECT_EQ(Count(ActorType::EagleEgg), 0);
}

TEST_F(DangerPlayTest, AnEagleLaysAnEggThatFallsBreaksOnTheFloorAndIsRemoved) {
    std::vector<std::unique_ptr<Actor>> actors;
    auto eagle = Placed<Eagle>({300, 100, 360, 140}, "eagle.png", 5.0f);
    eagle->SetMotionAxis(1);
    eagle->SetRange(300, 360);
    eagle->SetPeriod(0.5f);
    actors.push_back(std::move(eagle));
    Enter(std::move(actors));
    Eagle& e = *As<Eagle>(Engine().Level().ActorAt(0, 0));
    ASSERT_TRUE(game.StepUntil([&] { return Count(ActorType::EagleEgg) == 1; }, 30));
    EXPECT_NEAR(e.GetClock(), 1.0f / 30.0f, 1e-4f);  // set back, then this frame counted
    // Laid this frame under the eagle, neither moved nor drawn yet.
    EagleEgg* egg = As<EagleEgg>(Engine().Level().ActorAt(0, 1));
    ASSERT_NE(egg, nullptr);
    const Rect under = e.GetRect();
    EXPECT_EQ(egg->GetRect(),
              (Rect{under.left + 25, under.bottom + 2, under.left + 33, under.bottom + 12}));
    game.Step();
    EXPECT_GT(egg->GetRect().top, under.bottom + 2);
    // 50 pixels a second down to the floor at 400.
    ASSERT_TRUE(game.StepUntil([&] { return egg->IsBreaking() == 1; }, 30 * 6));
    EXPECT_GE(egg->GetRect().bottom, kFloorTop);
    EXPECT_LE(egg->GetRect().bottom, kFloorTop + 3);
    // Gone once its frames and its sound are over; the eagle has laid again meanwhile.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            for (Actor& a : Engine().Level().actors[0])
                if (&a == egg)
                    return false;
            return true;
        },
        30 * 2));
    EXPECT_GE(Count(ActorType::EagleEgg), 1);
    EXPECT_EQ(Hero().GetEnergy(), 1000.0f);  // it fell far from him
}

TEST_F(DangerPlayTest, AShooterDropsAPairOfBulletsThatHitTheHeroAndAreRemoved) {
    std::vector<std::unique_ptr<Actor>> actors;
    // Just over his head: the bullets start on his top edge.
    auto shooter = Placed<Shooter>({100, 344, 117, 360}, "shooter.png", 0.0f);
    shooter->SetInterval(5.0f);
    shooter->SetTimer(4.9f);
    actors.push_back(std::move(shooter));
    Enter(std::move(actors));
    ASSERT_TRUE(game.StepUntil([&] { return Count(ActorType::ShooterBullet) == 2; }, 10));
    auto* left = As<ShooterBullet>(Engine().Level().ActorAt(0, 1));
    auto* right = As<ShooterBullet>(Engine().Level().ActorAt(0, 2));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->GetRect(), (Rect{93, 361, 105, 369}));
    EXPECT_EQ(left->GetFlightDirection(), 0);
    EXPECT_EQ(right->GetRect(), (Rect{112, 361, 124, 369}));
    EXPECT_EQ(right->GetFlightDirection(), 1);
    EXPECT_NEAR(As<Shooter>(Engine().Level().ActorAt(0, 0))->GetTimer(), 1.0f / 30.0f, 1e-4f);
    // They fall onto him: 10 each, once.
    ASSERT_TRUE(game.StepUntil([&] { return Count(ActorType::ShooterBullet) == 0; }, 30 * 3));
    EXPECT_NEAR(Hero().GetEnergy(), 1000.0f - 20.0f, 0.01f);
}

TEST_F(DangerPlayTest, ABulletFliesOnThroughTheObjectsThatLetItAndBurstsOnTheOthers) {
    struct Case {
        int type;
        bool bursts;
    };
    for (const Case& c : {Case{ActorType::Ladder, false}, Case{ActorType::ActionActor, false},
                          Case{ActorType::SafeCodePicture, false}, Case{ActorType::Door, true},
                          Case{ActorType::Spring, true}}) {
        SCOPED_TRACE(c.type);
        std::vector<std::unique_ptr<Actor>> actors;
        auto bullet = std::make_unique<ShooterBullet>();
        bullet->SetBitmapName("shooter_bullet.png");
        bullet->SetRect(400, 200, 412, 208);
        bullet->SetPosition(400, 200);
        actors.push_back(std::move(bullet));
        auto thing = std::make_unique<test::PlainActor>(c.type);
        thing->SetRect(380, 190, 440, 250);
        actors.push_back(std::move(thing));
        RoomSpec room;
        room.walls = {kFloor};
        room.heroLeft = kHero.left;
        room.heroTop = kHero.top;
        room.actors = std::move(actors);
        ASSERT_TRUE(PlayRoom::Enter(Engine(), std::move(room)));
        auto* b = As<ShooterBullet>(Engine().Level().ActorAt(0, 0));
        ASSERT_EQ(b->SetUp(Engine().GetGraphicsEngine(), nullptr, 1), 1);
        b->SetSurface(Engine().GetGraphicsEngine()->LoadSurface(nullptr, "shooter_bullet.png"));
        game.Step();
        EXPECT_EQ(b->IsHit(), c.bursts ? 1 : 0);
    }
}

TEST_F(DangerPlayTest, AMineExplodesOnTheHeroAndASnapTrapBitesHimOnce) {
    std::vector<std::unique_ptr<Actor>> actors;
    auto mine = Placed<MovingMine>({100, 300, 122, 322}, "mine.png", 25.0f);
    mine->SetRange(300, kFloorTop);
    mine->SetSpeed(100.0f);
    mine->SetPauseDuration(4.0f);
    actors.push_back(std::move(mine));
    Enter(std::move(actors));
    MovingMine& m = *As<MovingMine>(Engine().Level().ActorAt(0, 0));
    ASSERT_TRUE(game.StepUntil([&] { return m.IsExploding() == 1; }, 30 * 2));
    const float afterHit = Hero().GetEnergy();
    EXPECT_LE(afterHit, 1000.0f - 25.0f);
    // The blast goes on costing him for its first fifth of a second, then no more.
    game.StepSeconds(0.4);
    const float afterBlast = Hero().GetEnergy();
    EXPECT_LT(afterBlast, afterHit);
    game.StepSeconds(0.5);
    EXPECT_EQ(Hero().GetEnergy(), afterBlast);

    std::vector<std::unique_ptr<Actor>> traps;
    auto snap = Placed<SnapTrap>({95, 335, 125, 400}, "snaptrap.png", 7.0f);
    snap->SetSpeed(10.0f);  // open for half a second
    snap->SetPausing(1);    // shut; it opens armed
    snap->SetPauseDuration(0.2f);
    traps.push_back(std::move(snap));
    Enter(std::move(traps));
    game.StepSeconds(0.6);  // one open phase
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 1000.0f - 7.0f);
}

}  // namespace
}  // namespace tavrel
