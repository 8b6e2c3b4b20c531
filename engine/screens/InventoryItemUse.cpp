// The inventory's item use: the selected item offered to the object at hand,
// the use completed when its list is filled, and two items combined.
#include <iterator>
#include <memory>
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/ItemOrder.h"
#include "actors/MenuAction.h"
#include "engine/GameState.h"
#include "engine/Inventory.h"
#include "engine/LoadedLevel.h"
#include "engine/levels/LevelRules.h"
#include "engine/screens/InventoryScreen.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "objects/holders/MultiItemHolder.h"
#include "objects/holders/RiflePlace.h"
#include "objects/machines/Car.h"
#include "platform/Log.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

namespace gs = game_state;

// The items the oil barrel takes, in the order it takes them.
constexpr const char* kOrderedItems[] = {"Cable", "Flask of nitroglycerin", "Oily Rag", "Matches"};

}  // namespace

// Two items whose combine names agree make the item named so, which the level
// data keep for the purpose. Without that item nothing is combined, so
// neither of the two is lost.
void InventoryScreen::CombineItems(Item& clicked) {
    selected_ = -1;
    Item& other = *combineItem_;
    int part = 0, index = 0;
    if (!kit_.host.GetInventory().FindFirstItemNamed(clicked.GetCombineName(), part, index)) {
        kit_.GetLog().Write("->Combined item not found.\n");
        return;
    }
    if (!kit_.host.GetInventory().AddItemToInventory(part, index)) {
        kit_.host.RequestExit("AddItemToInventory failed");
        return;
    }
    for (Item* used : {&clicked, &other}) {
        if (used->IsPermanent())
            continue;
        const int entry = kit_.host.GetInventory().FindInventoryEntry(used);
        if (entry == -1 || !kit_.host.GetInventory().RemoveItemFromInventory(entry)) {
            kit_.host.RequestExit("RemoveItemFromInventory failed");
            return;
        }
    }
}

void InventoryScreen::UseSelectedItem() {
    Item* item = kit_.host.GetInventory().GetItemFromInventory(selected_);
    ActionActor* usable = As<ActionActor>(kit_.host.GetCurrentActor());
    if (!item || !usable) {
        kit_.host.RequestExit("InvItem||ItemConList NULL");
        return;
    }
    ActionActor& target = *usable;
    NodeList<std::string>& names = target.GetItemConList();
    const int needed = names.GetCount();
    ItemOrder* order = target.HasItemOrder() ? target.GetItemOrder() : nullptr;
    for (const std::string& name : names) {
        if (!EqualNoCase(name, item->GetName()))
            continue;
        if (target.HasItemOrder()) {
            const int step = order ? order->GetItemStep() : 0;
            if (step < 0 || step >= static_cast<int>(std::size(kOrderedItems)) ||
                !EqualNoCase(item->GetName(), kOrderedItems[step])) {
                continue;
            }
            if (order)
                order->SetItemStep(step + 1);
        }
        if (!item->IsPermanent()) {
            const int32_t part = kit_.host.GetInventory().GetInventoryParts()[selected_];
            const int32_t index = kit_.host.GetInventory().GetInventoryActors()[selected_];
            if (!kit_.host.GetInventory().RemoveItemFromInventory(selected_)) {
                kit_.host.RequestExit("RemoveItemFromInventory failed");
                return;
            }
            usedEntries_.emplace_back(part, index);
        }
        selected_ = -1;
        ++usedCount_;
        usedNames_.AddNode(std::make_unique<std::string>(name));
        const int type = target.GetType();
        if (needed == 1 || usedCount_ == needed || type == ActorType::RiflePlace ||
            type == ActorType::Car ||
            level_rules::HasVasePlaces(kit_.host.Level().number, kit_.host.Level().part)) {
            CompleteItemUse(target, *item);
        }
        // One item fills one place in the list; the player uses the next one.
        return;
    }
}

void InventoryScreen::CompleteItemUse(ActionActor& target, Item& item) {
    const bool level18Holder =
        level_rules::HasVasePlaces(kit_.host.Level().number, kit_.host.Level().part);
    if (level18Holder) {
        if (ItemHolder* holder = As<ItemHolder>(target))
            holder->SetItemName(item.GetName());
    }
    // The rack and the car learn which item they got.
    if (RiflePlace* rack = As<RiflePlace>(target)) {
        rack->SetWeapon(EqualNoCase(item.GetName(), "Shutgun") ? RiflePlace::kShotgun
                        : EqualNoCase(item.GetName(), "Rifle") ? RiflePlace::kRifle
                                                               : RiflePlace::kNone);
    }
    if (Car* car = As<Car>(target))
        car->SetOtherItem(EqualNoCase(item.GetName(), "Automobile tire") ? 0 : 1);
    Release();
    kit_.SetState(gs::kPlaying);
    const int code = target.OnItemUsed();
    if (code == MenuAction::ShowPicture) {
        const int closeUp = target.GetExtraBitmap();
        kit_.screens.closeUp.SetPicture(closeUp);
        if (closeUp != -1) {
            kit_.screens.closeUp.SetReturnState(gs::kPlaying);
            kit_.SetState(gs::kCloseUp);
            kit_.host.GetServices().Sleep(200);
        }
    }
    // The level-18 vase places and the level-7 magnet give theirs through their menus.
    if (!level18Holder &&
        !level_rules::HasMagnetHolder(kit_.host.Level().number, kit_.host.Level().part)) {
        const int type = target.GetType();
        if (type == ActorType::ItemHolder || type == ActorType::Shop) {
            if (const ItemHolder* holder = As<ItemHolder>(target))
                kit_.host.GetInventory().GiveItemsNamed(holder->GetItemName());
        } else if (MultiItemHolder* multi = As<MultiItemHolder>(target)) {
            for (const std::string& name : multi->GetItemNameList())
                kit_.host.GetInventory().GiveItemsNamed(name);
        }
    }
    if (code == MenuAction::ActivateTargets || code == MenuAction::TakeItem)
        kit_.host.ActivateTargets(&target);
}

}  // namespace tavrel
