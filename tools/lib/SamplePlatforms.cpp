// Placeholders for the platforms and terrain: solid, outlined shapes in
// colours that stand out from the rooms, each keyed the way its class keys it.
#include "tools/lib/SamplePlatforms.h"

#include <cmath>
#include <string>
#include <string_view>

#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {
namespace {

namespace sp = sample_platforms;

constexpr uint32_t kKey = 0xFF00FF;    // top-left colour of the corner-keyed pictures
constexpr uint32_t kWhite = 0xFFFFFF;  // the key of the white-keyed ones
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kSteel = 0xC0C8D0;
constexpr uint32_t kWood = 0xC08040;
constexpr uint32_t kRope = 0xE0D0A0;
constexpr uint32_t kChain = 0xA0A0A0;
constexpr uint32_t kOrange = 0xFF9020;
constexpr uint32_t kStone = 0xB0A080;

// A labelled slab on a ground of `key`, which the corner pixel carries.
SampleCanvas Slab(int w, int h, uint32_t key, uint32_t colour, std::string_view text) {
    SampleCanvas c(w, h, key);
    c.Fill(1, 1, w - 1, h - 1, colour);
    // The outline only where the label still fits inside it.
    if (h >= SampleCanvas::TextHeight(1) + 6)
        c.Outline(1, 1, w - 1, h - 1, kInk);
    c.Label(1, 1, w - 1, h - 1, text, kInk, 1);
    return c;
}

// Seven frames of a plank swinging about its bottom-left corner, from lying
// flat to the right (frame 0) to standing up (frame 6), 15 degrees a frame.
SampleCanvas DrawbridgeSheet() {
    constexpr int d = sp::kDrawbridgeLength;
    constexpr int kThick = 8;
    SampleCanvas c(7 * d, d, kKey);
    for (int k = 0; k < 7; ++k) {
        const double angle = k * M_PI / 12.0;
        for (int s = 0; s < d - kThick; ++s) {
            const int x = k * d + static_cast<int>(s * std::cos(angle));
            const int y = d - kThick - static_cast<int>(s * std::sin(angle));
            c.Fill(x, y, x + kThick, y + kThick, kWood);
        }
        c.Fill(k * d, d - kThick, k * d + kThick, d, kInk);  // the pivot
    }
    return c;
}

// Eight 34 x 17 cells of a tile breaking up: cracks, then pieces gone.
SampleCanvas CrumblingSheet() {
    SampleCanvas c(8 * 34, 17, kWhite);
    for (int n = 0; n < 8; ++n) {
        const int x = 34 * n;
        c.Fill(x + 1, 1, x + 33, 16, kStone);
        c.Outline(x + 1, 1, x + 33, 16, kInk);
        for (int k = 0; k < n; ++k) {
            const int cx = x + 3 + (k * 11) % 28, cy = 2 + (k * 5) % 12;
            c.Fill(cx, cy, cx + 1 + n / 2, cy + 3, n > 3 ? kWhite : kInk);
        }
    }
    return c;
}

// Four frames of a spring being pressed, 28 x 25 each (standing), or 25 x 28
// each lying on its side and pushing to the left (level 15).
SampleCanvas SpringSheet(bool sideways) {
    const int fw = sideways ? 25 : 28, fh = sideways ? 28 : 25;
    SampleCanvas c(4 * fw, fh, kKey);
    for (int f = 0; f < 4; ++f) {
        const int x0 = f * fw;
        const int length = (sideways ? fw : fh) - 3 * f - 4;
        if (sideways) {
            c.Fill(x0 + fw - length, 4, x0 + fw, fh - 4, kOrange);
            c.Fill(x0 + fw - length, 1, x0 + fw - length + 3, fh - 1, kSteel);
        } else {
            c.Fill(x0 + 4, fh - length, x0 + fw - 4, fh, kOrange);
            c.Fill(x0 + 1, fh - length, x0 + fw - 1, fh - length + 3, kSteel);
        }
        for (int k = 1; k < 4; ++k) {
            if (sideways) {
                const int x = x0 + fw - length * k / 4;
                c.Fill(x, 4, x + 1, fh - 4, kInk);
            } else {
                const int y = fh - length * k / 4;
                c.Fill(x0 + 4, y, x0 + fw - 4, y + 1, kInk);
            }
        }
    }
    return c;
}

// A chain lift: the 26 x 11 cage on top, the chain below it, stretched to the floor.
SampleCanvas ChainLift(std::string_view text) {
    SampleCanvas c(26, 34, kKey);
    c.Fill(1, 1, 25, 11, kSteel);
    c.Outline(1, 1, 25, 11, kInk);
    c.Label(1, 1, 25, 11, text, kInk, 1);
    for (int y = 11; y < 34; y += 4)
        c.Outline(10, y, 16, y + 3, kChain);
    return c;
}

std::vector<int16_t> Mono(double hz, double seconds, int16_t amplitude) {
    return WavWriter::Tone(hz, seconds, kSampleRate, 1, amplitude);
}

}  // namespace

void AddPlatformPictures(std::vector<SampleFile>& files) {
    // At its size in the room; too thin for a word, it shows arrows up and down.
    SampleCanvas lift = Slab(50, 10, kKey, kSteel, "");
    for (int i = 0; i < 4; ++i) {
        lift.Fill(20 - i, 2 + i, 21 + i, 3 + i, kInk);  // up
        lift.Fill(29 - i, 7 - i, 30 + i, 8 - i, kInk);  // down
    }
    AddPicture(files, sp::kLift, lift);
    SampleCanvas carrier(40, 20, kWhite);  // a trolley with a handle to hang from
    carrier.Fill(2, 0, 38, 8, kSteel);
    carrier.Outline(2, 0, 38, 8, kInk);
    carrier.Fill(18, 8, 22, 16, kInk);
    carrier.Fill(10, 16, 30, 20, kOrange);
    AddPicture(files, sp::kTransporter, carrier);
    SampleCanvas machine(40, 59 + 30, kKey);  // the rope in the top 59 rows
    machine.Fill(18, 0, 22, 59, kRope);
    machine.Fill(1, 59, 39, 88, kSteel);
    machine.Outline(1, 59, 39, 88, kInk);
    machine.Label(1, 59, 39, 88, "HOIST", kInk, 1);
    AddPicture(files, sp::kMachineLevel10, machine);
    AddPicture(files, sp::kChainLiftLevel20, ChainLift("20"));
    AddPicture(files, sp::kChainLiftLevel25, ChainLift("25"));
    AddPicture(files, sp::kBoat, Slab(80, 24, kKey, kWood, "BOAT"));
    AddPicture(files, sp::kSinking, Slab(50, 12, kWhite, 0x60A0E0, "SINK"));
    AddPicture(files, sp::kCrumbling, CrumblingSheet());
    AddPicture(files, sp::kDrawbridge, DrawbridgeSheet());
    SampleCanvas strip(20, 12, kKey);  // chevrons pointing right
    strip.Fill(0, 1, 20, 11, 0x505058);
    for (int y = 0; y < 5; ++y) {
        strip.Fill(4 + y, 1 + y, 8 + y, 2 + y, kOrange);
        strip.Fill(4 + y, 10 - y, 8 + y, 11 - y, kOrange);
    }
    AddPicture(files, sp::kStrip, strip);
    AddPicture(files, sp::kSpring, SpringSheet(false));
    AddPicture(files, sp::kSpringLevel15, SpringSheet(true));
    AddPicture(files, sp::kPushBox, Slab(32, 32, kWhite, kWood, "BOX"));
    SampleCanvas armed = Slab(32, 32, kWhite, kWood, "BOX");
    for (int y = 4; y < 28; y += 6) {  // spikes on both sides
        armed.Fill(0, y, 3, y + 3, 0xE02020);
        armed.Fill(29, y, 32, y + 3, 0xE02020);
    }
    AddPicture(files, sp::kPushBoxLevel25, armed);
}

void AddPlatformSounds(std::vector<SampleFile>& files) {
    AddSound(files, sp::kLiftSound, Mono(110, 1.0, 5000));
    AddSound(files, sp::kLiftStopSound, Mono(80, 0.15, 9000));
    AddSound(files, sp::kTransporterSound, Mono(140, 1.0, 5000));
    AddSound(files, sp::kTransporterStopSound, Mono(95, 0.15, 9000));
    AddSound(files, sp::kMotorSound, Mono(70, 1.0, 6000));
    AddSound(files, sp::kMotorStopSound, Mono(60, 0.2, 9000));
    AddSound(files, sp::kSinkSound, Mono(220, 0.3, 7000));
    AddSound(files, sp::kRiseSound, Mono(260, 0.3, 7000));
    AddSound(files, sp::kCrumbleSound, Mono(180, 0.4, 9000));
    AddSound(files, sp::kBridgeSound, Mono(150, 0.5, 7000));
    AddSound(files, sp::kBridgeStopSound, Mono(90, 0.2, 9000));
    AddSound(files, sp::kSpringSound, Mono(520, 0.25, 8000));
    AddSound(files, sp::kBoxSound, Mono(75, 0.15, 10000));
}

}  // namespace tavrel
