#include "objects/switches/LightSwitches.h"

#include <algorithm>
#include <string_view>

#include "objects/common/ObjectSetUp.h"
#include "objects/switches/Trigger.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

constexpr std::string_view kPicture = "l10_lights.bmp";
constexpr int kCellWidth = 34;
constexpr Rect kZoneRects[LightSwitches::kZones] = {
    {102, 260, 136, 280}, {238, 260, 272, 280}, {340, 260, 374, 280}};
// The order the lamps must be lit in.
constexpr std::array<int, LightSwitches::kZones> kExpected = {2, 3, 1};

}  // namespace

Rect LightSwitches::Zone(int k) {
    // A zone number outside 1 to 3 gives an empty rectangle.
    return k >= 1 && k <= kZones ? kZoneRects[k - 1] : Rect{};
}

LightSwitches::LightSwitches() {
    SetIdentity(kId);
}

// A lamp reported on again is recorded again; a full list takes nothing.
void LightSwitches::Record(int zone) {
    if (auto empty = std::find(slots_.begin(), slots_.end(), 0); empty != slots_.end())
        *empty = zone;
}

// Takes the zone's first entry out, the later slots moving up one place; the
// last slot is emptied even when the zone was not listed.
void LightSwitches::Forget(int zone) {
    auto at = std::find(slots_.begin(), slots_.end() - 1, zone);
    std::move(at + 1, slots_.end(), at);
    slots_.back() = 0;
}

int LightSwitches::Activate(Actor* source) {
    if (solved_ || !source)
        return 0;
    const Trigger* trigger = As<Trigger>(source);
    for (int k = 1; k <= kZones; ++k) {
        const Rect& z = kZoneRects[k - 1];
        if (source->GetOutsideSide(z.left, z.top, z.right, z.bottom) != RectSide::None)
            continue;
        // A source that is not a Trigger counts as off, so it darkens the lamp of a zone it lies
        // in.
        lamps_[k - 1] = trigger ? trigger->IsOn() : 0;
        if (lamps_[k - 1])
            Record(k);
        else
            Forget(k);
    }
    if (std::find(lamps_.begin(), lamps_.end(), 0) != lamps_.end())
        return 0;
    // Lit zones are recorded and dark ones forgotten, so with all lamps lit the slots are full and
    // can be compared whole.
    if (slots_ == kExpected) {
        solved_ = 1;
        return 1;
    }
    // Lamps and slots stay as they are. After the order 1, 2, 3, turning lamp 1 off leaves {2, 3,
    // 0}, and turning it on again gives {2, 3, 1}, which solves the lock.
    wrong_ = 1;
    return 0;
}

int LightSwitches::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    const int height = gfx.GetSurfaceHeight(surface_);
    for (int k = 0; k < kZones; ++k) {
        if (!lamps_[k])
            continue;
        const Rect source{kCellWidth * k, 0, kCellWidth * (k + 1), height};
        Rect dest{153 + kCellWidth * k, 140, 187 + kCellWidth * k, 174};
        if (!gfx.BlitToBack(surface_, &source, &dest, 1))
            return 0;
    }
    return 1;
}

int LightSwitches::SetUp(GraphicsEngine* gfx, SoundEngine*, int reload) {
    // Without graphics a fresh set-up fails, while a reload succeeds with nothing to key.
    if (!gfx)
        return reload;
    if (!reload) {
        if (!AddTarget(3, 24))
            return 0;
        if (!LoadOwnPicture(*this, gfx, kPicture))
            return 0;
    }
    return gfx->UseColorKey(surface_, kTopLeftColor) ? 1 : 0;
}

int LightSwitches::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    for (int& lamp : lamps_)
        if (!IoInt32(file, write, lamp))
            return 0;
    for (int& slot : slots_)
        if (!IoInt32(file, write, slot))
            return 0;
    if (!IoInt32(file, write, solved_))
        return 0;
    if (write)
        return 1;
    // A slot names a zone; a lamp reported on twice is listed twice.
    for (int slot : slots_)
        if (slot < 0 || slot > kZones)
            return 0;
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
