#pragma once

namespace tavrel {

// Which side of an actor a rectangle test found: covered by another rectangle
// (Actor::GetTouchSide) or lying outside one (Actor::GetOutsideSide).
enum class RectSide : int {
    None = 0,
    Top = 1,
    TopRight = 2,
    Right = 3,
    BottomRight = 4,
    Bottom = 5,
    BottomLeft = 6,
    Left = 7,
    TopLeft = 8,
    All = 9,  // only from the outside test
};

}  // namespace tavrel
