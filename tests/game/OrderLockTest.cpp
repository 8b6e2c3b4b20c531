// The order locks: the lamp lock of level 10 and the switch-order lock of
// levels 20, 24 and 25, their records, and the engine's delayed opening.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "objects/switches/LightSwitches.h"
#include "objects/switches/OrderLock.h"
#include "objects/switches/Trigger.h"
#include "platform/ByteStream.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel {
namespace {

using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

// The orders the locks open to, as the levels are designed.
constexpr int kLampOrder[3] = {2, 3, 1};
struct LockOrder {
    int level;
    std::vector<int> zones;
};
const LockOrder kLockOrders[] = {{20, {3, 1, 2}}, {24, {2, 1, 3}}, {25, {4, 2, 1, 3}}};

const std::vector<int>& LockOrderOf(int level) {
    for (const LockOrder& o : kLockOrders)
        if (o.level == level)
            return o.zones;
    ADD_FAILURE() << "no order for level " << level;
    static const std::vector<int> none;
    return none;
}

// A switch lying in `zone`, on or off.
std::unique_ptr<Trigger> SwitchIn(const Rect& zone, int on) {
    auto t = std::make_unique<Trigger>();
    // The switch takes the zone's own rectangle, because the locks tell switches apart by where
    // they lie: two triggers made for one zone, one on and one off, stand for the same switch
    // being turned.
    t->SetRect(zone.left, zone.top, zone.right, zone.bottom);
    t->SetOn(on);
    return t;
}

TEST(LightSwitches, TheRightOrderSolvesItAWrongOneIsToldAndMendedByRelighting) {
    const auto& order = kLampOrder;
    LightSwitches right;
    for (int i = 0; i < 3; ++i) {
        auto s = SwitchIn(LightSwitches::Zone(order[i]), 1);
        EXPECT_EQ(right.Activate(s.get()), i == 2 ? 1 : 0);
    }
    EXPECT_EQ(right.IsSolved(), 1);
    auto off = SwitchIn(LightSwitches::Zone(order[0]), 0);
    EXPECT_EQ(right.Activate(off.get()), 0);  // solved is final
    EXPECT_EQ(right.IsLampOn(order[0]), 1);

    // Lit as second, first, third: wrong, with nothing reset.
    LightSwitches wrong;
    const int lit[3] = {order[1], order[0], order[2]};
    for (int zone : lit) {
        auto s = SwitchIn(LightSwitches::Zone(zone), 1);
        EXPECT_EQ(wrong.Activate(s.get()), 0);
    }
    EXPECT_EQ(wrong.IsWrong(), 1);
    wrong.SetWrong(0);
    // Turning the first-lit lamp off removes only it; the others keep their order.
    auto s = SwitchIn(LightSwitches::Zone(order[1]), 0);
    EXPECT_EQ(wrong.Activate(s.get()), 0);
    EXPECT_EQ(wrong.GetSlot(1), order[0]);
    EXPECT_EQ(wrong.GetSlot(2), order[2]);
    EXPECT_EQ(wrong.GetSlot(3), 0);
    // Off with the third, then on with the second and the third: solved.
    const int steps[3][2] = {{order[2], 0}, {order[1], 1}, {order[2], 1}};
    int result = 0;
    for (const auto& [zone, on] : steps) {
        auto t = SwitchIn(LightSwitches::Zone(zone), on);
        result = wrong.Activate(t.get());
    }
    EXPECT_EQ(result, 1);
    EXPECT_EQ(wrong.IsSolved(), 1);
}

TEST(LightSwitches, ALampReportedTwiceIsListedTwiceAndAnOffTakesTheLastSlot) {
    LightSwitches lock;
    auto on1 = SwitchIn(LightSwitches::Zone(1), 1);
    auto on2 = SwitchIn(LightSwitches::Zone(2), 1);
    auto off2 = SwitchIn(LightSwitches::Zone(2), 0);
    auto off3 = SwitchIn(LightSwitches::Zone(3), 0);
    lock.Activate(on1.get());
    lock.Activate(on1.get());
    lock.Activate(on2.get());
    EXPECT_EQ(lock.GetSlot(1), 1);
    EXPECT_EQ(lock.GetSlot(2), 1);
    EXPECT_EQ(lock.GetSlot(3), 2);
    // A lamp reported off that is not first or second in the list empties the
    // last slot, listed or not.
    lock.Activate(off3.get());
    EXPECT_EQ(lock.GetSlot(3), 0);
    EXPECT_EQ(lock.IsLampOn(2), 1);
    lock.Activate(on2.get());
    lock.Activate(off2.get());
    EXPECT_EQ(lock.GetSlot(1), 1);
    EXPECT_EQ(lock.GetSlot(2), 1);
    EXPECT_EQ(lock.GetSlot(3), 0);
    // Only the first entry of a zone listed twice goes.
    lock.Activate(on2.get());
    auto off1 = SwitchIn(LightSwitches::Zone(1), 0);
    lock.Activate(off1.get());
    EXPECT_EQ(lock.GetSlot(1), 1);
    EXPECT_EQ(lock.GetSlot(2), 2);
    EXPECT_EQ(lock.GetSlot(3), 0);

    auto away = SwitchIn({600, 400, 620, 420}, 1);
    EXPECT_EQ(lock.Activate(away.get()), 0);
    EXPECT_EQ(lock.Activate(nullptr), 0);
    EXPECT_EQ(lock.GetSlot(3), 0);
}

// Sets the zones of the level's lock in `zones` order; the last result.
int SetInOrder(OrderLock& lock, int level, const std::vector<int>& zones) {
    int result = 0;
    for (int k : zones) {
        auto s = SwitchIn(OrderLock::Zone(level, k), 1);
        if (level == 24)
            s->SetActive(0);  // a used switch counts there, not its on flag
        result = lock.Activate(s.get());
    }
    return result;
}

TEST(OrderLock, EachLevelsLockArmsOnlyInItsOrderAndAWrongOneClearsAndPassesOn) {
    for (int level : {20, 24, 25}) {
        const std::vector<int>& right = LockOrderOf(level);
        std::vector<int> wrong = right;
        std::swap(wrong.front(), wrong.back());

        OrderLock lock;
        lock.SetLevel(level);
        EXPECT_EQ(SetInOrder(lock, level, right), 0) << level;
        EXPECT_EQ(lock.IsArmed(), 1) << level;
        EXPECT_EQ(SetInOrder(lock, level, wrong), 0) << level;  // armed is final

        OrderLock other;
        other.SetLevel(level);
        EXPECT_EQ(SetInOrder(other, level, wrong), 1) << level;
        EXPECT_EQ(other.IsArmed(), 0) << level;
        for (int k = 1; k <= other.ZoneCount(); ++k) {
            EXPECT_EQ(other.IsZoneSet(k), 0) << level;
            EXPECT_EQ(other.GetSlot(k), 0) << level;
        }
        // In level 24 an on switch that is still usable does not count.
        if (level == 24) {
            OrderLock l24;
            l24.SetLevel(24);
            auto s = SwitchIn(OrderLock::Zone(24, 1), 1);
            l24.Activate(s.get());
            EXPECT_EQ(l24.IsZoneSet(1), 0);
        }
    }
}

TEST(OrderLock, AZoneSetAgainWithEverySlotTakenIsUnhandledAndChangesNothing) {
    OrderLock lock;
    lock.SetLevel(20);
    auto on1 = SwitchIn(OrderLock::Zone(20, 1), 1);
    auto off1 = SwitchIn(OrderLock::Zone(20, 1), 0);
    auto on2 = SwitchIn(OrderLock::Zone(20, 2), 1);
    // The slots grow as (1, 0, 0), then (1, 1, 0) after the off and on, then (1, 1, 2). All three
    // are taken while zone 3 was never set, so full slots alone neither arm the lock nor clear it.
    lock.Activate(on1.get());
    lock.Activate(off1.get());  // keeps its slot, only the flag clears
    lock.Activate(on1.get());
    lock.Activate(on2.get());
    EXPECT_EQ(lock.GetSlot(1), 1);
    EXPECT_EQ(lock.GetSlot(2), 1);
    EXPECT_EQ(lock.GetSlot(3), 2);
    EXPECT_EQ(lock.TakeUnhandledCondition(), 0);
    // The return value is the same 0 as for an ordinary switch, so the caller learns of the
    // failure only through TakeUnhandledCondition.
    EXPECT_EQ(lock.Activate(on1.get()), 0);
    EXPECT_EQ(lock.TakeUnhandledCondition(), 1);
    EXPECT_EQ(lock.GetSlot(3), 2);
}

// Builds the leading fields that both lock types' records share; each case then appends its own
// Int32 values, so a change to the common layout is made here once.
RecordBytes Usable(int type) {
    RecordBytes b;
    b.Word(type).Word(1).Word(30).Word(2).Word(40).Text("").Word(0).Word(0).Text("").Text("");
    b.Word(1).Word(1).Word(10);         // one target: part 1, actor 10
    b.Word(0);                          // no accepted item
    b.Word(1).Word(1).Word(0).Word(0);  // active, one-shot, no menu, no extra bitmap
    b.Word(0);                          // no message
    return b;
}

// A fresh lock of `type` (52 the light switches, 71 the order lock) in `level`.
std::function<std::unique_ptr<Actor>()> LockOf(int type, int level) {
    // The capture is by value because the returned factory runs after this function's parameters
    // are gone.
    return [=]() -> std::unique_ptr<Actor> {
        std::unique_ptr<Actor> a;
        if (type == 52)
            a = std::make_unique<LightSwitches>();
        else
            a = std::make_unique<OrderLock>();
        // The level has to be set before a record is read, since it decides the length: nine Int32
        // values follow the shared fields in level 25, seven in level 20.
        a->SetLevel(level);
        return a;
    };
}

TEST(OrderLockRecords, EachWritesWhatItReadsAndFailsCutShortOrWithABadSlot) {
    const std::vector<RecordCase> cases = {
        {"10", LockOf(52, 10),
         Usable(52).Int32(1).Int32(0).Int32(1).Int32(3).Int32(1).Int32(0).Int32(0).Bytes()},
        {"20", LockOf(71, 20),
         Usable(71).Int32(1).Int32(1).Int32(0).Int32(2).Int32(1).Int32(0).Int32(0).Bytes()},
        {"25", LockOf(71, 25),
         Usable(71)
             .Int32(1)
             .Int32(0)
             .Int32(0)
             .Int32(4)
             .Int32(1)
             .Int32(0)
             .Int32(0)
             .Int32(1)
             .Int32(0)
             .Bytes()},
    };
    ASSERT_NO_FATAL_FAILURE(test::ExpectEachRoundTripsAndFailsCutShort(cases));
    OrderLock l25;
    l25.SetLevel(25);
    ASSERT_EQ(ReadBack(l25, cases[2].bytes), 1);
    EXPECT_EQ(l25.IsZoneSet(4), 1);
    EXPECT_EQ(l25.GetSlot(1), 4);

    // A zone listed twice, as a lamp reported on twice leaves it, reads back;
    // a slot naming no zone is refused.
    LightSwitches twice;
    EXPECT_EQ(
        ReadBack(twice,
                 Usable(52).Int32(1).Int32(1).Int32(0).Int32(1).Int32(1).Int32(0).Int32(0).Bytes()),
        1);
    EXPECT_EQ(twice.GetSlot(2), 1);
    LightSwitches beyond;
    EXPECT_EQ(
        ReadBack(beyond,
                 Usable(52).Int32(1).Int32(0).Int32(0).Int32(4).Int32(0).Int32(0).Int32(0).Bytes()),
        0);
    OrderLock stranger;
    stranger.SetLevel(20);
    EXPECT_EQ(
        ReadBack(stranger,
                 Usable(71).Int32(1).Int32(0).Int32(0).Int32(9).Int32(0).Int32(0).Int32(0).Bytes()),
        0);
}

// Notes its activations.
class Guarded : public ActionActor {
  public:
    // Probes in a room share one counter through this reference, so the total tells how many
    // activations there were, not which probe had them.
    explicit Guarded(int& count) : count_(count) {}
    int Activate(Actor*) override { return ++count_, 0; }

  private:
    int& count_;
};

class OrderLockPassTest : public ::testing::Test {
  protected:
    // A room of `level` holding `guarded` probes and then the armed lock.
    OrderLock& Enter(int level, int guarded) {
        EXPECT_TRUE(test::StartAtMainMenu(game_));
        RoomSpec room;
        room.level = level;
        for (int i = 0; i < guarded; ++i)
            room.actors.push_back(std::make_unique<Guarded>(opened_));
        auto lock = std::make_unique<OrderLock>();
        lock->SetLevel(level);
        SetInOrder(*lock, level, LockOrderOf(level));
        EXPECT_EQ(lock->IsArmed(), 1);
        OrderLock& placed = *lock;
        room.actors.push_back(std::move(lock));
        EXPECT_TRUE(PlayRoom::Enter(game_.Engine(), std::move(room)));
        return placed;
    }

    GameDriver game_;
    int opened_ = 0;
};

TEST_F(OrderLockPassTest, InLevel20TheGuardedPairOpensAbout0Point71SecondsAfterArming) {
    // With 44 probes the indices run from 0 to 43, just enough for the pair to exist. The checks
    // at 0.6 s and 0.8 s bracket the delay, and the extra second shows that the pair opens only
    // once.
    OrderLock& lock = Enter(20, 44);
    int& opened = opened_;
    game_.StepSeconds(0.6);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(lock.IsActive(), 1);
    game_.StepSeconds(0.2);
    EXPECT_EQ(opened, 2);  // indices 43 and 42
    EXPECT_EQ(lock.IsActive(), 0);
    game_.StepSeconds(1.0);
    EXPECT_EQ(opened, 2);
}

TEST_F(OrderLockPassTest, APartWithoutTheGuardedActorsIsLoggedNotReached) {
    OrderLock& lock = Enter(24, 3);  // its door is actor 53 of a second part
    game_.Step(2);
    // The lock goes inactive even though nothing was opened.
    EXPECT_EQ(lock.IsActive(), 0);
    EXPECT_NE(game_.LogText().find("->Actor not found."), std::string::npos);
}

TEST_F(OrderLockPassTest, AZoneItCouldNotRecordShowsTheUnhandledConditionBoxOnce) {
    EXPECT_TRUE(test::StartAtMainMenu(game_));
    // Built by hand because Enter would arm the lock, and an armed one ignores further switches.
    auto lock = std::make_unique<OrderLock>();
    lock->SetLevel(20);
    OrderLock& placed = *lock;
    RoomSpec room;
    room.level = 20;
    room.actors.push_back(std::move(lock));
    ASSERT_TRUE(PlayRoom::Enter(game_.Engine(), std::move(room)));
    auto on1 = SwitchIn(OrderLock::Zone(20, 1), 1);
    auto off1 = SwitchIn(OrderLock::Zone(20, 1), 0);
    // Three on and off pairs fill the three slots with zone 1 and leave its flag clear, so the
    // seventh activation fails for want of a slot.
    for (Trigger* t : {on1.get(), off1.get(), on1.get(), off1.get(), on1.get(), off1.get()})
        placed.Activate(t);
    EXPECT_EQ(game_.ErrorBoxes().Shown(), 0);
    placed.Activate(on1.get());
    // Two steps but one box: a condition reported again on the second step would make the count 2.
    game_.Step(2);
    EXPECT_EQ(game_.ErrorBoxes().Shown(), 1);
    EXPECT_EQ(game_.ErrorBoxes().Caption(), "Error");
    EXPECT_EQ(game_.ErrorBoxes().Text(), "Unhandled condition.");
}

}  // namespace
}  // namespace tavrel
