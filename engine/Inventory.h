#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/NodeList.h"

namespace tavrel {

class Item;
class ScreenHost;
struct LoadedLevel;

// The items the hero carries, kept as (part, index) references to Items that
// stay in the level's parts, and his three food counters. The engine owns one;
// the window that shows it is a screen. Operations return 1 on success and 0
// on failure.
class Inventory {
  public:
    // `host` takes the banner of a given item and the exit when an entry
    // cannot be kept.
    Inventory(LoadedLevel& level, ScreenHost& host) : level_(level), host_(host) {}
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // Both 0-based; a pair already carried is not added twice.
    int AddItemToInventory(int part, int index);
    int RemoveItemFromInventory(int entry);
    // Null past the end or for an entry that names no Item.
    Item* GetItemFromInventory(int entry);
    int GetInventoryCount() const { return m_InventoryPartList.GetCount(); }
    int FindInventoryEntry(const Item* item);
    // Every Item of that name (case aside) is taken, carried, hidden in the
    // level and named in the banner.
    void GiveItemsNamed(std::string_view name);
    int FindFirstItemNamed(std::string_view name, int& part, int& index);
    // The carried items' parts and actor indices, both 0-based, in inventory order.
    std::vector<int> GetInventoryParts() const;
    std::vector<int> GetInventoryActors() const;
    // Drops every carried entry; the food stays.
    void ClearItems();
    // A saved game's entries, (part, index) in inventory order and already
    // free of repeats, in place of the carried ones; 0 when one cannot be kept.
    int RestoreItems(std::span<const std::pair<int, int>> entries);

    // Milk, cake and hamburger: 0, 1 and 2.
    int GetFood(int food) { return *FoodCounter(food); }
    void SetFood(int food, int count) { *FoodCounter(food) = count; }
    void ClearFood() { m_nMilk = m_nCake = m_nHamburger = 0; }

  private:
    int32_t* FoodCounter(int food);

    LoadedLevel& level_;
    ScreenHost& host_;
    NodeList<int32_t> m_InventoryActorList;
    NodeList<int32_t> m_InventoryPartList;
    int32_t m_nMilk = 0;
    int32_t m_nCake = 0;
    int32_t m_nHamburger = 0;
};

}  // namespace tavrel
