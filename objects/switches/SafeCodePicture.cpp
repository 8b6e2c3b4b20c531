/*
 * Links a picture's menu to its close-ups and to the use of an item on it. GetMenuAction turns the
 * selection into an action, OnItemUsed follows up a used item, and GetExtraBitmap hands out the
 * bitmap to show. In level 5 the class holds two close-ups of its own and lends one at a time
 * through the extra bitmap, so SetUp must have run first. Other levels leave the extra bitmap
 * alone and switch menu entries instead.
 */
#include "objects/switches/SafeCodePicture.h"

#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "platform/GraphicsEngine.h"
#include "platform/SoundEngine.h"

namespace tavrel {

namespace {

constexpr int kSafeLevel = 5;

}  // namespace

SafeCodePicture::SafeCodePicture() {
    SetIdentity(kId);
}

int SafeCodePicture::SetUp(GraphicsEngine* gfx) {
    if (level_ != kSafeLevel)
        return 1;
    if (!gfx)
        return 0;
    // The close-up moves out of the extra bitmap, so nothing is offered until a menu choice or a
    // used item lends one.
    ownCloseUp_ = extraBitmap_;
    extraBitmap_ = -1;
    largeCloseUp_ = LoadKeyedPicture(*gfx, "l5_safecode_max.jpg");
    return largeCloseUp_ == -1 ? 0 : 1;
}

void SafeCodePicture::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    // The extra bitmap may be lent one of the close-ups: they are freed once, below.
    if (level_ == kSafeLevel && (extraBitmap_ == ownCloseUp_ || extraBitmap_ == largeCloseUp_))
        extraBitmap_ = -1;
    ActionActor::Release(gfx, sfx);
    if (level_ == kSafeLevel && gfx) {
        if (ownCloseUp_ != -1)
            gfx->FreeSurface(ownCloseUp_);
        if (largeCloseUp_ != -1)
            gfx->FreeSurface(largeCloseUp_);
        // With both ids back at -1, a second Release frees nothing twice.
        ownCloseUp_ = -1;
        largeCloseUp_ = -1;
    }
}

int SafeCodePicture::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer&) {
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    if (surface_ == -1)
        return 1;
    const int w = rect_.right - rect_.left;
    const int pictureWidth = gfx.GetSurfaceWidth(surface_);
    const int pictureHeight = gfx.GetSurfaceHeight(surface_);
    Rect source{0, 0, w, pictureHeight};
    // In level 4 a picture wider than the rectangle holds a second view to the right of the first.
    // It is drawn while entry 1 is not disabled, as after OnItemUsed has enabled it in a two-entry
    // menu.
    if (level_ == 4 && pictureWidth > w) {
        const MenuItem* entry = menu_ ? menu_->GetItem(1) : nullptr;
        if (!entry)
            return 0;
        if (entry->GetState() != MenuItemState::Disabled)
            source = {w, 0, pictureWidth, pictureHeight};
    }
    Rect dest = rect_;
    return gfx.BlitToBack(surface_, &source, &dest, 1) ? 1 : 0;
}

int SafeCodePicture::GetMenuAction() {
    const int n = menu_ ? menu_->GetItemCount() : 0;
    const int s = Selection();
    if (s < 0)
        return MenuAction::None;
    if (n == 1 && s == 0)
        return MenuAction::ShowPicture;
    if (level_ == kSafeLevel) {
        if (s == 0) {
            extraBitmap_ = ownCloseUp_;
            return MenuAction::ShowPicture;
        }
        if (s == 1)
            return MenuAction::UseItem;
        // Another entry withdraws a close-up that was lent but not yet fetched.
        extraBitmap_ = -1;
        return MenuAction::None;
    }
    // A two-entry menu has no message entry.
    switch (n == 2 ? s + 1 : s) {
        // Choice 0 of a two-entry menu is looked up as 1 and choice 1 as 2, so such a menu does
        // not get here.
        case 0:
            return MenuAction::ShowMessage;
        case 1:
            return MenuAction::UseItem;
        case 2:
            return MenuAction::ShowPicture;
        default:
            return MenuAction::None;
    }
}

int SafeCodePicture::OnItemUsed() {
    sound1Request_ = 1;
    if (level_ == kSafeLevel) {
        extraBitmap_ = largeCloseUp_;
        return MenuAction::ShowPicture;
    }
    const int n = menu_ ? menu_->GetItemCount() : 0;
    // A missing menu counts as 0 entries and leaves here before it is used. With three entries,
    // entry 2 is enabled and entries 1 and 0 are disabled; with two, entry 1 is enabled and entry
    // 0 disabled.
    if (n < 2 || !menu_->ChangeMenuItemState(n - 1, MenuItemState::Enabled) ||
        !menu_->ChangeMenuItemState(n - 2, MenuItemState::Disabled))
        return MenuAction::None;
    if (n > 2 && !menu_->ChangeMenuItemState(0, MenuItemState::Disabled))
        return MenuAction::None;
    return MenuAction::ActivateTargets;
}

SurfID SafeCodePicture::GetExtraBitmap() {
    // Reading uses up the loan in level 5: a second call gets -1 until a close-up is lent again.
    const SurfID id = extraBitmap_;
    // In level 5 each close-up is shown once per choice.
    if (level_ == kSafeLevel)
        extraBitmap_ = -1;
    return id;
}

int SafeCodePicture::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!write && gfx)
        return SetUp(gfx);
    return 1;
}

}  // namespace tavrel
