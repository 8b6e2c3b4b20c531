#pragma once

#include <string>
#include <string_view>

#include "actors/MenuItem.h"
#include "platform/NodeList.h"
#include "platform/Surface.h"

namespace tavrel {

class ByteStream;
class GraphicsEngine;

// The small list of choices that opens over the play screen when the hero
// operates a usable object; the arrow keys move a highlighted selection over
// the enabled entries. In two-choice mode (the restart question) the selection
// alternates between entries 1 and 2.
class ActionMenu {
  public:
    ActionMenu() = default;
    ActionMenu(const ActionMenu&) = delete;
    ActionMenu& operator=(const ActionMenu&) = delete;
    virtual ~ActionMenu() = default;

    int AddItem(std::string_view text, int state);
    // 0 when there is no entry `index`.
    int ChangeMenuItemState(int index, int state);
    MenuItem* GetItem(int index) const { return items_.At(index); }
    int GetSelection() const { return selection_; }
    int GetItemCount() const { return items_.GetCount(); }
    void SetBackground(SurfID id) { background_ = id; }
    SurfID GetBackground() const { return background_; }
    void SetTwoChoice(int twoChoice) { twoChoice_ = twoChoice; }

    void SelectPrevious();
    void SelectNext();
    // Called when the menu opens: the first enabled entry becomes selected.
    int ResetSelection();
    int Draw(GraphicsEngine& gfx) const;
    // The entries only; selection, background and mode are not stored.
    int Serialize(ByteStream& file, int write);

  private:
    void Select(int first, int step);

    NodeList<MenuItem> items_;
    int selection_ = -1;
    SurfID background_ = -1;
    int twoChoice_ = 0;
};

}  // namespace tavrel
