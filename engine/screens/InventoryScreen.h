#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

class ActionActor;
class Item;
class ScreenKit;

// The full-screen window in which the carried items are viewed, eaten, used
// on an object and combined with the mouse.
class InventoryScreen {
  public:
    explicit InventoryScreen(ScreenKit& kit) : kit_(kit) {}
    // `useMode` 1: the items are offered to the object at hand.
    int Init(int useMode);
    // A new visit starts with nothing used; the return from a close-up goes on with it.
    int Open(bool newVisit);
    void Run();
    void Release();
    int GetSelectedEntry() const { return selected_; }
    const Item* GetCombineItem() const { return combineItem_; }
    // A level start forgets the item waiting to be combined.
    void ForgetCombineItem() { combineItem_ = nullptr; }

  private:
    void PressUse();
    void PressClose();
    void PressFood(int food);
    void PressCell(int cell);
    void PlaySelectSoundOnce();
    void CombineItems(Item& clicked);
    void UseSelectedItem();
    void CompleteItemUse(ActionActor& target, Item& item);
    void Draw(int button);
    // 0 when a step failed and the exit is asked for.
    int DrawSelection();

    ScreenKit& kit_;
    int useMode_ = 0;
    int selected_ = -1;
    Item* combineItem_ = nullptr;
    int usedCount_ = 0;
    NodeList<std::string> usedNames_;
    // The (part, index) pairs a visit took out, given back if it is abandoned.
    std::vector<std::pair<int, int>> usedEntries_;
    Rect selectionRect_;
    int selectSoundPlayed_ = 0;
    int view_ = -1;
    int use_ = -1;
    int combine_ = -1;
    int arrowUp_ = -1;
    int arrowDown_ = -1;
    int digits_ = -1;
};

}  // namespace tavrel
