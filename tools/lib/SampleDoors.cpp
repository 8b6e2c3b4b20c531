// Placeholders for the doors and climbing objects: doors in solid colours,
// ladders as rails and rungs, each keyed the way its class keys it (white,
// or the top-left pixel).
#include "tools/lib/SampleDoors.h"

#include <string>
#include <string_view>

#include "tools/lib/SampleBlast.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleDoorLevels.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kWood = 0x9A5A22;
constexpr uint32_t kDarkWood = 0x5A3010;
constexpr uint32_t kMetal = 0x8090A0;

// A door leaf of planks, outlined, with a label read from top to bottom.
SampleCanvas Leaf(int w, int h, uint32_t colour, std::string_view label) {
    SampleCanvas c(w, h, colour);
    for (int x = w / 3; x < w; x += w / 3)
        c.Fill(x, 0, x + 1, h, kDarkWood);
    c.Outline(0, 0, w, h, kInk, 2);
    const int cell = SampleCanvas::TextHeight(2) + 3;
    for (size_t i = 0; i < label.size(); ++i) {
        const int y = 6 + static_cast<int>(i) * cell;
        c.Label(0, y, w, y + cell, label.substr(i, 1), kLight, 2);
    }
    return c;
}

// Two rails and rungs every 10 pixels on white, the ladders' key.
SampleCanvas LadderPicture(int w, int h, uint32_t colour) {
    SampleCanvas c(w, h, kPaper);
    c.Fill(2, 0, 6, h, colour);
    c.Fill(w - 6, 0, w - 2, h, colour);
    for (int y = 4; y + 3 <= h; y += 10)
        c.Fill(2, y, w - 2, y + 3, colour);
    return c;
}

}  // namespace

void AddDoorPictures(std::vector<SampleFile>& files) {
    // The sample levels' doors: opaque leaves the height of their openings.
    AddPicture(files, "door_gate.png", Leaf(20, 90, kWood, "DOOR"));
    AddPicture(files, "door_ex.png", Leaf(20, 90, 0x4A6A9A, "EX"));
    // A barrier: striped bar on the left, an open post on the right; white is its key.
    SampleCanvas barrier(24, 60, kPaper);
    for (int y = 0; y < 60; y += 10)
        barrier.Fill(1, y, 11, y + 5, 0xD02020);
    barrier.Fill(12, 50, 16, 60, 0x606060);
    AddPicture(files, "barrier.png", barrier);
    // A rope: a brown cord inside a border of its key colour.
    SampleCanvas rope(6, 110, kKey);
    rope.Fill(1, 1, 5, 110, 0xB08040);
    for (int y = 4; y < 110; y += 8)
        rope.Fill(1, y, 5, y + 2, kDarkWood);
    AddPicture(files, "rope.png", rope);

    // Level 4's door: the intact door on the left half, its low remains on the right.
    SampleCanvas blown(20, 68, kPaper);
    blown.Fill(0, 0, 10, 68, kWood);
    blown.Outline(0, 0, 10, 68, kInk);
    blown.Fill(10, 58, 20, 68, 0x707070);
    AddPicture(files, "l4_doorexp.png", blown);
    AddPicture(files, "bigexp1s.bmp", BlastSheet());

    // Level 10's sliding door, at the lower and at the upper place.
    SampleCanvas lower(15, 51, kKey);
    lower.Fill(1, 1, 14, 50, kMetal);
    lower.Label(1, 1, 14, 50, "L", kInk, 2);
    AddPicture(files, "door.png", lower);
    SampleCanvas upper(15, 51, kKey);
    upper.Fill(1, 1, 14, 50, kMetal);
    upper.Label(1, 1, 14, 50, "U", kInk, 2);
    AddPicture(files, "door2.png", upper);

    // The rope ladder reaches from its roll at y 242 to the floor at 463.
    AddPicture(files, "l7_ladderspec.png", LadderPicture(34, 221, 0xC09050));
    AddPicture(files, "l5_ladderspec.png", LadderPicture(34, 68, kWood));
    SampleCanvas bridge(77, 8, kPaper);
    bridge.Fill(0, 1, 77, 7, kMetal);
    for (int x = 6; x < 77; x += 12)
        bridge.Fill(x, 1, x + 2, 7, 0x506070);
    AddPicture(files, "l1_bridge.png", bridge);
    AddDoorLevelPictures(files);
}

void AddDoorSounds(std::vector<SampleFile>& files) {
    AddSound(files, "door_move.wav", Tone(1.0, 110, 0.25));
    AddSound(files, "door_stop.wav", Tone(0.15, 80, 0.5, true));
    AddSound(files, "explosion1.wav", Tone(0.8, 0, 0.6, true));
    AddSound(files, "hook.wav", Tone(0.6, 200, 0.3));
    AddSound(files, "transporter_stop.wav", Tone(0.2, 140, 0.4));
    AddSound(files, "t_wobble.wav", Tone(0.4, 320, 0.3));
    AddSound(files, "car_repair.wav", Tone(0.5, 90, 0.4, true));
}

}  // namespace tavrel
