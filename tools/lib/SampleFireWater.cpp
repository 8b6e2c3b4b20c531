// Placeholder sheets for the fires, explosions, water and gas, holes and
// gravel: every cell where its class cuts it, on a magenta key (white where
// the class keys white), flames in reds and yellows, water in blues.
#include "tools/lib/SampleFireWater.h"

#include <memory>
#include <string>
#include <string_view>

#include "objects/holes/Hole.h"
#include "objects/switches/Trigger.h"
#include "tools/lib/SampleBlast.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kFlame = 0xF05020;
constexpr uint32_t kGlow = 0xF0E040;
constexpr uint32_t kWater = 0x4080F0;
constexpr uint32_t kFoam = 0xC0E0FF;
constexpr uint32_t kStone = 0x807060;
constexpr uint32_t kGravel = 0xA09070;
constexpr uint32_t kPit = 0x101010;

SampleCanvas Block(int w, int h, uint32_t background, uint32_t colour, std::string_view label) {
    SampleCanvas c(w, h, background);
    c.Fill(1, 1, w - 1, h - 1, colour);
    c.Label(1, 1, w - 1, h - 1, label, kInk, 1);
    return c;
}

// `frames` cells of w x h side by side, each a flame or a stream that grows with its number.
SampleCanvas Strip(int frames, int w, int h, uint32_t colour, uint32_t tip) {
    SampleCanvas c(frames * w, h, kKey);
    for (int f = 0; f < frames; ++f) {
        const int x = f * w;
        c.Fill(x + 4, h / 3 - f, x + w - 4, h - 2, colour);
        c.Fill(x + 10, h / 3 - f, x + w - 10, h / 3 + 6, tip);
        c.Text(x + 2, h - 9, std::to_string(f), kInk, 1);
    }
    return c;
}

// Two halves side by side on `background`: the left one, then the right one.
SampleCanvas Halves(int w, int h, uint32_t background, uint32_t left, uint32_t right,
                    std::string_view leftLabel, std::string_view rightLabel) {
    SampleCanvas c(2 * w, h, background);
    c.Fill(1, 1, w - 1, h - 1, left);
    c.Label(1, 1, w - 1, h - 1, leftLabel, kWhite, 1);
    c.Fill(w + 1, 1, 2 * w - 1, h - 1, right);
    c.Label(w + 1, 1, 2 * w - 1, h - 1, rightLabel, kInk, 1);
    return c;
}

void AddFires(std::vector<SampleFile>& files) {
    AddPicture(files, "fire.bmp", Strip(5, 34, 54, kFlame, kGlow));
    AddPicture(files, "waterfall.jpg", Strip(5, 34, 76, kWater, kFoam));
    AddPicture(files, "l10_ice.bmp", Block(49, 36, kKey, 0xB0E0F0, "ICE"));
}

void AddExplosions(std::vector<SampleFile>& files) {
    AddPicture(files, "bigexp1s.bmp", BlastSheet());
    SampleCanvas floor(68, 31, kKey);  // soaked floor, then the blown-away floor
    floor.Fill(0, 0, 34, 31, 0x806040);
    floor.Fill(0, 20, 34, 31, 0x604020);
    floor.Fill(34, 24, 68, 31, kStone);
    AddPicture(files, "l23_floorexp.png", floor);
    AddPicture(files, "l15_oil_barrel.bmp", Block(49, 43, kKey, 0x406020, "OIL"));
    AddPicture(files, "l14_TNT_boxes.png", Block(56, 32, kKey, kFlame, "TNT"));
    AddPicture(files, "l13_barrell.bmp", Block(47, 46, kKey, 0x805020, "BOOM"));
    SampleCanvas gun(4 * 60, 40, kKey);
    for (int f = 0; f < 4; ++f) {
        gun.Fill(60 * f + 4, 14, 60 * f + 40, 26, 0x505860);
        gun.Fill(60 * f + 40, 17, 60 * f + 44 + 4 * f, 23, kGlow);
    }
    AddPicture(files, "gun2.png", gun);
    SampleCanvas pig(6 * 58, 51, kKey);
    for (int f = 0; f < 6; ++f) {
        pig.Fill(58 * f + 6, 12 + f % 2, 58 * f + 52, 46, 0xF0A0B0);
        pig.Text(58 * f + 20, 24, "PIG", kInk, 1);
    }
    AddPicture(files, "bigpig.png", pig);
    AddPicture(files, "l16_TNTBox.png", Block(32, 18, kKey, kFlame, "TNT"));
}

void AddWaterAndGas(std::vector<SampleFile>& files) {
    SampleCanvas water(3 * 119, 34, kKey);
    for (int f = 0; f < 3; ++f) {
        water.Fill(119 * f, 0, 119 * f + 119, 34, kWater);
        for (int x = 119 * f + 8 * f; x < 119 * (f + 1); x += 24)
            water.Fill(x, 3, x + 12, 6, kFoam);
    }
    AddPicture(files, "water.bmp", water);
    SampleCanvas clouds(54, 20, kWhite);
    clouds.Fill(2, 3, 25, 17, 0x60C040);
    clouds.Fill(29, 2, 52, 18, 0x80D050);
    AddPicture(files, "l4_clouds.png", clouds);
}

void AddHoles(std::vector<SampleFile>& files) {
    AddPicture(files, "hole.png", Halves(51, 17, kWhite, kPit, kStone, "HOLE", "SHUT"));
    AddPicture(files, "hole2.png", Halves(34, 12, kWhite, kPit, kStone, "HOLE", "SHUT"));
    AddPicture(files, "hole_switch.png", Halves(16, 4, kKey, 0xE0C020, 0x40C040, "", ""));
    SampleCanvas gravel(82, 37, kKey);  // the heap, the falling block and the ledge
    gravel.Fill(2, 4, 49, 35, kGravel);
    gravel.Fill(51, 0, 82, 30, kGravel);
    gravel.Fill(51, 30, 82, 37, kStone);
    AddPicture(files, "l5_specgravel.bmp", gravel);
    AddPicture(files, "l7_gravelspec.png", Halves(51, 17, kWhite, kGravel, kStone, "GRAVEL", ""));
}

// The same noise as the dangers'.
constexpr uint32_t kNoiseSeed = 777;

// A hole in the floor before the pad and, a step before it, the switch that
// closes it; the two take a free stretch of the floor, nearest the pad.
constexpr int kFloorTop = 440;
constexpr int kHoleWidth = 34, kSwitchWidth = 16, kStep = 14, kGap = 6;
constexpr int kPadLeft = 570;
constexpr Rect kLedgeHole{300, 330, 334, 342};

bool FloorFree(const LevelPartData& part, int left, int right) {
    for (const auto& actor : part.actors) {
        const Rect r = actor->GetRect();
        if (r.left < right + kGap && left - kGap < r.right && r.top < kFloorTop + 12 &&
            kFloorTop - 4 < r.bottom) {
            return false;
        }
    }
    return true;
}

// The left edge of the stretch, -1 when the floor has none.
int FreeStretch(const LevelPartData& part, int width) {
    for (int left = kPadLeft - kGap - width; left > 17 + kGap; --left) {
        if (FloorFree(part, left, left + width))
            return left;
    }
    return -1;
}

}  // namespace

void AddFireWaterPictures(std::vector<SampleFile>& files) {
    AddFires(files);
    AddExplosions(files);
    AddWaterAndGas(files);
    AddHoles(files);
}

void AddFireWaterSounds(std::vector<SampleFile>& files) {
    struct Sound {
        const char* name;
        double seconds, hz;
        bool noise;
    };
    const Sound sounds[] = {
        {"fire.wav", 1.0, 0, true},        {"afterfire.wav", 0.4, 0, true},
        {"waterfall.wav", 1.0, 0, true},   {"extinguish_fire.wav", 0.5, 0, true},
        {"t_wobble.wav", 0.3, 180, false}, {"explosion1.wav", 0.8, 0, true},
        {"explode.wav", 0.3, 0, true},     {"water.wav", 1.0, 220, false},
        {"gravelfall.wav", 0.5, 0, true},
    };
    for (const Sound& s : sounds)
        AddSound(files, s.name, Tone(s.seconds, s.hz, 0.3, s.noise, kNoiseSeed));
}

void AddHoleObjects(int level, LevelData& data) {
    // Level 5's holes are gravel holes, which its own set-up makes.
    if (level == 5 || data.parts.empty())
        return;
    LevelPartData& last = data.parts.back();
    const int lastPart = static_cast<int>(data.parts.size());
    const int stretch = FreeStretch(last, kSwitchWidth + kStep + kHoleWidth);
    if (level % 4 == 2 && stretch != -1) {
        const int holeLeft = stretch + kSwitchWidth + kStep;
        auto hole = std::make_unique<Hole>();
        hole->SetRect(holeLeft, kFloorTop, holeLeft + kHoleWidth, kFloorTop + 12);
        hole->SetBitmapName("hole.png");
        last.actors.push_back(std::move(hole));
        const int holeNumber = static_cast<int>(last.actors.size());
        auto step = std::make_unique<Trigger>();
        step->SetRect(stretch, kFloorTop - 4, stretch + kSwitchWidth, kFloorTop);
        step->SetBitmapName("hole_switch.png");
        step->SetMenuID(0);
        step->AddTarget(lastPart, holeNumber);
        last.actors.push_back(std::move(step));
    }
    if (level % 4 == 3) {
        auto hole = std::make_unique<Hole>();
        hole->SetRect(kLedgeHole.left, kLedgeHole.top, kLedgeHole.right, kLedgeHole.bottom);
        hole->SetBitmapName("hole2.png");
        data.parts.front().actors.push_back(std::move(hole));
    }
}

}  // namespace tavrel
