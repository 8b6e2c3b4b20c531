/*
 * Runs a floor through three stages, dry, soaked and blown, each with its own part of one picture.
 * OnItemUsed moves the stage on and changes the accepted item, and the second use hands over to
 * the base class, which clears active_ and starts the blast. Update picks the picture part from
 * active_ and the stage, then draws the blast over it.
 */
#include "objects/explosions/FloorExplosion.h"

#include "actors/MenuAction.h"
#include "objects/common/KeyedBlit.h"
#include "objects/explosions/BlastLayout.h"
#include "platform/FrameTimer.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

const BlastLayout kLayout{.picture = "l23_floorexp.png",
                          .menuId = 4,
                          .items = {"Can"},
                          .message = "If I had some explosive fluid...",
                          .rect = {136, 222, 170, 253},
                          .sound1 = "explosion1.wav",
                          .sound2 = ""};
constexpr Rect kBlast{128, 217, 179, 268};
constexpr int kDry = 0, kSoaked = 1, kBlown = 2;

}  // namespace

FloorExplosion::FloorExplosion() {
    SetIdentity(kId);
}

int FloorExplosion::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    return SetUpBlast(gfx, sfx, reload, kLayout);
}

// The first use soaks it and leaves "Matches" its one accepted item; the
// second lights it.
int FloorExplosion::OnItemUsed() {
    if (stage_ == kDry) {
        stage_ = kSoaked;
        // Without this the "Can" would stay on the list beside "Matches".
        itemCons_.Clear();
        if (!AddItemCon("Matches"))
            return MenuAction::None;
    } else if (stage_ == kSoaked) {
        stage_ = kBlown;
        return BlastingToggle::OnItemUsed();
    }
    return MenuAction::ActivateTargets;
}

int FloorExplosion::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer& timer) {
    int ok;
    // active_ is tested first because the blown floor has the right-hand cell, 34 to 68. The dry
    // floor uses only the lowest 11 rows of the left cell, set against the bottom of the
    // rectangle: 242 to 253 for the layout's values.
    if (!active_)
        ok = BlitKeyed(gfx, surface_, {34, 0, 68, 31}, rect_);
    else if (stage_ == kDry)
        ok = BlitKeyed(gfx, surface_, {0, 20, 34, 31},
                       {rect_.left, rect_.bottom - 11, rect_.right, rect_.bottom});
    else
        ok = BlitKeyed(gfx, surface_, {0, 0, 34, 31}, rect_);
    return ok && UpdateBlast(gfx, sfx, kBlast, timer.GetFrameTime());
}

int FloorExplosion::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ToggleActor::Serialize(file, write, gfx, sfx) || !IoInt32(file, write, stage_))
        return 0;
    if (write)
        return 1;
    // A stage outside 0 to 2 makes the load fail before pictures are loaded.
    if (stage_ < kDry || stage_ > kBlown)
        return 0;
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
