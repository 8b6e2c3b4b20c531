// Placeholders drawn to the sheets' layouts, so each frame and cell reads at a
// glance: the switch cubes' sheet, guns, pig and floor trigger, the lamp lock's
// three lamps and the machines of levels 10, 21, 22 and 25.
#include "tools/lib/SampleSwitchMachines.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kMetal = 0x8090A0;
constexpr uint32_t kDark = 0x303840;
constexpr uint32_t kGold = 0xFFC020;
constexpr uint32_t kRed = 0xD03020;
constexpr uint32_t kGreen = 0x30C040;

// A gun sheet: 60 x 40 frames, the barrel drawn back further frame by frame.
SampleCanvas GunSheet(uint32_t body) {
    SampleCanvas c(180, 40, kKey);
    for (int f = 0; f < 3; ++f) {
        const int x = 60 * f;
        c.Fill(x + 4 + 6 * (2 - f), 14, x + 40, 26, kMetal);
        c.Fill(x + 30, 8, x + 58, 38, body);
        c.Outline(x + 30, 8, x + 58, 38, kDark, 2);
    }
    return c;
}

// Sixteen 51 x 51 cells of a blast growing and fading.
SampleCanvas ExplosionSheet() {
    SampleCanvas c(204, 204, kKey);
    for (int f = 0; f < 16; ++f) {
        const int cx = 51 * (f % 4) + 25, cy = 51 * (f / 4) + 25;
        const int r = 4 + (f < 8 ? 3 * f : 3 * (15 - f));
        c.Disc(cx, cy, r, f < 8 ? 0xFFA020 : 0xA05010);
        c.Disc(cx, cy, r / 2, 0xFFF080);
    }
    return c;
}

}  // namespace

void AddSwitchMachinePictures(std::vector<SampleFile>& files) {
    // The cube sheet: the set switch, the open switch, the ball.
    SampleCanvas sheet(82, 36, kKey);
    sheet.Fill(0, 0, 31, 36, kDark);
    sheet.Fill(4, 14, 27, 22, kGreen);  // the pipe runs through
    sheet.Fill(31, 0, 62, 36, kDark);
    sheet.Fill(43, 4, 50, 32, kRed);  // the pipe is barred
    sheet.Disc(72, 10, 9, kMetal);
    AddPicture(files, "l5_switchcube.png", sheet);
    AddPicture(files, "gun.png", GunSheet(0x806040));
    AddPicture(files, "gun2.png", GunSheet(0x506080));
    AddPicture(files, "bigexp1s.bmp", ExplosionSheet());

    // Six 58 x 51 pig frames, three each way.
    SampleCanvas pig(348, 51, kKey);
    for (int f = 0; f < 6; ++f) {
        const int x = 58 * f;
        pig.Disc(x + 29, 30 - (f % 3) * 2, 20, 0xF0A0B0);
        pig.Disc(x + (f < 3 ? 48 : 10), 26, 7, 0xE08090);
    }
    AddPicture(files, "bigpig.png", pig);
    SampleCanvas floor(40, 10, kKey);
    floor.Fill(0, 2, 20, 10, kRed);
    floor.Fill(20, 6, 40, 10, kGreen);
    AddPicture(files, "floortrigger.png", floor);

    // Three lamp cells, 34 wide.
    SampleCanvas lights(102, 34, kKey);
    for (int k = 0; k < 3; ++k)
        lights.Disc(34 * k + 17, 17, 14, kGold);
    AddPicture(files, "l10_lights.bmp", lights);

    SampleCanvas heavy(20, 20, kKey);
    heavy.Disc(10, 10, 9, kDark);
    AddPicture(files, "l25_heavy_ball.png", heavy);
    SampleCanvas golf(10, 10, kKey);
    golf.Disc(5, 5, 4, 0xF8F8F8);
    AddPicture(files, "l22_acom_golfball.png", golf);
    SampleCanvas toy(17, 15, kKey);
    toy.Fill(1, 3, 16, 12, kRed);
    toy.Disc(4, 12, 2, kDark);
    toy.Disc(13, 12, 2, kDark);
    AddPicture(files, "l22_acom_toy.png", toy);

    // Standing machine, running body, then three rotor frames.
    SampleCanvas vent(90, 32, kKey);
    vent.Fill(4, 12, 14, 32, kMetal);
    vent.Fill(22, 12, 32, 32, kMetal);
    vent.Fill(26, 4, 28, 12, kDark);
    for (int n = 0; n < 3; ++n) {
        const int x = 36 + 18 * n;
        vent.Fill(x + 2 + 4 * n, 2, x + 16 - 4 * n, 16, kDark);
    }
    AddPicture(files, "l21_acom_ventilator.png", vent);
}

void AddSwitchMachineSounds(std::vector<SampleFile>& files) {
    AddSound(files, "explode.wav", Tone(0.2, 0, 0.5, true));
    AddSound(files, "explosion1.wav", Tone(0.6, 0, 0.6, true));
    AddSound(files, "dblclick2.wav", Tone(0.06, 1500, 0.4));
    AddSound(files, "t_wobble.wav", Tone(0.3, 220, 0.4));
    AddSound(files, "item_fall.wav", Tone(0.2, 180, 0.4));
    AddSound(files, "ventilator.wav", Tone(1.0, 90, 0.3));
}

}  // namespace tavrel
