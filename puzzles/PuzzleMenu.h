#pragma once

#include "actors/MenuAction.h"

namespace tavrel {

// The usual puzzle menu: entry 0 opens the window, entry 1 shows the message
// where the menu has that entry.
inline int PuzzleMenuAction(int entry, bool messageEntry) {
    if (entry == 0)
        return MenuAction::OpenPuzzle;
    if (entry == 1 && messageEntry)
        return MenuAction::ShowMessage;
    return MenuAction::None;
}

}  // namespace tavrel
