// The inventory: the items the hero carries, kept as (part, index) references
// to Items that stay in their parts; the window that shows them is a screen.
#include <memory>
#include <string>

#include "actors/Item.h"
#include "engine/GameEngine.h"
#include "engine/screens/Screens.h"
#include "platform/TextCompare.h"

namespace tavrel {

// Hands out the live counter, so writing through the pointer changes what the hero carries. A
// number outside 0 to 2 gives null; the callers pass spots 6 to 8 less 6, or selections 28 to 30
// less 28, and dereference the result directly.
int32_t* GameEngine::FoodCounter(int food) {
    int32_t* counters[3] = {&m_nMilk, &m_nCake, &m_nHamburger};
    return food >= 0 && food < 3 ? counters[food] : nullptr;
}

// The two lists move together: a pair is added whole or not at all.
int GameEngine::AddItemToInventory(int part, int index) {
    // Both lists are walked in step, since entry k of one belongs to entry k of the other. A pair
    // that is already carried counts as success and is not added twice.
    const ListNode<int32_t>* p = m_InventoryPartList.GetHead();
    const ListNode<int32_t>* a = m_InventoryActorList.GetHead();
    for (; p && a; p = p->GetNext(), a = a->GetNext()) {
        if (*p->GetData() == part && *a->GetData() == index)
            return 1;
    }
    if (!m_InventoryPartList.AddNode(std::make_unique<int32_t>(part)))
        return 0;
    if (!m_InventoryActorList.AddNode(std::make_unique<int32_t>(index))) {
        m_InventoryPartList.DeleteNode(m_InventoryPartList.GetCount() - 1);
        return 0;
    }
    return 1;
}

// The range is checked against both lists before either is touched, so a bad entry leaves them as
// they were. Later entries move down by one, so a position found before a removal may be wrong
// after it.
int GameEngine::RemoveItemFromInventory(int entry) {
    if (entry < 0 || entry >= m_InventoryPartList.GetCount() ||
        entry >= m_InventoryActorList.GetCount()) {
        return 0;
    }
    return m_InventoryPartList.DeleteNode(entry) && m_InventoryActorList.DeleteNode(entry);
}

Item* GameEngine::GetItemFromInventory(int entry) {
    const int32_t* part = m_InventoryPartList.At(entry);
    const int32_t* index = m_InventoryActorList.At(entry);
    if (!part || !index)
        return nullptr;
    Actor* actor = level_.ActorAt(*part, *index);
    // Saves are checked to name Items; anything else is not an inventory item.
    return As<Item>(actor);
}

// Compares addresses, not names, so it tells apart two items that are called the same. Gives -1
// when the item is not carried.
int GameEngine::FindInventoryEntry(const Item* item) {
    const int n = m_InventoryPartList.GetCount();
    for (int k = 0; k < n; ++k) {
        if (GetItemFromInventory(k) == item)
            return k;
    }
    return -1;
}

// A carried item is hidden in the level wherever it came from: left visible,
// it would stay drawn where it lay, and after the window has drawn it, in its
// cell's place.
void GameEngine::GiveItemsNamed(std::string_view name) {
    for (int p = 0; p < static_cast<int>(level_.actors.size()); ++p) {
        int index = 0;
        for (Actor& actor : level_.actors[p]) {
            if (Item* found = As<Item>(actor); found && EqualNoCase(found->GetName(), name)) {
                Item& item = *found;
                item.SetTaken();
                item.SetHidden(1);
                if (!AddItemToInventory(p, index))
                    RequestExit("AddItemToInventory failed");
                ShowBanner(item.GetName(), 1);
            }
            ++index;
        }
    }
}

int GameEngine::FindFirstItemNamed(std::string_view name, int& part, int& index) {
    for (int p = 0; p < static_cast<int>(level_.actors.size()); ++p) {
        int i = 0;
        for (Actor& actor : level_.actors[p]) {
            if (const Item* found = As<Item>(actor); found && EqualNoCase(found->GetName(), name)) {
                part = p;
                index = i;
                return 1;
            }
            ++i;
        }
    }
    return 0;
}

}  // namespace tavrel
