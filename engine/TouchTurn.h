#pragma once

#include "actors/Actor.h"
#include "actors/RectSide.h"
#include "platform/Rect.h"

namespace tavrel {

// One object's turn in the hero's touch pass: what the rule of the object's
// type reads, and the working copy of the hero's position it changes. The pass
// writes (x, y) back to the hero after the turn unless the rule clears
// writeBack.
struct TouchTurn {
    Actor& object;
    int type;
    Rect hero;      // H, always 17 x 30
    Rect obj;       // O
    float x, y;     // the hero's float position
    RectSide side;  // the hero's touch side against O
    int dxR, dxL;   // overlaps with an object on his right / left, both edges counted
    int dyT, dyB;   // overlaps with an object above / below him
    int heroState;  // as at the start of the turn
    int writeBack = 1;
    // The pass stops at once: no write-back and no steps after the pass.
    bool endPass = false;
    // The pass's list position; -1 ends the pass after this turn.
    int& position;
};

}  // namespace tavrel
