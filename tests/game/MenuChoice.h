#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/MenuItem.h"

namespace tavrel::test {

// A menu of `count` enabled entries with entry `selected` chosen.
inline void Choose(ActionMenu& menu, int count, int selected) {
    while (menu.GetItemCount() < count)
        menu.AddItem("entry", MenuItemState::Enabled);
    for (int i = 0; i < count; ++i)
        menu.ChangeMenuItemState(i, MenuItemState::Enabled);
    menu.ResetSelection();
    for (int i = 0; i < count && menu.GetSelection() != selected; ++i)
        menu.SelectNext();
    ASSERT_EQ(menu.GetSelection(), selected);
}

// Entries in the given states added to `menu`, entry `selected` chosen
// (a name of its own: a one-entry list would pick the count above).
inline void ChooseAmong(ActionMenu& menu, const std::vector<int>& states, int selected) {
    for (int s : states)
        menu.AddItem("entry", s);
    menu.ResetSelection();
    for (size_t i = 0; i < states.size() && menu.GetSelection() != selected; ++i)
        menu.SelectNext();
    ASSERT_EQ(menu.GetSelection(), selected);
}

}  // namespace tavrel::test
