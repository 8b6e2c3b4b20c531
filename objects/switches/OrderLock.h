#pragma once

#include <array>
#include <span>
#include <utility>

#include "actors/ActionActor.h"

namespace tavrel {

// The switch-order lock of levels 20, 24 and 25: it records in which order
// the activating switches come to rest in its zones (three, four in level 25)
// and arms itself when the order is right. The engine opens what it guards
// shortly after. A wrong order clears everything and passes the activation on,
// which lets the switches reset themselves.
class OrderLock : public ActionActor {
  public:
    static constexpr ActorId<OrderLock> kId{ActorType::OrderLock};
    static constexpr int kMaxZones = 4;

    OrderLock();

    int Activate(Actor* source) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;

    // With reload 0 it adds the targets of its level; reload 1 does nothing.
    int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);

    int IsArmed() const { return armed_; }
    int IsZoneSet(int zone) const { return zones_[zone - 1]; }
    int GetSlot(int slot) const { return slots_[slot - 1]; }
    int ZoneCount() const { return level_ == 25 ? 4 : 3; }
    // The zones in the order that arms the lock of `level`; empty elsewhere.
    static std::span<const int> ExpectedOrder(int level);
    // The zone rectangle k (1-based) of the lock of `level`.
    static Rect Zone(int level, int k);
    // Set when a zone came on again with every slot taken ("Unhandled
    // condition."); the engine shows the box and clears it.
    int TakeUnhandledCondition() { return std::exchange(unhandled_, 0); }

  private:
    int armed_ = 0;
    std::array<int, kMaxZones> zones_{};
    std::array<int, kMaxZones> slots_{};
    int unhandled_ = 0;
};

}  // namespace tavrel
