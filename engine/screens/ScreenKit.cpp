/*
 * Keeps the hot spots as rectangles known by their place in the list, tests the cursor against
 * them and draws the hand, whose look depends on the overHotSpot flag the running screen has set
 * beforehand.
 */
#include "engine/screens/ScreenKit.h"

#include <memory>

#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"

namespace tavrel {

int ScreenKit::AddHotSpot(int left, int right, int top, int bottom) {
    // Rect takes top before right, unlike the parameters.
    return hotSpots.AddNode(std::make_unique<Rect>(Rect{left, top, right, bottom}));
}

// x and y receive the cursor position even when the result is -1.
int ScreenKit::FindHotSpotUnderCursor(int& x, int& y) {
    int position[2] = {0, 0};
    Input().GetCursorPos(position);
    x = position[0];
    y = position[1];
    int index = 0;
    for (const Rect& spot : hotSpots) {
        if (spot.left < x && x < spot.right && spot.top < y && y < spot.bottom)
            return index;
        ++index;
    }
    return -1;
}

int ScreenKit::DrawCursor() {
    if (!cursorVisible)
        return 1;
    GraphicsEngine& gfx = Gfx();
    const int w = gfx.GetSurfaceWidth(hand);
    const int h = gfx.GetSurfaceHeight(hand);
    int position[2] = {0, 0};
    Input().GetCursorPos(position);
    const int x = position[0];
    const int y = position[1];
    // The picture holds two hands side by side: at 64 wide, columns 0 to 32 are the plain one and
    // 32 to 64 the one for hot spots.
    Rect source = overHotSpot ? Rect{w / 2, 0, w, h} : Rect{0, 0, w / 2, h};
    Rect dest{x, y, x + w / 2, y + h};
    if (!BlitOrExit(hand, &source, &dest, 1))
        return 0;
    return 1;
}

}  // namespace tavrel
