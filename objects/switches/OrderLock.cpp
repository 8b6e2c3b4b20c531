/*
 * Compares the order in which switches come on in the zones of a level with that level's row in a
 * table. Activate notes each zone in the next free slot and judges the order once all zones are
 * set. The right order sets the armed flag, which blocks further activations; a wrong one wipes
 * zones and slots and returns 1. Levels without a row in the table have no zones and ignore
 * activations.
 */
#include "objects/switches/OrderLock.h"

#include <algorithm>
#include <span>

#include "objects/switches/Trigger.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

struct LockLevel {
    int level;
    Rect zones[OrderLock::kMaxZones];
    std::array<int, OrderLock::kMaxZones> expected;  // 0 past the zone count
};

// Three-zone levels pad their row with an empty rectangle and a 0, which ZoneCount keeps out of
// use.
constexpr LockLevel kLevels[] = {
    {20, {{170, 89, 204, 99}, {221, 89, 255, 99}, {272, 89, 306, 99}, {}}, {3, 1, 2, 0}},
    {24, {{170, 340, 187, 378}, {204, 340, 221, 378}, {238, 340, 255, 378}, {}}, {2, 1, 3, 0}},
    {25,
     {{92, 89, 112, 99}, {126, 89, 146, 99}, {160, 89, 180, 99}, {194, 89, 214, 99}},
     {4, 2, 1, 3}},
};

const LockLevel* Find(int level) {
    for (const LockLevel& l : kLevels)
        if (l.level == level)
            return &l;
    return nullptr;
}

}  // namespace

std::span<const int> OrderLock::ExpectedOrder(int level) {
    const LockLevel* data = Find(level);
    if (!data)
        return {};
    return {data->expected.data(), static_cast<size_t>(level == 25 ? 4 : 3)};
}

Rect OrderLock::Zone(int level, int k) {
    const LockLevel* data = Find(level);
    return data && k >= 1 && k <= kMaxZones ? data->zones[k - 1] : Rect{};
}

OrderLock::OrderLock() {
    SetIdentity(kId);
}

int OrderLock::Activate(Actor* source) {
    const LockLevel* data = Find(level_);
    if (armed_ || !source || !data)
        return 0;
    const int n = ZoneCount();
    // Limited to the zones in use; otherwise the spare fourth slot of a three-zone level would be
    // found as free.
    const std::span slots(slots_.data(), n);
    for (int k = 1; k <= n; ++k) {
        const Rect& z = data->zones[k - 1];
        if (source->GetOutsideSide(z.left, z.top, z.right, z.bottom) != RectSide::None)
            continue;
        if (level_ == 24) {
            // A used switch counts.
            const ActionActor* usable = As<ActionActor>(source);
            zones_[k - 1] = usable ? !usable->IsActive() : 0;
        } else {
            const Trigger* trigger = As<Trigger>(source);
            zones_[k - 1] = trigger ? trigger->IsOn() : 0;
        }
        // A zone going off clears its flag only; the slots keep the order noted so far.
        if (!zones_[k - 1])
            continue;
        if (auto empty = std::find(slots.begin(), slots.end(), 0); empty != slots.end())
            *empty = k;
        else
            unhandled_ = 1;
    }
    if (std::find(zones_.begin(), zones_.begin() + n, 0) != zones_.begin() + n)
        return 0;
    if (std::equal(slots.begin(), slots.end(), data->expected.begin())) {
        // The right order returns 0: success shows only in the armed flag, since passing on is the
        // answer to a wrong order.
        armed_ = 1;
        return 0;
    }
    zones_.fill(0);
    slots_.fill(0);
    return 1;
}

int OrderLock::SetUp(GraphicsEngine*, SoundEngine*, int reload) {
    if (reload)
        return 1;
    const int part = level_ == 20 ? 1 : level_ == 24 ? 2 : level_ == 25 ? 6 : 0;
    // The targets are numbered consecutively: level 20 adds 10 to 12, level 24 adds 55 to 57, and
    // level 25 adds 52 to 55.
    const int first = level_ == 20 ? 10 : level_ == 24 ? 55 : 52;
    if (part == 0)
        return 0;
    for (int i = 0; i < ZoneCount(); ++i)
        if (!AddTarget(part, first + i))
            return 0;
    return 1;
}

int OrderLock::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    for (int i = 0; i < 3; ++i)
        if (!IoInt32(file, write, zones_[i]))
            return 0;
    for (int i = 0; i < 3; ++i)
        if (!IoInt32(file, write, slots_[i]))
            return 0;
    if (!IoInt32(file, write, armed_))
        return 0;
    // The fourth zone and slot follow the armed flag and exist only in level 25 records, so this
    // order fixes the layout of a save.
    if (level_ == 25 && (!IoInt32(file, write, zones_[3]) || !IoInt32(file, write, slots_[3])))
        return 0;
    if (write)
        return 1;
    for (int slot : slots_)
        if (slot < 0 || slot > ZoneCount())
            return 0;
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
