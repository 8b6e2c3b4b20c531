#pragma once

#include "actors/AssembleWindow.h"

namespace tavrel {

// The OK button of a window that closes once it is solved: a right answer, or
// a forced one, makes the window's object inactive and closes it solved; a
// wrong one gives `wrong` and the window stays open.
inline int AnswerOk(AssembleWindow& window, bool right, int forceSolve,
                    int wrong = AssembleResult::Stay) {
    if (!forceSolve && !right)
        return wrong;
    window.SetActive(0);
    return AssembleResult::Solved;
}

}  // namespace tavrel
