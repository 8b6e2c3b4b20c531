// Placeholder sheets for the moving dangers. Every cell sits where its class
// cuts it, on a magenta key (white for the spider), in colours that stand out
// from the rooms: warm reds and oranges for what hurts.
#include "tools/lib/SampleDangers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "tools/lib/SampleBlast.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kDanger = 0xE03020;
constexpr uint32_t kOrange = 0xF09020;
constexpr uint32_t kYellow = 0xF0E040;
constexpr uint32_t kSteel = 0xA0A8B0;
constexpr uint32_t kDark = 0x505860;
constexpr uint32_t kCreature = 0xC06030;
constexpr uint32_t kWater = 0x60A0F0;

// A disc in the cell (x, y, size), with a spoke of its own colour, darker,
// from the middle to the rim that turns with `turn` of 8: kept inside the
// disc it reads as the ball's marking, not as a thing lying on it.
void Ball(SampleCanvas& c, int x, int y, int size, uint32_t colour, int turn) {
    const double r = size / 2.0 - 1.0;
    const double a = turn * M_PI / 4.0;
    const double ux = std::cos(a), uy = std::sin(a);
    const uint32_t shade = (colour >> 1) & 0x7F7F7F;
    const double halfWidth = std::max(1.0, size / 12.0);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const double dx = px + 0.5 - size / 2.0, dy = py + 0.5 - size / 2.0;
            if (dx * dx + dy * dy > r * r)
                continue;
            const double along = dx * ux + dy * uy, across = std::abs(dy * ux - dx * uy);
            const bool spoke = along >= 0.0 && across <= halfWidth;
            c.Fill(x + px, y + py, x + px + 1, y + py + 1, spoke ? shade : colour);
        }
}

// `frames` cells of w x h in a row from x0, each a labelled box of `colour`.
void Cells(SampleCanvas& c, int x0, int frames, int w, int h, uint32_t colour,
           std::string_view label) {
    for (int f = 0; f < frames; ++f) {
        const int x = x0 + f * w;
        c.Fill(x + 2, 2 + f % 2, x + w - 2, h - 2 + f % 2 - 1, colour);
        c.Label(x + 2, 2, x + w - 2, h - 2, std::string(label) + std::to_string(f), kInk, 1);
    }
}

SampleCanvas Block(int w, int h, uint32_t colour, std::string_view label) {
    SampleCanvas c(w, h, kKey);
    c.Fill(1, 1, w - 1, h - 1, colour);
    c.Label(1, 1, w - 1, h - 1, label, kInk, 1);
    return c;
}

void AddMovers(std::vector<SampleFile>& files) {
    SampleCanvas roll(8 * 34, 34, kKey);  // eight turns of the rolling ball
    for (int f = 0; f < 8; ++f)
        Ball(roll, 34 * f, 0, 34, kDanger, f);
    AddPicture(files, "bigball.bmp", roll);

    SampleCanvas bouncer(46, 19, kKey);  // the ball, then the holder it drops from
    Ball(bouncer, 0, 0, 19, kOrange, 0);
    bouncer.Fill(19, 0, 46, 16, kDark);
    bouncer.Fill(21, 2, 44, 14, kSteel);
    AddPicture(files, "bouncer.png", bouncer);

    AddPicture(files, "diagonal.png", Block(24, 24, kDanger, "X"));
    AddPicture(files, "noisy_mover.png", Block(30, 20, kOrange, "MOVE"));
}

void AddCreatures(std::vector<SampleFile>& files) {
    SampleCanvas walker(14 * 34, 30, kKey);  // seven frames each way
    Cells(walker, 0, 7, 34, 30, kCreature, "<");
    Cells(walker, 238, 7, 34, 30, kCreature, ">");
    AddPicture(files, "walker.png", walker);

    SampleCanvas eagle(8 * 60, 40, kKey);
    Cells(eagle, 0, 4, 60, 40, 0x806040, "<");
    Cells(eagle, 240, 4, 60, 40, 0x806040, ">");
    AddPicture(files, "eagle.png", eagle);

    SampleCanvas egg(5 * 25, 16, kKey);  // intact, then breaking wider each cell
    egg.Fill(6, 1, 19, 16, 0xF8F0D0);
    for (int k = 1; k < 5; ++k)
        egg.Fill(25 * k + 12 - 3 * k, 16 - 4 * (5 - k) / 2, 25 * k + 13 + 3 * k, 16, 0xF8F0D0);
    AddPicture(files, "eagle_egg.png", egg);

    SampleCanvas spider(110, 40, kWhite);  // white is its key
    for (int f = 0; f < 3; ++f) {
        spider.Fill(26 * f + 5, 5 + f, 26 * f + 21, 21 + f, kInk);
        spider.Fill(26 * f + 1, 12, 26 * f + 25, 14, kInk);
    }
    spider.Fill(78, 0, 104, 13, kDark);
    spider.Fill(106, 0, 109, 40, 0xC0C0C0);
    AddPicture(files, "spider.bmp", spider);

    SampleCanvas fish(28 + 3 * 32, 18, kKey);  // rising, falling, then three splashes
    fish.Fill(2, 2, 12, 18, kCreature);
    fish.Fill(16, 0, 26, 16, kCreature);
    for (int f = 0; f < 3; ++f)
        fish.Fill(28 + 32 * f + 8 - 3 * f, 14 - 4 * f, 28 + 32 * f + 24 + 3 * f, 15, kWater);
    AddPicture(files, "fish.png", fish);

    SampleCanvas mouse(10 * 49, 34, kKey);
    Cells(mouse, 0, 5, 49, 34, 0x908070, "<");
    Cells(mouse, 245, 5, 49, 34, 0x908070, ">");
    AddPicture(files, "mouse.png", mouse);
    SampleCanvas small(6 * 36, 18, kKey);
    Cells(small, 0, 3, 36, 18, 0x908070, "<");
    Cells(small, 108, 3, 36, 18, 0x908070, ">");
    AddPicture(files, "l25_mouse.png", small);

    AddPicture(files, "l21_bird.png", Block(20, 28, 0x4080C0, "B"));
    SampleCanvas wings(3 * 34, 25, kKey);
    for (int f = 0; f < 3; ++f) {
        wings.Fill(34 * f + 10, 8, 34 * f + 24, 20, 0x4080C0);
        wings.Fill(34 * f + 2, 2 + 6 * f, 34 * f + 32, 6 + 6 * f, 0x4080C0);
    }
    AddPicture(files, "bird.bmp", wings);
}

void AddTraps(std::vector<SampleFile>& files) {
    SampleCanvas snap(30, 85, kKey);  // the jaws on top, the open spikes below
    snap.Fill(0, 0, 30, 21, kSteel);
    snap.Label(0, 0, 30, 21, "SNAP", kInk, 1);
    for (int x = 1; x < 30; x += 7)
        snap.Fill(x, 21, x + 4, 85, kDanger);
    AddPicture(files, "snaptrap.png", snap);

    SampleCanvas glove(26, 31, kKey);  // the arm's end, its shaft, the glove
    glove.Fill(8, 0, 18, 4, kDark);
    glove.Fill(0, 4, 26, 31, kDanger);
    AddPicture(files, "boxglove.bmp", glove);
    SampleCanvas axe(10, 31, kKey);  // the blade, the shaft, the foot
    axe.Fill(0, 0, 10, 17, kSteel);
    axe.Fill(3, 18, 7, 26, 0x806040);
    axe.Fill(0, 27, 10, 31, kDark);
    AddPicture(files, "axeup.png", axe);
    SampleCanvas piston(25, 85, kKey);
    piston.Fill(0, 0, 25, 15, kDark);
    piston.Fill(6, 15, 19, 85, kSteel);
    AddPicture(files, "punch.png", piston);

    SampleCanvas mine(22, 39, kKey);  // the chain's top piece, then the mine
    mine.Fill(9, 0, 13, 17, kDark);
    Ball(mine, 0, 17, 22, kInk, 6);
    mine.Fill(9, 20, 13, 24, kDanger);
    AddPicture(files, "mine.png", mine);

    AddPicture(files, "bigexp1s.bmp", BlastSheet());

    AddPicture(files, "dynamite.png", Block(17, 30, kDanger, "TNT"));
    SampleCanvas lift(3 * 30, 60, kKey);
    for (int f = 0; f < 3; ++f) {
        lift.Fill(30 * f + 2, 0, 30 * f + 28, 60, 0x40C0A0);
        lift.Fill(30 * f + 2, 10 * f + 5, 30 * f + 28, 10 * f + 10, kYellow);
    }
    AddPicture(files, "animlift.png", lift);
}

void AddProjectiles(std::vector<SampleFile>& files) {
    // Three balls, five bursts, then the cannon facing each way on each axis.
    SampleCanvas c1(222, 26, kKey);
    for (int f = 0; f < 3; ++f)
        Ball(c1, 17 * f, 0, 17, kInk, 2 * f);
    for (int k = 0; k < 5; ++k)
        c1.Fill(51 + 17 * k + 8 - k - 1, 8 - k, 51 + 17 * k + 9 + k, 9 + k, kOrange);
    c1.Fill(136, 0, 162, 26, kDark);
    c1.Fill(162, 0, 179, 26, kDark);
    c1.Fill(179, 0, 196, 26, kDark);
    c1.Fill(196, 0, 222, 26, kDark);
    AddPicture(files, "cannon_ball.bmp", c1);

    SampleCanvas c2(108, 17, kKey);
    Ball(c2, 0, 0, 10, kInk, 0);
    for (int k = 0; k < 3; ++k)
        c2.Fill(10 + 10 * k + 4 - k, 6 - k, 10 + 10 * k + 6 + k, 11 + k, kOrange);
    c2.Fill(40, 0, 57, 15, kDark);
    c2.Fill(74, 0, 108, 17, kDark);
    AddPicture(files, "cannon_ball2.bmp", c2);

    SampleCanvas gun(119 + 3 * 60, 40, kKey);  // balls, bursts, three recoil frames
    for (int f = 0; f < 3; ++f)
        Ball(gun, 17 * f, 0, 17, kInk, 2 * f);
    for (int k = 0; k < 4; ++k)
        gun.Fill(51 + 17 * k + 8 - k - 1, 8 - k, 51 + 17 * k + 9 + k, 9 + k, kOrange);
    for (int j = 0; j < 3; ++j)
        gun.Fill(119 + 60 * j + 4 * j, 10, 179 + 60 * j - 4, 30, kDark);
    AddPicture(files, "cannongun_ball.png", gun);

    SampleCanvas bow(159, 17, kKey);  // arrows each way, bursts, bows
    bow.Fill(0, 9, 15, 12, kInk);
    bow.Fill(0, 2, 15, 5, kInk);
    bow.Fill(17, 0, 20, 15, kInk);
    bow.Fill(24, 0, 27, 15, kInk);
    for (int k = 0; k < 4; ++k)
        bow.Fill(29 + 17 * k + 8 - k - 1, 8 - k, 29 + 17 * k + 9 + k, 9 + k, kOrange);
    bow.Fill(95, 0, 159, 15, 0x806040);
    AddPicture(files, "cannon_bow.bmp", bow);

    AddPicture(files, "shooter.png", Block(40, 16, kDark, "SHOOT"));
    SampleCanvas bullet(120, 8, kKey);  // leftwards frames, then rightwards from the end
    for (int k = 0; k < 5; ++k) {
        bullet.Fill(12 * k + 2 + k / 2, 1, 12 * k + 10 - k / 2, 7, k == 0 ? kYellow : kOrange);
        bullet.Fill(108 - 12 * k + 2 + k / 2, 1, 108 - 12 * k + 10 - k / 2, 7,
                    k == 0 ? kYellow : kOrange);
    }
    AddPicture(files, "shooter_bullet.png", bullet);

    AddPicture(files, "l14_bow.png", Block(7, 35, 0x806040, ""));
    SampleCanvas balloons(47, 44, kKey);  // two balloons, one, and the arrow below
    balloons.Fill(2, 2, 14, 30, kDanger);
    balloons.Fill(15, 6, 27, 34, kYellow);
    balloons.Fill(30, 2, 45, 30, kDanger);
    balloons.Fill(0, 39, 35, 42, kInk);
    AddPicture(files, "l24_balloons.png", balloons);

    // The floor switch that moves a ball's track: up on the left, down on the right.
    SampleCanvas floorSwitch(60, 6, kKey);
    floorSwitch.Fill(1, 0, 29, 6, kYellow);
    floorSwitch.Fill(31, 3, 59, 6, kOrange);
    AddPicture(files, "floor_switch.png", floorSwitch);
}

// The dangers' noise has a seed of its own, and their tones fall as they fade.
constexpr uint32_t kNoiseSeed = 777;
constexpr double kFall = 0.3;

}  // namespace

void AddDangerPictures(std::vector<SampleFile>& files) {
    AddMovers(files);
    AddCreatures(files);
    AddTraps(files);
    AddProjectiles(files);
}

void AddDangerSounds(std::vector<SampleFile>& files) {
    struct Sound {
        const char* name;
        double seconds;
        double hz;
        bool noise;
    };
    constexpr Sound kSounds[] = {
        {"bigball.wav", 1.0, 90, true},
        {"bounce.wav", 0.1, 300, false},
        {"bouncer_drop.wav", 0.2, 700, false},
        {"mover_start.wav", 0.2, 200, false},
        {"walker.wav", 0.2, 500, false},
        {"eagle.wav", 0.3, 1200, false},
        {"eagle_egg.wav", 0.2, 0, true},
        {"spider.wav", 0.15, 2000, false},
        {"splash.wav", 0.3, 0, true},
        {"mouse.wav", 0.08, 2500, false},
        {"squeak.wav", 0.2, 3000, false},
        {"bird.wav", 0.25, 1800, false},
        {"snap.wav", 0.1, 0, true},
        {"punch_move.wav", 0.5, 150, false},
        {"punch_stop.wav", 0.1, 0, true},
        {"mine_start.wav", 0.2, 250, false},
        {"explosion.wav", 0.6, 0, true},
        {"car_repair.wav", 0.3, 400, true},
        {"lift.wav", 0.8, 120, false},
        {"cannon_shot.wav", 0.2, 0, true},
        {"cannon_hit.wav", 0.15, 0, true},
        {"shooter.wav", 0.1, 900, false},
        {"shooter_bullet.wav", 0.15, 0, true},
        {"bow.wav", 0.15, 600, false},
        {"balloon.wav", 0.15, 0, true},
        {"keypress.wav", 0.05, 1500, false},
    };
    for (const Sound& s : kSounds) {
        AddSound(files, s.name, Tone(s.seconds, s.hz, 0.3, s.noise, kNoiseSeed, kFall));
    }
}

}  // namespace tavrel
