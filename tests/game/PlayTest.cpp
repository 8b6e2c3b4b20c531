// The hero plays a room, driven frame by frame with scripted keys.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "actors/Player.h"
#include "engine/play/ActorPass.h"
#include "objects/creatures/EagleEgg.h"
#include "objects/holes/GravelPile.h"
#include "objects/platforms/Lift.h"
#include "objects/projectiles/ShooterBullet.h"
#include "objects/terrain/PushBox.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "platform/SoundEngine.h"
#include "tools/lib/PlayRoom.h"
#include "tools/lib/SampleHero.h"

namespace tavrel {
namespace {

using test::Near;
namespace ps = PlayerState;

// Screen y grows downwards and a standing rectangle ends one pixel short of the surface. He is 30
// pixels tall, so on a floor whose top is 400 he spans 369 to 399, which is where the 31 in
// kStandTop comes from.
constexpr int kFloorTop = 400;
constexpr Rect kFloor = {0, kFloorTop, 640, 470};
// Standing on the floor: his bottom one pixel above it.
constexpr int kStandTop = kFloorTop - 31;
constexpr uint32_t kHeroBody = kHeroTunic;
// A pixel of his tunic while he stands, from his rectangle's top-left.
constexpr int kTunicX = 7, kTunicY = 15;

// Fixture with one game per test. Enter must run first, because Hero() and HeroRect() look the
// player up in the engine at each call. Tests that compare several rooms or frame times build
// further drivers of their own, so that nothing carries over from one case to the next.
class PlayTest : public ::testing::Test {
  protected:
    // Starts the game at `frameTime` seconds a frame and enters the room.
    void Enter(RoomSpec room, double frameTime = GameDriver::kFrameTime) {
        // The ASSERT macros end the function with a plain return, which is why Enter and
        // EnterFloor return void.
        ASSERT_TRUE(test::StartAtMainMenu(game));
        game.SetFrameTime(frameTime);
        game.Step(4);  // the frame timer's mean settles on the new frame time
        ASSERT_TRUE(PlayRoom::Enter(game.Engine(), std::move(room)));
    }
    void EnterFloor(int heroLeft = 100, double frameTime = GameDriver::kFrameTime) {
        RoomSpec room;
        room.walls = {kFloor};
        room.heroLeft = heroLeft;
        room.heroTop = kStandTop;
        Enter(std::move(room), frameTime);
    }
    Player& Hero() { return *game.Engine().GetPlayer(); }
    Rect HeroRect() { return Hero().GetRect(); }
    // No frame is stepped here after the release. Something that acts when a key is let go, such
    // as H or L in DeveloperKeys, therefore shows only after one more Step by the caller.
    void Hold(int code, int frames) {
        game.HoldKey(code);
        game.Step(frames);
        game.ReleaseKey(code);
    }

    GameDriver game;
};

// Thirty frames of the default frame time make one second, so a start at 200 ends near 241. The 15
// frames to the left are half a second and take back about 20.5 pixels.
TEST_F(PlayTest, WalkingMovesAt41PixelsASecondAndStops) {
    EnterFloor(200);
    game.HoldKey(DIK_RIGHT);
    game.Step(30);
    EXPECT_EQ(Hero().GetState(), ps::Walking);
    EXPECT_EQ(Hero().GetFacing(), 0);
    EXPECT_NEAR(Hero().GetX(), 241.0f, 1.5f);
    EXPECT_EQ(HeroRect().top, kStandTop);  // the floor holds him
    game.ReleaseKey(DIK_RIGHT);
    game.Step(2);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
    const float stop = Hero().GetX();
    Hold(DIK_LEFT, 15);
    EXPECT_EQ(Hero().GetFacing(), 1);
    EXPECT_NEAR(Hero().GetX(), stop - 20.5f, 1.5f);
    const Rect r = HeroRect();
    // The position is a float and the rectangle holds whole pixels: its left edge is x with the
    // fraction cut off, so x 220.9 gives 220.
    EXPECT_EQ(r.left, static_cast<int>(Hero().GetX()));
    EXPECT_EQ(r.right - r.left, 17);
    EXPECT_EQ(r.bottom - r.top, 30);
}

TEST_F(PlayTest, LeftAndRightTogetherStayPutFacingRight) {
    EnterFloor(200);
    game.HoldKey(DIK_LEFT);
    game.HoldKey(DIK_RIGHT);
    game.Step(20);
    EXPECT_NEAR(Hero().GetX(), 200.0f, 0.01f);
    EXPECT_EQ(Hero().GetFacing(), 0);
    EXPECT_EQ(Hero().GetState(), ps::Walking);  // he counts as moving
}

// The key is down for a single frame, then 90 frames give him three seconds to rise and land. From
// a top of 369 the highest point is expected near 332.
TEST_F(PlayTest, AJumpRises37PixelsAndLandsWithoutDamage) {
    EnterFloor(200);
    game.HoldKey(DIK_SPACE);
    game.Step();
    game.ReleaseKey(DIK_SPACE);
    EXPECT_EQ(Hero().GetState(), ps::Jumping);
    // The smallest top is the highest point, since y grows downwards.
    int highest = HeroRect().top;
    for (int i = 0; i < 90; ++i) {
        game.Step();
        highest = std::min(highest, HeroRect().top);
    }
    EXPECT_NEAR(highest, kStandTop - 37, 2);
    EXPECT_EQ(HeroRect().top, kStandTop);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

TEST_F(PlayTest, AJumpPressedInTheAirDoesNothing) {
    EnterFloor(200);
    Hold(DIK_SPACE, 10);  // held: one jump, not a second from the air
    game.Step(80);
    EXPECT_EQ(HeroRect().top, kStandTop);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
}

TEST_F(PlayTest, TheHeadBumpsOnACeilingAndHeFallsBack) {
    RoomSpec room;
    // The ceiling ends at 354. A free jump would take his top to about 332, so the ceiling is sure
    // to cut it short.
    constexpr int kCeilingBottom = kStandTop - 15;
    room.walls = {kFloor, {150, 300, 300, kCeilingBottom}};
    room.heroLeft = 200;
    room.heroTop = kStandTop;
    Enter(std::move(room));
    Hold(DIK_SPACE, 1);
    int highest = HeroRect().top;
    float bump = 0.0f;
    for (int i = 0; i < 60; ++i) {
        game.Step();
        highest = std::min(highest, HeroRect().top);
        // The largest value over the whole jump is kept, because the check asks only whether the
        // timer ran at some moment, not when.
        bump = std::max(bump, PlayRoom::HeadBumpTimer(game.Engine()));
    }
    EXPECT_GT(highest, kCeilingBottom);  // never into the ceiling
    EXPECT_GT(bump, 0.0f);
    EXPECT_EQ(HeroRect().top, kStandTop);
}

// pixels is how far his feet start above the floor's top, and energy is what he should have left
// after landing from a full 100. noFallDamage tells whether the developer keys that spare him are
// held on the way down.
struct FallCase {
    int pixels;
    bool noFallDamage;
    float energy;
};

// At 60 frames a second a fall counts a pixel a frame.
TEST_F(PlayTest, FallsCostEnergyBeyond71Pixels) {
    // Each counted pixel beyond 71 costs 100/48, about 2.08. A fall of 72 leaves about 97.92, and
    // one of 119 is 48 pixels over and costs 48 * 100/48 = 100, which is everything. The same 119
    // with the switch on costs nothing.
    const FallCase cases[] = {{71, false, 100.0f},
                              {72, false, 100.0f - 100.0f / 48.0f},
                              {119, false, 0.0f},
                              {119, true, 100.0f},
                              {60, false, 100.0f}};
    for (const FallCase& c : cases) {
        GameDriver driver;
        ASSERT_TRUE(test::StartAtMainMenu(driver));
        driver.SetFrameTime(1.0 / 60.0);
        driver.Step(4);
        RoomSpec room;
        room.walls = {kFloor};
        room.heroLeft = 200;
        // Subtracting his height of 30 puts his feet the wanted distance above the floor: for 72
        // the top is 298 and the bottom 328, which is 400 - 72.
        room.heroTop = kFloorTop - c.pixels - 30;
        room.heroState = ps::Falling;
        ASSERT_TRUE(PlayRoom::Enter(driver.Engine(), std::move(room)));
        Player& hero = *driver.Engine().GetPlayer();
        if (c.noFallDamage) {
            driver.HoldKey(DIK_LCONTROL);
            driver.HoldKey(DIK_LSHIFT);
            driver.HoldKey(DIK_F);
        }
        float counted = 0.0f;
        // The loop ends as soon as he leaves the falling state, so the checks see him right after
        // landing. The limit of 200 frames is well above the longest fall here, at a pixel a
        // frame, and keeps a hero who never lands from hanging the test.
        for (int i = 0; i < 200 && hero.GetState() == ps::Falling; ++i) {
            driver.Step();
            counted = std::max(counted, PlayRoom::FallDistance(driver.Engine()));
        }
        EXPECT_EQ(hero.GetRect().top, kStandTop) << c.pixels;
        EXPECT_NEAR(hero.GetEnergy(), c.energy, 0.001f) << c.pixels;
        if (c.energy <= 0.0f) {
            EXPECT_EQ(hero.IsDead(), 1);
            EXPECT_EQ(driver.State(), game_state::kGameOver);
        }
    }
}

TEST_F(PlayTest, SmallStepsAreClimbedAndHigherOnesBlock) {
    struct {
        int height;
        bool climbs;
    } cases[] = {{1, true}, {2, true}, {3, false}, {6, false}};
    for (const auto& c : cases) {
        GameDriver driver;
        ASSERT_TRUE(test::StartAtMainMenu(driver));
        RoomSpec room;
        // The step stands on the floor and starts at x 250. Unhindered, two seconds of walking
        // take his left edge from 200 to about 282, well onto it, while a blocked hero must stop
        // with his right edge short of 250.
        room.walls = {kFloor, {250, kFloorTop - c.height, 400, kFloorTop}};
        room.heroLeft = 200;
        room.heroTop = kStandTop;
        ASSERT_TRUE(PlayRoom::Enter(driver.Engine(), std::move(room)));
        Player& hero = *driver.Engine().GetPlayer();
        driver.HoldKey(DIK_RIGHT);
        driver.Step(60);
        if (c.climbs) {
            EXPECT_GT(hero.GetRect().left, 250) << c.height;
            // On top of the step the one-pixel gap holds as on the floor: for a height of 2 the
            // step's top is 398 and his bottom 397.
            EXPECT_EQ(hero.GetRect().bottom, kFloorTop - c.height - 1) << c.height;
        } else {
            EXPECT_LT(hero.GetRect().right, 250) << c.height;
            EXPECT_EQ(hero.GetRect().bottom, kFloorTop - 1) << c.height;
        }
    }
}

// The order of the key presses matters. Control stays down from here to the end, and Shift is let
// go half way, so the letters are tried first with both modifiers, then with Control alone, then
// with both again.
TEST_F(PlayTest, DeveloperKeys) {
    EnterFloor(200);
    GameEngine& e = game.Engine();
    // Energy is lowered first, since a refill could not be seen on a full hero. The same is done
    // further down, where H must not refill it.
    Hero().SetEnergy(40.0f);
    game.HoldKey(DIK_LCONTROL);
    game.HoldKey(DIK_LSHIFT);
    game.HoldKey(DIK_H);
    game.Step(5);
    EXPECT_EQ(Hero().GetEnergy(), 40.0f);  // nothing until H is let go
    game.ReleaseKey(DIK_H);
    game.Step();
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);

    EXPECT_EQ(PlayRoom::NoFallDamage(e), 0);
    Hold(DIK_F, 1);
    EXPECT_EQ(PlayRoom::NoFallDamage(e), 1);
    Hold(DIK_I, 1);
    EXPECT_EQ(PlayRoom::KeepEnergy(e), 1);
    Hold(DIK_W, 1);
    EXPECT_EQ(PlayRoom::DoorPass(e), 1);
    game.ReleaseKey(DIK_LSHIFT);  // the door pass runs out by itself
    // The two waits bracket the end of the pass: after 4.8 seconds it still holds, and after 5.2
    // seconds it is over.
    game.StepSeconds(4.8);
    EXPECT_EQ(PlayRoom::DoorPass(e), 1);
    game.StepSeconds(0.4);
    EXPECT_EQ(PlayRoom::DoorPass(e), 0);

    // Without both modifiers the letters do nothing.
    Hero().SetEnergy(30.0f);
    Hold(DIK_H, 2);
    game.Step();
    EXPECT_EQ(Hero().GetEnergy(), 30.0f);

    // Control has been down all along, so Shift alone completes the pair. L, like H, acts when it
    // is let go: three frames with it held leave the game playing.
    game.HoldKey(DIK_LSHIFT);
    game.HoldKey(DIK_L);
    game.Step(3);
    EXPECT_EQ(game.State(), game_state::kPlaying);
    game.ReleaseKey(DIK_L);
    game.Step();
    EXPECT_EQ(game.State(), game_state::kLevelCompleted);
}

TEST_F(PlayTest, F2LeavesForTheMainMenu) {
    EnterFloor(200);
    Hold(DIK_F2, 1);
    EXPECT_EQ(game.State(), game_state::kMainMenu);
}

TEST_F(PlayTest, TheSameWalkAt30And120FramesASecondEndsWithinAPixel) {
    // The lambda returns a value, so it has to use EXPECT_TRUE: an ASSERT needs a function that
    // returns void.
    auto walk = [](double frameTime) {
        GameDriver driver;
        EXPECT_TRUE(test::StartAtMainMenu(driver));
        driver.SetFrameTime(frameTime);
        driver.Step(4);
        RoomSpec room;
        room.walls = {kFloor, {280, 300, 300, kFloorTop}};
        room.heroLeft = 100;
        room.heroTop = kStandTop;
        EXPECT_TRUE(PlayRoom::Enter(driver.Engine(), std::move(room)));
        driver.HoldKey(DIK_RIGHT);
        // Each duration is a whole number of frames at both rates, for example 0.1 seconds is 3
        // frames at 30 and 12 at 120, so both runs hold the keys equally long. At walking speed he
        // is near 202 when he jumps, and another 1.6 seconds would bring his right edge to about
        // 285, so the wall at 280 takes part in the comparison.
        driver.StepSeconds(2.5);
        driver.HoldKey(DIK_SPACE);
        driver.StepSeconds(0.1);
        driver.ReleaseKey(DIK_SPACE);
        driver.StepSeconds(1.5);
        driver.ReleaseKey(DIK_RIGHT);
        driver.HoldKey(DIK_LEFT);
        driver.StepSeconds(1.0);
        driver.ReleaseKey(DIK_LEFT);
        driver.StepSeconds(1.0);
        const Player& hero = *driver.Engine().GetPlayer();
        return std::pair{hero.GetX(), hero.GetY()};
    };
    const auto slow = walk(1.0 / 30.0);
    const auto fast = walk(1.0 / 120.0);
    EXPECT_NEAR(slow.first, fast.first, 1.0f);
    EXPECT_NEAR(slow.second, fast.second, 1.0f);
    // Without this, two runs in which he never moved would agree perfectly and pass.
    EXPECT_GT(slow.first, 150.0f);  // he did walk
}

TEST_F(PlayTest, ASecondLongFrameDoesNotCarryHimThroughAThinWall) {
    RoomSpec room;
    // At one second a frame he strides 41 pixels. His right edge starts at 267, so one unchecked
    // stride would take it to 308, across the wall, and the next would carry his left edge beyond
    // it too.
    room.walls = {kFloor, {300, 250, 301, kFloorTop}};
    room.heroLeft = 250;
    room.heroTop = kStandTop;
    Enter(std::move(room), 1.0);
    game.HoldKey(DIK_RIGHT);
    game.Step(5);
    EXPECT_LT(HeroRect().right, 300);
    game.ReleaseKey(DIK_RIGHT);

    // Falling 60 pixels a frame onto a floor two pixels thick.
    GameDriver driver;
    ASSERT_TRUE(test::StartAtMainMenu(driver));
    driver.SetFrameTime(1.0);
    driver.Step(4);
    RoomSpec high;
    // His feet start at 130 and 60 pixels a frame would take them through 250 to 310, past the
    // platform. Had he dropped through, kFloor would catch him at 399, so a bottom of 299 proves
    // the thin floor held.
    high.walls = {kFloor, {400, 300, 600, 301}};
    high.heroLeft = 450;
    high.heroTop = 100;
    high.heroState = ps::Falling;
    ASSERT_TRUE(PlayRoom::Enter(driver.Engine(), std::move(high)));
    driver.Step(8);
    EXPECT_EQ(driver.Engine().GetPlayer()->GetRect().bottom, 299);
}

TEST_F(PlayTest, WhateverTheKeysHeNeverLeavesThePlayArea) {
    RoomSpec room;
    room.walls = {{300, 200, 340, 240}};  // no floor: the bottom of the play area holds him
    room.heroLeft = 600;
    room.heroTop = 60;
    room.heroState = ps::Falling;
    Enter(std::move(room));
    const Rect bounds = PlayRoom::Bounds(game.Engine());
    // The falls must not end the game.
    game.HoldKey(DIK_LCONTROL);
    game.HoldKey(DIK_LSHIFT);
    Hold(DIK_F, 1);
    game.ReleaseKey(DIK_LCONTROL);
    game.ReleaseKey(DIK_LSHIFT);
    const int keys[] = {DIK_LEFT, DIK_RIGHT, DIK_UP, DIK_DOWN, DIK_SPACE};
    const double frameTimes[] = {1.0, 0.5, 1.0 / 30.0, 1.0 / 120.0};
    // The fixed seed makes each run press the same keys. The engine's sequence is laid down by the
    // standard, while the library's distributions may differ between implementations, so plain
    // remainders are used instead.
    std::mt19937 random(7);
    for (int i = 0; i < 600; ++i) {
        if (i % 10 == 0)
            game.SetFrameTime(frameTimes[random() % 4]);
        // Every key is drawn afresh each frame with odds of one in three, so opposite directions
        // and jumps overlap freely, and a key may stay down over a change of frame time.
        for (int key : keys) {
            if (random() % 3 == 0)
                game.HoldKey(key);
            else
                game.ReleaseKey(key);
        }
        game.Step();
        // A game that left play would leave him lying still inside the bounds, and the checks
        // below would go on passing without testing anything.
        ASSERT_EQ(game.State(), game_state::kPlaying);
        const Rect r = HeroRect();
        ASSERT_GE(r.left, bounds.left) << i;
        ASSERT_LE(r.right, bounds.right) << i;
        ASSERT_GE(r.top, bounds.top) << i;
        ASSERT_LE(r.bottom, bounds.bottom) << i;
    }
}

TEST_F(PlayTest, WalkingIntoTheRightEdgeKeepsHimAt629) {
    RoomSpec room;
    room.walls = {kFloor};
    // His right edge starts at 607 and one frame of a second would take it to 648, so the very
    // first step has to be cut short at 629.
    room.heroLeft = 590;
    room.heroTop = kStandTop;
    Enter(std::move(room), 1.0);
    game.HoldKey(DIK_RIGHT);
    game.Step(3);
    EXPECT_EQ(HeroRect().right, 629);
}

// Records the order objects are updated in and draws a flat box.
std::vector<std::string>* g_updates = nullptr;

// One class stands in for many kinds of object: the type given to the constructor is what the pass
// and the collision code see. The test that sets g_updates has to set it back to null before its
// vector goes out of scope, and while it is null nothing is recorded.
class Recorder : public Actor {
  public:
    Recorder(std::string name, int type, Rect r) : name_(std::move(name)) {
        type_ = type;
        rect_ = r;
        // The rectangle and the float position are separate fields, so both are filled from the
        // same corner to start in agreement.
        x_ = static_cast<float>(r.left);
        y_ = static_cast<float>(r.top);
    }
    int Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) override {
        if (g_updates)
            g_updates->push_back(name_);
        return Actor::Update(gfx, sfx, timer);
    }
    // Does nothing, so a recorder can overlap the hero without affecting him. The boxes of the
    // pass test lie right across him.
    void Touch(Actor*, FrameTimer*) override {}

  private:
    std::string name_;
};

// A hazard of a real class whose activity the test ends.
template <class Base>
class Spendable : public Base {
  public:
    // Inside the play area and clear of the others: a falling egg or bullet flies on.
    explicit Spendable(int left) {
        // The base depends on the template parameter, so its inherited members are found only
        // through this->.
        this->rect_ = {left, 60, left + 8, 70};
        this->SetPosition(static_cast<float>(left), 60.0f);
    }
    void Spend() { this->active_ = 0; }
};

TEST_F(PlayTest, ThePassUpdatesAndDrawsInListOrderAndTheHeroLast) {
    std::vector<std::string> updates;
    g_updates = &updates;
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 200;
    room.heroTop = kStandTop;
    // The box spans 190 to 240 and 360 to 400. The hero at 200, 369 stands inside it, with a
    // margin left over where the boxes show without him.
    const Rect box = {190, 360, 240, 400};
    room.actors.push_back(std::make_unique<Recorder>("first", ActorType::TwoFrameObject, box));
    room.actors.push_back(std::make_unique<Recorder>("ladder", ActorType::Ladder, box));
    room.actors.push_back(std::make_unique<Recorder>("hazard", ActorType::Hazard, box));
    room.actors.push_back(std::make_unique<Recorder>("wall", ActorType::InvisibleWall, box));
    room.actors.push_back(std::make_unique<Recorder>("dest", ActorType::TeleportDest, box));
    room.actors.push_back(std::make_unique<Recorder>("save", ActorType::SavePoint, box));
    auto hidden = std::make_unique<Recorder>("hidden", ActorType::TwoFrameObject, box);
    hidden->SetHidden(1);
    room.actors.push_back(std::move(hidden));
    room.actors.push_back(std::make_unique<Recorder>("second", ActorType::ActionActor, box));
    Enter(std::move(room));
    GameEngine& e = game.Engine();
    NodeList<Actor>& actors = PlayRoom::Actors(e);
    // The two drawn ones show pictures: the second is drawn over the first.
    GraphicsEngine& gfx = *e.GetGraphicsEngine();
    actors.At(0)->SetSurface(gfx.LoadSurface(nullptr, "room.jpg"));
    actors.At(7)->SetSurface(gfx.LoadSurface(nullptr, "loading.jpg"));
    // Drops whatever was recorded while the room was being entered, so that the list holds exactly
    // one frame.
    updates.clear();
    game.Step();
    g_updates = nullptr;
    EXPECT_EQ(updates, (std::vector<std::string>{"first", "second"}));
    // The teleporting state's pass draws the invisible helpers but not the departure pad.
    updates.clear();
    g_updates = &updates;
    // The current actor plays the departure pad here. Of the two objects the normal pass updates,
    // "first" is now left out and "second" stays, while "wall" and "save" join in. The ladder, the
    // hazard, the arrival point and the hidden object appear in neither list.
    PlayRoom::SetCurrentActor(e, actors.At(0));
    EXPECT_EQ(ActorPass(e).Run(1), 1);
    PlayRoom::SetCurrentActor(e, nullptr);
    g_updates = nullptr;
    EXPECT_EQ(updates, (std::vector<std::string>{"wall", "save", "second"}));
    // The hero is drawn over both.
    const Rect r = HeroRect();
    EXPECT_TRUE(Near(game.Pixel(r.left + kTunicX, r.top + kTunicY), kHeroBody))
        << game.Pixel(r.left + kTunicX, r.top + kTunicY);
    // Beside him the second box covers the first.
    const uint16_t beside = game.Pixel(box.left + 3, box.top + 3);
    EXPECT_FALSE(Near(beside, 0x203040, 8)) << beside;
    EXPECT_FALSE(Near(beside, kHeroBody)) << beside;
}

TEST_F(PlayTest, SpentEggsAndBulletsAreRemovedTogether) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroTop = kStandTop;
    room.actors.push_back(std::make_unique<Spendable<EagleEgg>>(20));
    room.actors.push_back(std::make_unique<Recorder>("keep", ActorType::TwoFrameObject, Rect{}));
    room.actors.push_back(std::make_unique<Spendable<ShooterBullet>>(60));
    room.actors.push_back(std::make_unique<Spendable<Hazard>>(100));  // not a projectile
    Enter(std::move(room));
    NodeList<Actor>& actors = PlayRoom::Actors(game.Engine());
    SoundEngine& sfx = *game.Engine().GetSoundEngine();
    const int sound = sfx.LoadSound("click.wav");
    // The egg gets a sound this test has loaded itself, so the id is still known after the egg is
    // gone and can be tried again.
    actors.At(0)->SetSound1(sound);
    game.Step();
    EXPECT_EQ(actors.GetCount(), 4);  // active ones stay
    // The casts rely on the list keeping the order of the push_back calls: 0 egg, 1 recorder, 2
    // bullet, 3 hazard.
    static_cast<Spendable<EagleEgg>*>(actors.At(0))->Spend();
    static_cast<Spendable<ShooterBullet>*>(actors.At(2))->Spend();
    static_cast<Spendable<Hazard>*>(actors.At(3))->Spend();
    // Both leave in the same frame. Removing index 0 shifts the bullet from 2 to 1, and it must
    // not be skipped for that. The hazard is just as inactive but stays, because being spent
    // removes only the eggs and bullets.
    game.Step();
    ASSERT_EQ(actors.GetCount(), 2);
    EXPECT_EQ(actors.At(0)->GetType(), ActorType::TwoFrameObject);
    EXPECT_EQ(actors.At(1)->GetType(), ActorType::Hazard);
    EXPECT_EQ(sfx.Play(sound, 0), 0);  // its sound went with it
}

TEST_F(PlayTest, TheEnteringEffectHidesAndHoldsTheHeroAtTheStart) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 200;
    room.heroTop = kStandTop;
    room.entering = true;
    Enter(std::move(room));
    // Right is held from the start to the end. It has no effect while the effect runs, and half a
    // second after it is over the same key press moves him.
    game.HoldKey(DIK_RIGHT);
    game.StepSeconds(1.0);
    EXPECT_EQ(PlayRoom::Entering(game.Engine()), 1);
    EXPECT_EQ(Hero().GetX(), 200.0f);
    const Rect r = HeroRect();
    EXPECT_FALSE(Near(game.Pixel(r.left + kTunicX, r.top + kTunicY), kHeroBody));
    game.StepSeconds(4.0);
    EXPECT_EQ(PlayRoom::Entering(game.Engine()), 0);
    game.StepSeconds(0.5);
    EXPECT_GT(Hero().GetX(), 200.0f);
}

TEST_F(PlayTest, LandingOnAnInvisibleWallCostsNothing) {
    EnterFloor(200);
    GameEngine& e = game.Engine();
    for (int type : {ActorType::InvisibleWall, ActorType::Drawbridge}) {
        // He has fallen 100 pixels and his feet are two pixels into the object.
        Recorder block("block", type, {150, 300, 300, 320});
        // The first round leaves him landed at 299, so every round sets up energy, state,
        // rectangle and position again.
        Hero().SetEnergy(100.0f);
        Hero().SetState(ps::Falling);
        Hero().SetRect(200, 272, 217, 302);
        Hero().SetPosition(200.0f, 272.0f);
        PlayRoom::SetFallDistance(e, 100.0f);
        // The collision is called directly, without stepping a frame, so no gravity adds to the
        // 100 pixels set above.
        e.GetCollision().BlockPlayer(block);
        EXPECT_EQ(HeroRect().bottom, 299) << type;
        EXPECT_EQ(Hero().GetState(), ps::Walking) << type;
        // The drawbridge charges the usual price: 100 - 71 = 29 pixels over the limit, at 100/48
        // each, leaves about 39.58.
        const float expected =
            type == ActorType::InvisibleWall ? 100.0f : 100.0f - 29 * 100.0f / 48;
        EXPECT_FLOAT_EQ(Hero().GetEnergy(), expected) << type;
    }
}

// One pixel below his feet the support probe asks what he stands on; some
// objects hold him only in their levels, from their own lines.
TEST_F(PlayTest, TheSupportProbeHoldsHimWhereHisLevelsObjectsDo) {
    EnterFloor(120);
    GameEngine& e = game.Engine();
    namespace at = ActorType;
    // The probed line is heroBottom + 1. On level 4 the mover reaches from 250 to 320, yet feet at
    // 265, which probe 266, are held, while feet at 264 find nothing although they are inside it.
    // The room's floor at 400 lies below every case and can't hold him by mistake.
    struct {
        const char* what;
        int level;
        int type;
        Rect object;
        int heroBottom;
        bool held;
    } cases[] = {
        {"on a drawbridge", 1, at::Drawbridge, {100, 300, 200, 320}, 299, true},
        {"on a motor mover", 1, at::MotorMover, {100, 300, 200, 320}, 299, true},
        {"level 4 mover from 266", 4, at::MotorMover, {100, 250, 200, 320}, 265, true},
        {"level 4 mover above 266", 4, at::MotorMover, {100, 250, 200, 320}, 264, false},
        {"level 21 mover from 138", 21, at::MotorMover, {100, 120, 200, 200}, 137, true},
        {"level 21 mover above 138", 21, at::MotorMover, {100, 120, 200, 200}, 136, false},
        {"level 7 pile foot at 361", 7, at::GravelPile, {100, 300, 200, 420}, 360, true},
        {"level 7 pile above 361", 7, at::GravelPile, {100, 300, 200, 420}, 359, false},
        {"level 16 pile foot at 225", 16, at::GravelPile, {100, 150, 200, 300}, 224, true},
        {"level 16 pile above 225", 16, at::GravelPile, {100, 150, 200, 300}, 223, false},
        {"a pile of another level", 1, at::GravelPile, {100, 300, 200, 420}, 360, false},
    };
    for (const auto& c : cases) {
        PlayRoom::SetLevel(e, c.level);
        // He leaves his platform before the list is cleared, so that nothing of the last case's
        // object counts in this one.
        PlayRoom::LeavePlatform(e);
        NodeList<Actor>& actors = PlayRoom::Actors(e);
        actors.Clear();
        if (c.type == at::GravelPile) {
            auto pile = std::make_unique<GravelPile>();
            pile->SetRect(c.object.left, c.object.top, c.object.right, c.object.bottom);
            actors.AddNode(std::move(pile));
        } else {
            actors.AddNode(std::make_unique<Recorder>("object", c.type, c.object));
        }
        const int top = c.heroBottom - Player::kHeight;
        Hero().SetRect(120, top, 120 + Player::kWidth, c.heroBottom);
        Hero().SetPosition(120.0f, static_cast<float>(top));
        Hero().SetState(ps::Idle);
        // Only the probe runs, no whole frame, so the result depends on this one object and not on
        // gravity or keys.
        e.GetCollision().CheckPlayerSupport();
        EXPECT_EQ(Hero().GetState(), c.held ? ps::Idle : ps::Falling) << c.what;
        EXPECT_EQ(HeroRect().bottom, c.heroBottom) << c.what;  // the probe puts him back
    }
    // A pile dug away holds nobody, even at its foot.
    PlayRoom::SetLevel(e, 7);
    PlayRoom::LeavePlatform(e);
    NodeList<Actor>& actors = PlayRoom::Actors(e);
    actors.Clear();
    auto dug = std::make_unique<GravelPile>();
    dug->SetRect(100, 300, 200, 420);
    // Feet at 360 on level 7 are the case that was held in the table above. Only the inactive
    // state differs, so it alone must make him fall.
    dug->SetActive(0);
    actors.AddNode(std::move(dug));
    Hero().SetRect(120, 330, 120 + Player::kWidth, 360);
    Hero().SetPosition(120.0f, 330.0f);
    Hero().SetState(ps::Idle);
    e.GetCollision().CheckPlayerSupport();
    EXPECT_EQ(Hero().GetState(), ps::Falling);
    PlayRoom::LeavePlatform(e);
    PlayRoom::Actors(e).Clear();
}

TEST_F(PlayTest, LooseObjectsFallUntilSomethingHoldsThem) {
    RoomSpec room;
    room.walls = {kFloor};
    room.heroLeft = 500;
    room.heroTop = kStandTop;
    room.actors.push_back(
        std::make_unique<Recorder>("ladder", ActorType::Ladder, Rect{90, 300, 130, 400}));
    Enter(std::move(room));
    GameEngine& e = game.Engine();
    struct {
        int type;
        Rect start;
        int expectedTop;  // after one second of frames
    } cases[] = {
        // 60 pixels a second (40 for a box) beside the probe's pixel a frame.
        {ActorType::TwoFrameObject, {200, 100, 220, 120}, 100 + 30 + 60},
        {ActorType::PushBox, {200, 100, 220, 120}, 100 + 30 + 40},
        {ActorType::TwoFrameObject, {200, 379, 220, 399}, 379},  // on the floor
        {ActorType::TwoFrameObject, {100, 279, 120, 299}, 279},  // on the ladder's top
    };
    for (const auto& c : cases) {
        std::unique_ptr<Actor> loose;
        if (c.type == ActorType::PushBox)
            loose = std::make_unique<PushBox>();
        else
            loose = std::make_unique<Recorder>("loose", c.type, c.start);
        loose->SetRect(c.start.left, c.start.top, c.start.right, c.start.bottom);
        loose->SetPosition(static_cast<float>(c.start.left), static_cast<float>(c.start.top));
        // The object is not in the room's list, so nothing but these 30 calls moves it. An object
        // 20 pixels wide that starts at 100 should end near 190, or near 170 if it is a box.
        for (int i = 0; i < 30; ++i)
            e.GetCollision().ApplyActorGravity(*loose);
        EXPECT_NEAR(loose->GetRect().top, c.expectedTop, 2) << c.type << " " << c.start.top;
        EXPECT_EQ(loose->GetRect().Height(), 20);
    }
    // Pushed out of a wall by the side it went in.
    struct {
        Rect start;
        Rect expected;
    } pushes[] = {
        {{100, 390, 120, 410}, {100, 379, 120, 399}},  // into the floor from above
        {{100, 395, 120, 415}, {100, 379, 120, 399}},
    };
    for (const auto& p : pushes) {
        Recorder loose("loose", ActorType::TwoFrameObject, p.start);
        e.GetCollision().CollideActorWithWalls(loose);
        EXPECT_EQ(loose.GetRect(), p.expected) << p.start.top;
    }
}

// A bottom corner caught on a ledge: a wall lets the object out the shallower
// way (here up by 9 rather than left by 11), an object that pushes out sends it
// sideways whatever the depths.
TEST_F(PlayTest, AnObjectCaughtByItsBottomCornerLeavesAWallUpwardsAndADoorSideways) {
    RoomSpec room;
    room.walls = {kFloor, {560, 350, 640, 470}};
    room.heroLeft = 450;
    room.heroTop = kStandTop;
    room.actors.push_back(
        std::make_unique<Recorder>("door", ActorType::Door, Rect{300, 350, 380, 470}));
    Enter(std::move(room));
    Collision collision = game.Engine().GetCollision();

    Recorder onWall("loose", ActorType::TwoFrameObject, {550, 338, 570, 358});
    collision.CollideActorWithWalls(onWall);
    EXPECT_EQ(onWall.GetRect(), (Rect{550, 329, 570, 349}));

    // The overlap is the same as on the wall, 9 pixels from the top and 11 from the side. The door
    // still sends the object left, from 290 to 279, and its height on the screen does not change.
    Recorder onDoor("loose", ActorType::TwoFrameObject, {290, 338, 310, 358});
    collision.CollideActorWithActors(onDoor);
    EXPECT_EQ(onDoor.GetRect(), (Rect{279, 338, 299, 358}));
}

TEST_F(PlayTest, ALiftCarriesTheHeroAndGivesWayWhenItSqueezesHim) {
    RoomSpec room;
    room.walls = {kFloor, {150, 200, 300, 220}};  // a ceiling over the lift
    room.heroLeft = 200;
    // His feet are at 299, one pixel above the lift's top, so he stands on it from the first
    // frame.
    room.heroTop = 300 - 31;
    auto down = std::make_unique<Lift>();  // 30 pixels a second, down to 420
    down->SetRect(180, 300, 240, 310);
    down->SetPosition(180.0f, 300.0f);
    down->SetMotionAxis(2);
    down->SetDirection(1);
    down->SetRange(230, 430);
    room.actors.push_back(std::move(down));
    Enter(std::move(room));
    // The pointer was moved into the room and then into the game, so the lift has to be fetched
    // again from the list that now owns it.
    Actor& lift = *PlayRoom::Actors(game.Engine()).At(0);
    game.StepSeconds(1.0);
    EXPECT_EQ(Hero().GetState(), ps::Idle);
    EXPECT_EQ(HeroRect().bottom, lift.GetRect().top - 1);  // carried down with it
    EXPECT_GT(HeroRect().top, 300 - 31 + 15);

    lift.SetDirection(0);  // up, towards the ceiling
    // His head touches the ceiling when his top is 221 and his feet are at 251, with the lift at
    // 252. From about 330 at 30 pixels a second that takes some 2.6 seconds. The remaining 1.9
    // carry the lift down about 57 pixels, short of the lower end of its range, so it turns only
    // once and he pays one point.
    game.StepSeconds(4.5);
    EXPECT_FLOAT_EQ(Hero().GetEnergy(), 99.0f);  // squeezed once
    EXPECT_EQ(lift.GetDirection(), 1);           // and the lift turned back
    EXPECT_GE(HeroRect().top, 221);              // never into the ceiling
    EXPECT_EQ(Hero().GetState(), ps::Idle);
}

}  // namespace
}  // namespace tavrel
