/*
 * Runs a spot where the hero uses or takes an item through a menu. GetMenuAction turns the chosen
 * entry into an action, and OnItemUsed changes the holder's state and requests a sound, which the
 * next Update serves. In most places active_ drops to 0 when the holder is done, while in level 18
 * part 3 the two menu entries are switched instead.
 */
#include "actors/ItemHolder.h"

#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "platform/ByteStream.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "platform/SoundEngine.h"

namespace tavrel {

bool ItemHolder::IsHolder(const Actor& a) {
    switch (a.GetType()) {
        case ActorType::ItemHolder:
            // Type 42 is decided by kind, whereas the types below count only when the actor has an
            // action menu.
            return a.GetKind() == ActorKind::Plain || a.GetKind() == ActorKind::Magnet;
        case ActorType::MultiItemHolder:
        case ActorType::RiflePlace:
        case ActorType::Cross:
        case ActorType::HangingBell:
        case ActorType::Shop:
            return a.HasActionMenu() != 0;
        default:
            return false;
    }
}

ItemHolder::ItemHolder() {
    SetIdentity(kId);
}

void ItemHolder::SetItemName(std::string_view name) {
    itemName_ = ClipName(name, kHeldItemNameCapacity);
}

int ItemHolder::LoadSetUpSound(SoundEngine* sfx, int which, std::string_view name) {
    // With sound off this succeeds at once, without recording the name.
    if (!soundEnabled_)
        return 1;
    if (which == 1)
        SetSound1Name(name);
    else
        SetSound2Name(name);
    // The name is already recorded here, so a set-up without a sound engine still keeps it.
    if (!sfx)
        return 1;
    int& id = which == 1 ? sound1_ : sound2_;
    id = sfx->LoadSound(name);
    return id == -1 ? 0 : 1;
}

int ItemHolder::MenuEntryState(int index) const {
    const MenuItem* item = menu_ ? menu_->GetItem(index) : nullptr;
    // Returns -1 both for a missing menu and for an index without an entry.
    return item ? item->GetState() : -1;
}

int ItemHolder::UseThenTakeAction() {
    switch (Selection()) {
        case 0:
            return MenuAction::UseItem;
        case 1:
            active_ = 0;
            return MenuAction::TakeItem;
        default:
            return MenuAction::None;
    }
}

int ItemHolder::GetMenuAction() {
    const int s = Selection();
    // A single entry serves two purposes: it means use while itemCons_ has something in it, and
    // take once it is empty. This test comes before the level 18 case.
    if (menu_ && menu_->GetItemCount() == 1) {
        if (s != 0)
            return MenuAction::None;
        if (itemCons_.GetCount() > 0)
            return MenuAction::UseItem;
        active_ = 0;
        return MenuAction::TakeItem;
    }
    if (level_ == 18 && levelPart_ == 3) {
        if (s == 0)
            return MenuAction::UseItem;
        if (s == 1) {
            // Taking the item makes use available again and blocks a second take; OnItemUsed flips
            // the entries back, so the two alternate.
            SetMenuEntry(0, MenuItemState::Enabled);
            SetMenuEntry(1, MenuItemState::Disabled);
            return MenuAction::TakeItem;
        }
        return MenuAction::None;
    }
    if (s == 0)
        return MenuAction::UseItem;
    if (s == 1)
        return MenuAction::ShowMessage;
    return MenuAction::None;
}

int ItemHolder::OnItemUsed() {
    if (level_ == 18 && levelPart_ == 3) {
        SetMenuEntry(0, MenuItemState::Disabled);
        SetMenuEntry(1, MenuItemState::Enabled);
    } else {
        // Elsewhere one use finishes the holder, and Update may then draw it as taken.
        active_ = 0;
    }
    RequestSound1();
    return MenuAction::TakeItem;
}

int ItemHolder::Activate(Actor*) {
    if (level_ == 18 && levelPart_ == 3)
        active_ = 0;
    if (level_ == 19 && levelPart_ == 1)
        active_ = 1;
    return 0;
}

int ItemHolder::Update(GraphicsEngine& gfx, SoundEngine& sfx, FrameTimer&) {
    // Served before the surface test, so a holder without a picture is still heard.
    ServeSoundRequest(sfx, sound1Request_, sound1_);
    if (surface_ == -1)
        return 1;
    // The picture must be wider than the rectangle to count as taken: with a 40 pixel rectangle,
    // an 80 pixel picture does once active_ is 0, a 40 pixel one doesn't.
    const bool taken = !active_ && gfx.GetSurfaceWidth(surface_) > rect_.right - rect_.left;
    return DrawHalf(gfx, taken);
}

int ItemHolder::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoText(file, write, itemName_, kHeldItemNameCapacity))
        return 0;
    return KeyAfterRead(write, gfx);
}

}  // namespace tavrel
