#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Rect.h"
#include "tools/lib/SampleCanvas.h"

namespace tavrel {

// Where a room's picture is drawn: 1:1 into (0, 38)-(640, 480), below the status bar.
inline constexpr int kRoomPictureTop = 38;
inline constexpr uint32_t kRoomWallColour = 0x2C2C2C;  // darker than every room, as JPEG keeps it

// A sample room's picture as the play screen shows it: its walls where the
// hero meets them, each ladder's rails and rungs (a ladder is never drawn
// itself) and the room's name, light and large, with its box's top at
// `labelTop` on the screen.
// Where the room's name `label` shows on the screen with its box's top at `labelTop`.
Rect RoomLabelRect(std::string_view label, int labelTop);
// The first box top from 120 down whose name meets none of `objects`.
int ClearLabelTop(std::span<const Rect> objects, std::string_view label);

SampleCanvas SampleRoomPicture(std::span<const Rect> walls, std::span<const Rect> ladders,
                               uint32_t colour, std::string_view label, int labelTop = 120);

}  // namespace tavrel
