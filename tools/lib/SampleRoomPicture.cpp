#include "tools/lib/SampleRoomPicture.h"

namespace tavrel {

namespace {

constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kLadderWood = 0x9A5A22;

}  // namespace

SampleCanvas SampleRoomPicture(std::span<const Rect> walls, std::span<const Rect> ladders,
                               uint32_t colour, std::string_view label, int labelTop) {
    constexpr int kTop = kRoomPictureTop;
    SampleCanvas room(640, 480 - kTop, colour);
    // The ladders first: their feet stand on the floor, not over it.
    for (const Rect& ladder : ladders) {
        const Rect l{ladder.left, ladder.top - kTop, ladder.right, ladder.bottom - kTop};
        room.Fill(l.left + 2, l.top, l.left + 6, l.bottom, kLadderWood);
        room.Fill(l.right - 6, l.top, l.right - 2, l.bottom, kLadderWood);
        for (int y = l.top + 4; y + 3 <= l.bottom; y += 10)
            room.Fill(l.left + 2, y, l.right - 2, y + 3, kLadderWood);
    }
    // A wall holds its right and bottom edges, and the hero's picture ends a
    // pixel short of his rectangle: grown by one pixel all round, the wall is
    // drawn where he stands on it, leans on it or bumps his head.
    for (const Rect& w : walls)
        room.Fill(w.left - 1, w.top - 1 - kTop, w.right + 1, w.bottom + 1 - kTop, kRoomWallColour);
    room.Label(0, labelTop - kTop, 640, labelTop + 60 - kTop, label, kLight, 4);
    return room;
}

}  // namespace tavrel
