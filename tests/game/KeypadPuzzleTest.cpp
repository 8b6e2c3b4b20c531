// The coded doors and the safes: codes typed by clicking the keys of their
// windows, a wrong code cleared, the door rising out of the hero's way and
// the safes handing over their own rewards.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "OperateRoom.h"
#include "engine/SaveSlot.h"
#include "engine/screens/Screens.h"
#include "platform/SoundEngine.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "puzzles/PuzzleAnswers.h"
#include "puzzles/SafePuzzle.h"

namespace tavrel {
namespace {

using namespace test;
namespace gs = game_state;

// A sound engine that is never started, and the clock the pauses wait on.
struct Quiet {
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
};

struct LockCase {
    const char* name;
    int level;
    int variant;  // safes only
    bool door;
    answers::LockCode code;
    const char* reward;  // safes only
    Rect hoverZero;      // where key 0's picture goes
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

const LockCase kLocks[] = {
    {"DoorLevel3", 3, 0, true, answers::kDoorLevel3, "", {365, 281, 377, 293}},
    {"DoorLevel25", 25, 0, true, answers::kDoorLevel25, "", {365, 281, 377, 293}},
    {"SafeLevel5", 5, 0, false, answers::kSafeLevel5, "Bearing", {311, 331, 323, 341}},
    {"UpperSafe", 25, 0, false, answers::kUpperSafeLevel25, "Golden coins", {311, 331, 323, 341}},
    {"LowerSafe", 25, 1, false, answers::kLowerSafeLevel25, "Silver coins", {311, 331, 323, 341}},
};

std::unique_ptr<KeypadPuzzle> MakeLock(const LockCase& c, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (c.door) {
        auto door = std::make_unique<CodedDoorPuzzle>();
        door->SetLevel(c.level);
        door->SetSoundEnabled(1);
        EXPECT_EQ(door->SetUp(gfx, sfx, 0), 1);
        return door;
    }
    auto safe = std::make_unique<SafePuzzle>();
    safe->SetLevel(c.level);
    safe->SetVariant(c.variant);
    safe->SetSoundEnabled(1);
    EXPECT_EQ(safe->SetUp(gfx, sfx, 0), 1);
    return safe;
}

class KeypadLock : public ::testing::TestWithParam<LockCase> {};

TEST_P(KeypadLock, DigitsFillFromTheFirstSlotAndOnlyTheRightCodeOpens) {
    const LockCase& c = GetParam();
    Quiet quiet;
    auto lock = MakeLock(c, nullptr, nullptr);
    lock->SetPauseClock(&quiet.clock);
    auto press = [&](int digit) { return lock->ClickHotSpot(digit + 2, quiet.sfx, 0); };
    auto ok = [&] { return lock->ClickHotSpot(1, quiet.sfx, 0); };

    // Four right digits are not enough: OK clears them without a pause.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(press(c.code[i]), AssembleResult::Stay);
    EXPECT_EQ(quiet.clock.SleptMilliseconds(), 4u * 150);
    EXPECT_EQ(ok(), AssembleResult::Stay);
    EXPECT_EQ(quiet.clock.SleptMilliseconds(), 4u * 150);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(lock->GetSlot(i), KeypadPuzzle::kEmpty);

    // One wrong digit anywhere is wrong; a sixth digit changes nothing but still pauses.
    for (int i = 0; i < 5; ++i)
        press(i == 2 ? (c.code[i] + 1) % 10 : c.code[i]);
    press((c.code[4] + 1) % 10);
    EXPECT_EQ(lock->GetSlot(4), c.code[4]);
    EXPECT_EQ(quiet.clock.SleptMilliseconds(), 10u * 150);
    EXPECT_EQ(ok(), AssembleResult::Stay);
    EXPECT_EQ(lock->IsActive(), 1);
    EXPECT_EQ(lock->GetSlot(0), KeypadPuzzle::kEmpty);

    for (int i = 0; i < 5; ++i)
        press(c.code[i]);
    EXPECT_EQ(ok(), c.door ? AssembleResult::Close : AssembleResult::SolvedReward);
    EXPECT_EQ(lock->IsActive(), 0);
    if (c.door) {
        EXPECT_EQ(static_cast<CodedDoorPuzzle&>(*lock).IsOpening(), 1);
    } else {
        EXPECT_EQ(lock->GetRewardItemName(), c.reward);
    }
}

TEST_P(KeypadLock, GoBackForceSolveAndStrayHotSpots) {
    Quiet quiet;
    auto lock = MakeLock(GetParam(), nullptr, nullptr);
    EXPECT_EQ(lock->ClickHotSpot(0, quiet.sfx, 0), AssembleResult::Close);
    EXPECT_EQ(lock->ClickHotSpot(12, quiet.sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(lock->ClickHotSpot(-3, quiet.sfx, 0), AssembleResult::Stay);
    EXPECT_EQ(lock->GetSlot(0), KeypadPuzzle::kEmpty);
    EXPECT_EQ(lock->IsActive(), 1);
    EXPECT_NE(lock->ClickHotSpot(1, quiet.sfx, 1), AssembleResult::Stay);
    EXPECT_EQ(lock->IsActive(), 0);

    NodeList<Rect> spots;
    ASSERT_EQ(lock->SetUpMouseHotSpotList(spots), 1);
    ASSERT_EQ(spots.GetCount(), 12);
    const Rect zero = GetParam().door ? GetParam().hoverZero : Rect{311, 330, 323, 342};
    EXPECT_EQ(*spots.At(2), zero);
}

INSTANTIATE_TEST_SUITE_P(All, KeypadLock, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The same locks worked through the puzzle host, as a player does.
class KeypadWindow : public OperateTest, public ::testing::WithParamInterface<LockCase> {
  protected:
    // Builds the lock and puts it in the room at `at`, or where its set-up put it.
    KeypadPuzzle& PlaceLock(const LockCase& c, const Rect* at = nullptr) {
        auto lock = MakeLock(c, Engine().GetGraphicsEngine(), Engine().GetSoundEngine());
        if (at)
            lock->SetRect(at->left, at->top, at->right, at->bottom);
        lock->SetMenu(Menu({"Open it"}));
        lock->SetLevelPart(1);
        KeypadPuzzle& placed = *lock;
        PlayRoom::Actors(Engine()).AddNode(std::move(lock));
        position_ = PlayRoom::Actors(Engine()).GetCount() - 1;
        return placed;
    }
    void Open() {
        OpenMenuOf(position_);
        game.TapKey(DIK_RETURN);
        ASSERT_EQ(game.State(), gs::kPuzzleWindow);
    }
    // The window reads the cursor 10 pixels to the right of where it is.
    void ClickSpot(int h) {
        const Rect* r = Engine().GetScreens().kit.hotSpots.At(h);
        ASSERT_NE(r, nullptr) << h;
        game.ClickAt((r->left + r->right) / 2 - 10, (r->top + r->bottom) / 2);
    }
    void Type(const answers::LockCode& code) {
        for (int d : code)
            ClickSpot(d + 2);
    }
    int position_ = -1;
};

TEST_P(KeypadWindow, OpenedByClickingItsCode) {
    const LockCase& c = GetParam();
    const int golden = PlaceItem("Golden coins", "item_key.png");
    const int silver = PlaceItem("Silver coins", "item_key.png");
    const int bearing = PlaceItem("Bearing", "item_key.png");
    Enter(c.level);
    KeypadPuzzle& lock = PlaceLock(c);
    game.Step();
    // A closed safe shows its dial.
    const int dial[2] = {lock.GetRect().left + 12, lock.GetRect().top + 15};
    if (!c.door) {
        EXPECT_TRUE(Near(game.Pixel(dial[0], dial[1]), kGold));
    }
    Open();

    // The other locks' codes are wrong here, and cleared.
    for (const LockCase& other : kLocks) {
        if (other.code == c.code)
            continue;
        Type(other.code);
        ClickSpot(1);
        ASSERT_EQ(game.State(), gs::kPuzzleWindow) << other.name;
        EXPECT_EQ(lock.GetSlot(0), KeypadPuzzle::kEmpty);
    }
    // The digits show as they are typed; the key under the mouse lights up.
    Type({c.code[0], c.code[1], c.code[2], c.code[3], c.code[4]});
    const Rect& zero = c.hoverZero;
    game.MoveMouseTo((zero.left + zero.right) / 2 - 10, zero.bottom - 2);
    game.Step();
    EXPECT_EQ(lock.GetHighlightedHotSpot(), 2);
    EXPECT_TRUE(Near(game.Pixel(zero.left + 2, zero.top + 2), kGold));
    const int textY = c.door ? 302 : 296, textX = c.door ? 325 : 334;
    EXPECT_GT(CountNear(game, textX, textY, textX + 110, textY + 18, 0xFFFFFF, 8), 20);

    ClickSpot(1);
    EXPECT_EQ(game.State(), gs::kPlaying);
    EXPECT_EQ(lock.IsActive(), 0);
    if (c.door) {
        EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 0);
        EXPECT_EQ(static_cast<CodedDoorPuzzle&>(lock).IsOpening(), 1);
        return;
    }
    // Each safe hands over its own reward, once.
    const int own = c.level == 5 ? bearing : c.variant == 1 ? silver : golden;
    ASSERT_EQ(Engine().GetInventory().GetInventoryCount(), 1);
    EXPECT_EQ(Engine().GetInventory().GetItemFromInventory(0), At<Item>(own));
    EXPECT_EQ(Engine().GetBanner().text, c.reward);
    game.Step(3);
    EXPECT_EQ(Engine().GetInventory().GetInventoryCount(), 1);
    // Open, it shows the right half of its picture: the empty inside.
    EXPECT_TRUE(Near(game.Pixel(dial[0], dial[1]), kInk));
}

INSTANTIATE_TEST_SUITE_P(All, KeypadWindow, ::testing::ValuesIn(kLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// The level-3 door, put on the floor in front of the hero: it stops him until
// it has risen, one pixel a frame, and he walks on under it.
class RisingDoor : public KeypadWindow {
  protected:
    static constexpr Rect kOnTheFloor{300, kFloorTop - 51, 313, kFloorTop};
    bool WalkRightUntil(const std::function<bool()>& done, int frames = 300) {
        game.HoldKey(DIK_RIGHT);
        const bool held = game.StepUntil(done, frames);
        game.ReleaseKey(DIK_RIGHT);
        return held;
    }
};

TEST_F(RisingDoor, RisesInThirtyFiveFramesWithItsSoundsAndLetsHimPass) {
    Enter(3);
    auto& door = static_cast<CodedDoorPuzzle&>(PlaceLock(kLocks[0], &kOnTheFloor));
    WalkRightUntil([&] { return Hero()->GetRect().left > kOnTheFloor.right; }, 200);
    EXPECT_EQ(Hero()->GetRect().right, kOnTheFloor.left) << "a locked door stops him";

    Open();
    Type(answers::kDoorLevel3);
    ClickSpot(1);
    ASSERT_EQ(game.State(), gs::kPlaying);
    ASSERT_EQ(door.IsOpening(), 1);
    SoundEngine& sfx = *Engine().GetSoundEngine();
    ASSERT_NE(door.GetSound1(), -1);
    int frames = 0;
    while (door.IsOpening() && frames < 100) {
        game.Step();
        ++frames;
        if (frames == 1) {
            EXPECT_EQ(sfx.IsPlaying(door.GetSound1()), 1);
        }
        if (frames == 34) {
            EXPECT_EQ(door.GetRect().bottom, kOnTheFloor.top + 17);
        }
    }
    // The 51-pixel door reaches 17 pixels in the 34th frame and stops in the 35th.
    EXPECT_EQ(frames, 35);
    EXPECT_EQ(door.GetRect(), (Rect{300, kFloorTop - 51, 313, kFloorTop - 34}));
    EXPECT_EQ(sfx.IsPlaying(door.GetSound1()), 0);
    EXPECT_EQ(sfx.IsPlaying(door.GetSound2()), 1);

    EXPECT_TRUE(WalkRightUntil([&] { return Hero()->GetRect().left > kOnTheFloor.right; }, 200));
    ASSERT_FALSE(game.Quit()) << game.LogText();
}

// Its moving sound stops when the door does, even when the stop sound cannot
// be played.
TEST_F(RisingDoor, StopsItsMovingSoundWhenItsStopSoundIsGone) {
    Enter(3);
    auto& door = static_cast<CodedDoorPuzzle&>(PlaceLock(kLocks[0], &kOnTheFloor));
    Open();
    Type(answers::kDoorLevel3);
    ClickSpot(1);
    ASSERT_EQ(door.IsOpening(), 1);
    SoundEngine& sfx = *Engine().GetSoundEngine();
    int stopSound = door.GetSound2();
    ASSERT_EQ(sfx.ReleaseSound(stopSound), 1);  // the door still holds the old id
    ASSERT_TRUE(game.StepUntil([&] { return door.IsOpening() == 0; }, 100));
    game.Step();
    EXPECT_EQ(sfx.IsPlaying(door.GetSound1()), 0);
}

// A game saved while the door rises comes back with the door risen, and the
// hero walks on under it. The sample level 3 is played: its floor is at 440.
TEST(RisingDoorSave, ADoorSavedWhileRisingIsPassedAfterLoading) {
    constexpr int kFloor = 440;
    constexpr Rect kDoorRect{240, kFloor - 51, 253, kFloor};
    GameDriver first;
    ASSERT_TRUE(StartAtMainMenu(first));
    first.ClickAt(kNewGame[0], kNewGame[1]);
    GameEngine& a = first.Engine();
    a.UnloadLevel();
    ASSERT_EQ(a.LoadLevel(3, 0), 1) << first.LogText();
    // The level's set-up made the door last of the first part; it stands in his way here.
    const int doorAt = a.Level().actors[0].GetCount() - 1;
    auto* made = As<CodedDoorPuzzle>(a.Level().actors[0].At(doorAt));
    ASSERT_NE(made, nullptr);
    made->SetRect(kDoorRect.left, kDoorRect.top, kDoorRect.right, kDoorRect.bottom);
    CodedDoorPuzzle& door = *made;
    a.GetPlayer()->SetRect(150, kFloor - 31, 167, kFloor - 1);
    a.GetPlayer()->SetPosition(150.0f, kFloor - 31.0f);

    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine quiet{log, audio};
    ASSERT_EQ(door.ClickHotSpot(1, quiet, 1), AssembleResult::Close);
    first.Step(10);
    ASSERT_EQ(door.IsOpening(), 1);
    ASSERT_EQ(door.GetRect().bottom, kFloor - 10);
    a.SetSelectedSaveSlot(3);
    ASSERT_EQ(a.SaveGame(), 1) << first.LogText();
    EXPECT_EQ(door.GetRect().bottom, kFloor - 10) << "the door in play rises on from where it is";
    std::ifstream in(SaveSlotPath(first.Dir(), 3), std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), {});

    GameDriver second(GameDriverOptions().WithFile("s3.sav", saved));
    ASSERT_TRUE(StartAtMainMenu(second));
    second.ClickAt(kLoadGame[0], kLoadGame[1]);
    second.Step();
    second.ClickAt(300, 116 + 45 * 3);
    second.ClickAt(538, 350);
    ASSERT_EQ(second.State(), gs::kPlaying) << second.LogText();
    GameEngine& b = second.Engine();
    ASSERT_EQ(b.Level().number, 3);
    Actor* loaded = b.Level().actors[0].At(doorAt);
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetType(), ActorType::AssembleWindow);
    auto& back = static_cast<CodedDoorPuzzle&>(*loaded);
    EXPECT_EQ(back.GetRect(), (Rect{240, kFloor - 51, 253, kFloor - 34}));
    EXPECT_EQ(back.IsActive(), 0);
    EXPECT_EQ(back.IsOpening(), 0);
    EXPECT_EQ(back.GetBitmapName(), "door_keyL.png");
    second.HoldKey(DIK_RIGHT);
    EXPECT_TRUE(second.StepUntil([&] { return b.GetPlayer()->GetRect().left > 260; }, 200));
    second.ReleaseKey(DIK_RIGHT);
    EXPECT_EQ(second.LogText().find("Requesting exit"), std::string::npos) << second.LogText();
}

}  // namespace
}  // namespace tavrel
