// The inventory: the items the hero carries, kept as (part, index) references
// to Items that stay in their parts; the window that shows them is a screen.
#include "engine/Inventory.h"

#include <memory>
#include <string>

#include "actors/Item.h"
#include "engine/LoadedLevel.h"
#include "engine/screens/ScreenHost.h"
#include "platform/TextCompare.h"

namespace tavrel {

namespace {

std::vector<int> ListValues(const NodeList<int32_t>& list) {
    std::vector<int> values;
    for (const int32_t& value : list)
        values.push_back(value);
    return values;
}

}  // namespace

int32_t* Inventory::FoodCounter(int food) {
    int32_t* counters[3] = {&m_nMilk, &m_nCake, &m_nHamburger};
    return food >= 0 && food < 3 ? counters[food] : nullptr;
}

// The two lists move together: a pair is added whole or not at all.
int Inventory::AddItemToInventory(int part, int index) {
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

int Inventory::RemoveItemFromInventory(int entry) {
    if (entry < 0 || entry >= m_InventoryPartList.GetCount() ||
        entry >= m_InventoryActorList.GetCount()) {
        return 0;
    }
    return m_InventoryPartList.DeleteNode(entry) && m_InventoryActorList.DeleteNode(entry);
}

Item* Inventory::GetItemFromInventory(int entry) {
    const int32_t* part = m_InventoryPartList.At(entry);
    const int32_t* index = m_InventoryActorList.At(entry);
    if (!part || !index)
        return nullptr;
    Actor* actor = level_.ActorAt(*part, *index);
    // Saves are checked to name Items; anything else is not an inventory item.
    return As<Item>(actor);
}

int Inventory::FindInventoryEntry(const Item* item) {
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
void Inventory::GiveItemsNamed(std::string_view name) {
    for (int p = 0; p < static_cast<int>(level_.actors.size()); ++p) {
        int index = 0;
        for (Actor& actor : level_.actors[p]) {
            if (Item* found = As<Item>(actor); found && EqualNoCase(found->GetName(), name)) {
                Item& item = *found;
                item.SetTaken();
                item.SetHidden(1);
                if (!AddItemToInventory(p, index))
                    host_.RequestExit("AddItemToInventory failed");
                host_.ShowBanner(item.GetName(), 1);
            }
            ++index;
        }
    }
}

int Inventory::FindFirstItemNamed(std::string_view name, int& part, int& index) {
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

std::vector<int> Inventory::GetInventoryParts() const {
    return ListValues(m_InventoryPartList);
}

std::vector<int> Inventory::GetInventoryActors() const {
    return ListValues(m_InventoryActorList);
}

void Inventory::ClearItems() {
    m_InventoryPartList.Clear();
    m_InventoryActorList.Clear();
}

int Inventory::RestoreItems(std::span<const std::pair<int, int>> entries) {
    ClearItems();
    // The reader has dropped repeated pairs, so each one is appended as it
    // stands, without searching the lists for it again.
    for (const auto& [part, index] : entries) {
        if (!m_InventoryPartList.AddNode(std::make_unique<int32_t>(part)) ||
            !m_InventoryActorList.AddNode(std::make_unique<int32_t>(index)))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
