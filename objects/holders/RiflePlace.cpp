/*
 * Shows a rack that is empty or holds one of two weapons, and switches its menu between putting
 * and taking. weapon_ picks the picture and is set from outside through SetWeapon; the menu
 * methods here do not change it. It follows the base data in the record, so reading and writing
 * must keep that order.
 */
#include "objects/holders/RiflePlace.h"

#include <algorithm>

#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/common/ObjectSetUp.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

// The picture's three frames (empty, shotgun, rifle) and where each is shown.
constexpr Rect kFrames[3] = {{0, 0, 23, 18}, {23, 0, 58, 18}, {58, 0, 99, 18}};
// Each place has the size of its frame, with widths 23, 35 and 41, so nothing is scaled. All three
// are centred on the same column: (28 + 51) / 2 and (19 + 60) / 2 both give 39.5.
constexpr Rect kPlaces[3] = {{28, 139, 51, 157}, {22, 139, 57, 157}, {19, 139, 60, 157}};

}  // namespace

RiflePlace::RiflePlace() {
    SetIdentity(kId);
}

int RiflePlace::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (!reload) {
        SetBitmapName("l12_rifle_place.png");  // named even without a graphics engine
        if (gfx && !LoadOwnPicture(*this, gfx, "l12_rifle_place.png"))
            return 0;
        if (!LoadSetUpSound(sfx, 1, "t_wobble.wav"))
            return 0;
        SetRect(17, 140, 51, 157);
        // Set only for a new rack; with reload 1 the weapon from the record is kept.
        weapon_ = kShotgun;
        if (!AddItemCon("Shutgun") || !AddItemCon("Rifle") || !AddTarget(2, 39))
            return 0;
        SetMenuID(5);
    }
    return gfx ? gfx->UseColorKey(surface_, kTopLeftColor) : 1;
}

int RiflePlace::OnItemUsed() {
    SetMenuEntry(0, MenuItemState::Disabled);
    SetMenuEntry(1, MenuItemState::Enabled);
    return MenuAction::ActivateTargets;
}

int RiflePlace::GetMenuAction() {
    switch (Selection()) {
        case 0:
            // The menu is not switched yet: that waits for OnItemUsed. Taking switches it back at
            // once, so the rack can be used again.
            return MenuAction::UseItem;
        case 1:
            SetMenuEntry(0, MenuItemState::Enabled);
            SetMenuEntry(1, MenuItemState::Disabled);
            return MenuAction::TakeItem;
        default:
            return MenuAction::None;
    }
}

int RiflePlace::Update(GraphicsEngine& gfx, SoundEngine&, FrameTimer&) {
    // A weapon from a damaged record shows the empty rack.
    const int frame = weapon_ == kShotgun || weapon_ == kRifle ? weapon_ : kNone;
    // The same number indexes both tables, so it must stay within 0 to 2.
    return gfx.BlitToBack(surface_, &kFrames[frame], &kPlaces[frame], 1);
}

int RiflePlace::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ItemHolder::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoInt32(file, write, weapon_))
        return 0;
    return write ? 1 : SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
