// Placeholders drawn to the sheets' layouts: each repair state of the car and
// the truck in its own frame, the chain above its lower end, three vases, and
// the rack empty, with the shotgun and with the rifle.
#include "tools/lib/SampleMachinesHolders.h"

#include <cstdint>
#include <string>

#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kKey = 0xFF00FF;  // the top-left colour the sheets key
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kMetal = 0x8090A0;
constexpr uint32_t kDark = 0x303840;
constexpr uint32_t kGold = 0xFFC020;
constexpr uint32_t kRed = 0xD03020;
constexpr uint32_t kWood = 0x805020;

// A vehicle frame: body, cab and two wheels, the wheels left out where the
// state still lacks them.
void Vehicle(SampleCanvas& c, int x, int w, int h, uint32_t body, bool frontWheel, bool backWheel) {
    c.Fill(x + 2, h / 3, x + w - 2, h - 8, body);
    c.Fill(x + w / 2, 2, x + w - 6, h / 3, body);
    c.Outline(x + 2, h / 3, x + w - 2, h - 8, kDark, 1);
    if (backWheel)
        c.Disc(x + w / 4, h - 7, 6, kDark);
    if (frontWheel)
        c.Disc(x + 3 * w / 4, h - 7, 6, kDark);
}

}  // namespace

void AddMachineHolderPictures(std::vector<SampleFile>& files) {
    // The car: broken, tire fitted, wheel fitted, repaired, driving; 66 x 40 each.
    SampleCanvas car(5 * 66, 40, kKey);
    for (int s = 0; s < 5; ++s) {
        Vehicle(car, 66 * s, 66, 40, s >= 3 ? 0x3070D0 : 0x706050, s != 0 && s != 2, true);
        car.Label(66 * s + 4, 16, 66 * s + 40, 30, std::to_string(s), kWhite, 1);
    }
    AddPicture(files, "l22_acom_car.png", car);
    // The truck: broken, then mended; 106 x 30 each.
    SampleCanvas truck(2 * 106, 30, kKey);
    Vehicle(truck, 0, 106, 30, 0x706050, false, true);
    Vehicle(truck, 106, 106, 30, 0x30A050, true, true);
    AddPicture(files, "l25_acom_truck.png", truck);

    // The chain in rows 0..80, its lower end (the hook) in rows 80..103.
    SampleCanvas chain(43, 103, kKey);
    for (int y = 0; y < 80; y += 8)
        chain.Outline(17, y, 26, y + 8, kMetal, 2);
    chain.Fill(4, 82, 39, 103, kDark);
    chain.Outline(4, 82, 39, 103, kMetal, 2);
    AddPicture(files, "l22_acom_chain.png", chain);

    // The gray, bright blue and dark blue vases, 20 x 20 each.
    SampleCanvas vases(60, 20, kKey);
    const uint32_t vaseColours[3] = {0x909090, 0x40A0FF, 0x203080};
    for (int n = 0; n < 3; ++n) {
        vases.Fill(20 * n + 5, 6, 20 * n + 15, 20, vaseColours[n]);
        vases.Fill(20 * n + 7, 1, 20 * n + 13, 6, vaseColours[n]);
    }
    AddPicture(files, "l18_vases.bmp", vases);

    SampleCanvas bell(17, 17, kKey);
    bell.Disc(8, 9, 7, kGold);
    bell.Fill(7, 0, 10, 3, kDark);
    AddPicture(files, "l13_bell.png", bell);
    SampleCanvas cross(22, 22, kKey);
    cross.Fill(9, 1, 13, 21, kGold);
    cross.Fill(3, 6, 19, 10, kGold);
    AddPicture(files, "l13_ret_cross.png", cross);

    // The level-7 magnet keys white: the chain in its top 20 rows, the magnet below.
    SampleCanvas magnet(15, 35, kWhite);
    for (int y = 0; y < 20; y += 5)
        magnet.Outline(5, y, 10, y + 5, kMetal, 1);
    magnet.Fill(1, 20, 14, 35, kRed);
    magnet.Fill(4, 26, 11, 35, kWhite);
    AddPicture(files, "l7_magnet.png", magnet);
    SampleCanvas key(20, 10, kKey);
    key.Disc(4, 5, 4, kGold);
    key.Fill(8, 4, 20, 6, kGold);
    key.Fill(16, 6, 18, 10, kGold);
    AddPicture(files, "key2.png", key);

    // The rack empty (23 wide), with the shotgun (35) and with the rifle (41).
    SampleCanvas rack(99, 18, kKey);
    const int lefts[3] = {0, 23, 58}, widths[3] = {23, 35, 41};
    for (int f = 0; f < 3; ++f) {
        const int x = lefts[f], w = widths[f];
        rack.Fill(x + w / 2 - 10, 12, x + w / 2 + 10, 18, kWood);
        if (f > 0)
            rack.Fill(x + 1, 5, x + w - 1, 9, f == 1 ? kDark : kMetal);
    }
    AddPicture(files, "l12_rifle_place.png", rack);
}

void AddMachineHolderSounds(std::vector<SampleFile>& files) {
    AddSound(files, "car.wav", Tone(1.0, 70, 0.4, true));
    AddSound(files, "car_repair.wav", Tone(0.5, 90, 0.4, true));
    AddSound(files, "magnet_chain_move.wav", Tone(0.8, 140, 0.3, true));
    AddSound(files, "magnet_chain_stop.wav", Tone(0.2, 110, 0.5));
    AddSound(files, "welding_torch.wav", Tone(0.7, 0, 0.3, true, 777));
    AddSound(files, "ropecut.wav", Tone(0.1, 1200, 0.4));
    AddSound(files, "item_fall.wav", Tone(0.2, 180, 0.4));
    AddSound(files, "t_wobble.wav", Tone(0.3, 220, 0.4));
}

}  // namespace tavrel
