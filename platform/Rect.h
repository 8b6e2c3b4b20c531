#pragma once

namespace tavrel {

// A screen or picture rectangle in pixels. For blits right and bottom are
// exclusive; the hit test `GraphicsEngine::IsPointInRect` includes every edge.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    // Empty or inverted: a blit of it draws nothing.
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A width and height in pixels, as text extents are given.
struct Size {
    int cx = 0;
    int cy = 0;
    friend constexpr bool operator==(const Size&, const Size&) = default;
};

}  // namespace tavrel
