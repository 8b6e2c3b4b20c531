#pragma once

#include <algorithm>
#include <span>

#include "platform/Rect.h"

namespace tavrel {

// A switch cube's track of pipes: straight legs from corner to corner, each
// ending at a corner whose switch must be set for the ball to turn onto the
// next leg. Shared by the three cubes, with the cells of their one sheet.
struct CubeLeg {
    int x, y;     // the ball's top left where the leg starts
    bool alongX;  // else along y
    int end;      // the coordinate where the leg ends
    int sw;       // the switch needed at its end (1-based), 0 for the last leg
};

// The ball's place on a leg `clock` pixels in.
inline void BallAt(const CubeLeg& leg, float clock, int& x, int& y) {
    const int from = leg.alongX ? leg.x : leg.y;
    const int d = static_cast<int>(clock);
    const int at = leg.end < from ? from - d : from + d;
    x = leg.alongX ? at : leg.x;
    y = leg.alongX ? leg.y : at;
}

// True once the ball passed the leg's end; its place is then set to the end.
inline bool PastEnd(const CubeLeg& leg, float clock, int& x, int& y) {
    BallAt(leg, clock, x, y);
    const int from = leg.alongX ? leg.x : leg.y;
    int& at = leg.alongX ? x : y;
    const bool past = leg.end < from ? at < leg.end : at > leg.end;
    if (past)
        at = leg.end;
    return past;
}

namespace cube_sheet {
inline constexpr Rect kSet{0, 0, 31, 36};
inline constexpr Rect kOpen{31, 0, 62, 36};
inline constexpr Rect kBall{62, 0, 82, 20};
inline constexpr int kBallSize = 20;
}  // namespace cube_sheet

}  // namespace tavrel
