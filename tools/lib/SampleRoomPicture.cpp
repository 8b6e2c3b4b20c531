#include "tools/lib/SampleRoomPicture.h"

namespace tavrel {

namespace {

constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kLadderWood = 0x9A5A22;

constexpr int kLabelScale = 4;
constexpr int kLabelBox = 60;

}  // namespace

Rect RoomLabelRect(std::string_view label, int labelTop) {
    const int w = SampleCanvas::TextWidth(label, kLabelScale);
    const int h = SampleCanvas::TextHeight(kLabelScale);
    const int top = labelTop + (kLabelBox - h) / 2;
    return {320 - w / 2 - 1, top - 1, 320 + w / 2 + 1, top + h + 1};
}

int ClearLabelTop(std::span<const Rect> objects, std::string_view label) {
    for (int top = 120; top + kLabelBox <= 400; top += 20) {
        const Rect l = RoomLabelRect(label, top);
        bool clear = true;
        for (const Rect& o : objects)
            clear = clear &&
                    !(o.left < l.right && l.left < o.right && o.top < l.bottom && l.top < o.bottom);
        if (clear)
            return top;
    }
    return 120;
}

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
    room.Label(0, labelTop - kTop, 640, labelTop + kLabelBox - kTop, label, kLight, kLabelScale);
    return room;
}

}  // namespace tavrel
