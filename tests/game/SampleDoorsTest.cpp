// The sample levels' doors and climbing objects played with scripted keys:
// level 2's second room is climbed up to the ledge and down the rope, and
// its door opens from the floor switch and lets the hero through, also after
// a save made while it opened; the switched barrier and doors of levels 14,
// 19 and 23 open in time for a hero walking right.
#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "actors/Item.h"
#include "actors/Player.h"
#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "objects/climbing/Ladder.h"
#include "objects/climbing/Rope.h"
#include "objects/doors/Barrier.h"
#include "objects/doors/Door.h"
#include "objects/doors/DoorEx.h"
#include "platform/KeyCodes.h"
#include "playthrough/RoomPlay.h"
#include "tools/lib/GameDriver.h"

namespace tavrel {
namespace {

namespace gs = game_state;
namespace ps = PlayerState;

constexpr int kFloorTop = 440;
constexpr int kLedgeTop = 330;

class SampleDoorsTest : public ::testing::Test {
  protected:
    // A new game moved on to `level`, part index `part`, the hero landed.
    void Play(int level, int part = 0) {
        ASSERT_TRUE(test::StartAtMainMenu(game));
        game.ClickAt(test::kNewGame[0], test::kNewGame[1]);
        ASSERT_EQ(game.State(), gs::kPlaying) << game.LogText();
        if (level != 1) {
            game.Engine().UnloadLevel();
            ASSERT_EQ(game.Engine().LoadLevel(level, 0), 1) << game.LogText();
        }
        ASSERT_TRUE(Landed(300));
        while (game.Engine().Level().part < part) {
            const int from = game.Engine().Level().part;
            OpenRoom(level, from);
            ASSERT_FALSE(HasFatalFailure());
            game.HoldKey(DIK_RIGHT);
            ASSERT_TRUE(game.StepUntil([&] { return game.State() == gs::kTeleporting; }, 900));
            game.ReleaseKey(DIK_RIGHT);
            ASSERT_TRUE(game.StepUntil(
                [&] { return game.State() == gs::kPlaying && Engine().Level().part > from; }, 300));
            ASSERT_TRUE(Landed(300));
        }
    }
    bool Landed(int frames) {
        return game.StepUntil(
            [&] {
                return game.State() == gs::kPlaying && !Engine().IsEnteringLevel() &&
                       Hero().GetState() == ps::Idle;
            },
            frames);
    }
    // The first actor of class T in the current part.
    template <class T>
    T* Find() {
        for (Actor& a : Engine().Level().actors[Engine().Level().part]) {
            if (T* t = As<T>(a))
                return t;
        }
        return nullptr;
    }
    // What the whole-game play does in a room that is closed by more than walking.
    void OpenRoom(int level, int part) {
        if (const test::RoomPlay* room = test::FindRoomPlay(level, part))
            room->play(game);
    }
    // Opens the room he is in as the whole-game play does, then holds Right
    // until the room's pad takes him on or ends the level; true when it did.
    // (Later rooms may be closed by more than walking.)
    bool WalkOut() {
        OpenRoom(Engine().Level().number, Engine().Level().part);
        if (HasFatalFailure())
            return false;
        game.HoldKey(DIK_RIGHT);
        const bool done = game.StepUntil(
            [&] { return game.State() == gs::kTeleporting || game.State() == gs::kLevelCompleted; },
            30 * 30);
        game.ReleaseKey(DIK_RIGHT);
        return done;
    }
    // Holds Right until he is through `door`: in level 2 the door the trophies
    // open stands right behind it, before the pad.
    bool WalkThrough(const Actor& door) {
        game.HoldKey(DIK_RIGHT);
        const bool through =
            game.StepUntil([&] { return HeroRect().right > door.GetRect().right; }, 30 * 10);
        game.ReleaseKey(DIK_RIGHT);
        return through;
    }
    GameEngine& Engine() { return game.Engine(); }
    Player& Hero() { return *game.Engine().GetPlayer(); }
    Rect HeroRect() { return Hero().GetRect(); }

    GameDriver game;
};

TEST_F(SampleDoorsTest, LevelTwosSecondRoomIsClimbedUpToTheLedgeAndDownTheRope) {
    Play(2, 1);
    const Ladder* ladder = Find<Ladder>();
    ASSERT_NE(ladder, nullptr);
    const Rect l = ladder->GetRect();
    // Along the floor to the ladder, right of the ledge.
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return HeroRect().left >= l.left + 2; }, 600));
    game.ReleaseKey(DIK_RIGHT);
    ASSERT_LE(HeroRect().right, l.right);
    // Up above the ledge, then left onto it.
    game.HoldKey(DIK_UP);
    ASSERT_TRUE(game.StepUntil([&] { return HeroRect().bottom < kLedgeTop - 15; }, 300));
    EXPECT_EQ(Hero().GetState(), ps::OnLadder);
    game.HoldKey(DIK_LEFT);
    ASSERT_TRUE(game.StepUntil(
        [&] {
            return HeroRect().bottom == kLedgeTop - 1 && HeroRect().right < l.left &&
                   Hero().GetState() == ps::Walking;
        },
        300));
    game.ReleaseKey(DIK_UP);
    // Along the ledge and off its far end onto the rope, and down it.
    game.HoldKey(DIK_DOWN);
    ASSERT_TRUE(game.StepUntil([&] { return Hero().GetState() == ps::OnRope; }, 600));
    game.ReleaseKey(DIK_LEFT);
    const Rope* rope = Find<Rope>();
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(HeroRect().left, rope->GetRect().left - 3);  // hanging on its left, facing left
    // The floor under his feet ends the climb.
    ASSERT_TRUE(game.StepUntil(
        [&] { return HeroRect().bottom == kFloorTop - 1 && Hero().GetState() != ps::OnRope; },
        300));
    game.ReleaseKey(DIK_DOWN);
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);  // no fall on the way
    // At the foot of the rope lies the room's coin.
    const int carried = Engine().GetInventory().GetInventoryCount();
    ASSERT_GE(carried, 1);
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(carried - 1)->GetName(), "Coin");

    // Right again: the floor switch opens the door ahead of him.
    const Door* door = Find<Door>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->IsOpen(), 0);
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsOpen() == 1; }, 600));
    EXPECT_EQ(Engine().GetBanner().text, "Door opened");
    EXPECT_TRUE(WalkThrough(*door)) << game.LogText();
}

TEST_F(SampleDoorsTest, AGameSavedWhileTheDoorOpensLoadsWithItOpenAndHeWalksThrough) {
    Play(2, 1);
    Door* door = Find<Door>();
    ASSERT_NE(door, nullptr);
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil([&] { return door->IsMoving() == 1; }, 900));
    game.ReleaseKey(DIK_RIGHT);
    game.Step(5);
    ASSERT_EQ(door->IsMoving(), 1);
    Engine().SetSelectedSaveSlot(0);
    ASSERT_EQ(Engine().SaveGame(), 1);
    EXPECT_EQ(door->IsMoving(), 1);  // the game goes on as it was

    game.TapKey(DIK_F2);
    ASSERT_EQ(game.State(), gs::kMainMenu);
    Engine().SetSelectedSaveSlot(0);
    ASSERT_EQ(Engine().LoadGame(), 1) << game.LogText();
    Engine().SetGameState(gs::kPlaying);
    ASSERT_EQ(Engine().Level().part, 1);
    const Door* loaded = Find<Door>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->IsOpen(), 1);
    EXPECT_EQ(loaded->GetRect().Height(), Door::kOpenHeight);
    EXPECT_EQ(loaded->IsMoving(), 0);
    EXPECT_TRUE(WalkThrough(*loaded)) << game.LogText();
}

struct Switched {
    int level, part;
    // It opens at least this late after its switch, in seconds.
    double delay;
};

class SwitchedDoorTest : public SampleDoorsTest, public ::testing::WithParamInterface<Switched> {};

TEST_P(SwitchedDoorTest, ItOpensInTimeForAHeroWalkingRight) {
    const Switched& c = GetParam();
    Play(c.level, c.part);
    ActionActor* object = Find<Barrier>();
    if (!object)
        object = Find<DoorEx>();
    if (!object)
        object = Find<Door>();
    ASSERT_NE(object, nullptr);
    const int bottom = object->GetRect().bottom;
    // Told by its switch: a barrier or a delayed door starts its wait, a door opens.
    auto told = [&] {
        if (const Barrier* barrier = As<Barrier>(object))
            return barrier->IsDelayRunning() == 1;
        if (const Door* door = As<Door>(object))
            return door->IsOpen() == 1 || door->IsDelayRunning() == 1;
        return As<DoorEx>(object)->IsOpen() == 1;
    };
    auto opened = [&] {
        if (const Barrier* barrier = As<Barrier>(object))
            return barrier->IsActive() == 0;
        return object->GetRect().bottom < bottom;
    };
    game.HoldKey(DIK_RIGHT);
    ASSERT_TRUE(game.StepUntil(told, 900));
    int frames = 0;
    while (!opened() && frames < 300) {
        game.Step();
        ++frames;
    }
    EXPECT_TRUE(opened());
    EXPECT_GE(frames * GameDriver::kFrameTime, c.delay);
    EXPECT_LT(frames * GameDriver::kFrameTime, c.delay + 0.2);
    game.ReleaseKey(DIK_RIGHT);
    EXPECT_TRUE(WalkOut()) << game.LogText();
    EXPECT_EQ(Hero().GetEnergy(), 100.0f);
}

// Level 14's barrier waits 0.8 s, level 23's door 2 s; level 19's door comes
// down on heads while closed, so it must open at once.
INSTANTIATE_TEST_SUITE_P(Levels, SwitchedDoorTest,
                         ::testing::Values(Switched{14, 1, 0.7}, Switched{19, 0, 0.0},
                                           Switched{23, 0, 1.9}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

}  // namespace
}  // namespace tavrel
