// Placeholders for the keypad, math and computer windows. Every key, box and
// field is drawn where its hot spot lies, and the answers come from the same
// table the windows check against, so the notes always tell the truth.
#include "tools/lib/SampleKeypadPictures.h"

#include <cmath>
#include <string>
#include <string_view>

#include "puzzles/PuzzleAnswers.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleEncoding.h"

namespace tavrel {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kKey = 0xFF00FF;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kGold = 0xFFC020;
constexpr uint32_t kSteel = 0x505868;
constexpr uint32_t kDisplay = 0x101418;  // under the white digits the windows write

struct Box {
    int left, top, right, bottom;
};

std::string Spaced(const answers::LockCode& code) {
    std::string s;
    for (int d : code) {
        if (!s.empty())
            s.push_back(' ');
        s.push_back(static_cast<char>('0' + d));
    }
    return s;
}

// A window background placed at `at` on the screen; boxes are given in screen positions.
class Window {
  public:
    Window(Box at, uint32_t colour, std::string_view title)
        : at_(at), c_(at.right - at.left, at.bottom - at.top, colour) {
        c_.Outline(0, 0, c_.Width(), c_.Height(), kLight, 2);
        c_.Text(8, 6, title, kLight, 2);
    }
    void Key(Box b, std::string_view label) {
        c_.Fill(b.left - at_.left, b.top - at_.top, b.right - at_.left, b.bottom - at_.top, kLight);
        c_.Label(b.left - at_.left, b.top - at_.top, b.right - at_.left, b.bottom - at_.top, label,
                 kInk, 1);
    }
    void Panel(Box b, uint32_t colour) {
        c_.Fill(b.left - at_.left, b.top - at_.top, b.right - at_.left, b.bottom - at_.top, colour);
        c_.Outline(b.left - at_.left, b.top - at_.top, b.right - at_.left, b.bottom - at_.top,
                   kGold);
    }
    void Text(int x, int y, std::string_view text, int scale = 2) {
        c_.Text(x - at_.left, y - at_.top, text, kLight, scale);
    }
    const SampleCanvas& Canvas() const { return c_; }

  private:
    Box at_;
    SampleCanvas c_;
};

// The key pictures shown under the mouse: ten 12 x 10 cells on white, which
// serves as the key whether a window keys white or the top-left pixel.
SampleCanvas KeyCells(int cell, int height, uint32_t ground) {
    SampleCanvas c(cell * 10, height, ground);
    for (int d = 0; d < 10; ++d) {
        c.Fill(cell * d + 1, 1, cell * d + cell - 1, height - 1, kGold);
        c.Label(cell * d + 1, 1, cell * d + cell - 1, height - 1, std::to_string(d), kInk, 1);
    }
    return c;
}

void AddDoor(std::vector<SampleFile>& files) {
    Window w({145, 37, 556, 444}, 0x303840, "CODED DOOR");
    w.Panel({340, 226, 397, 298}, kSteel);
    w.Key({365, 281, 377, 293}, "0");
    for (int d = 1; d <= 9; ++d) {
        const int x = 350 + 15 * ((d - 1) % 3), y = 266 - 15 * ((d - 1) / 3);
        w.Key({x, y, x + 12, y + 12}, std::to_string(d));
    }
    w.Panel({318, 299, 432, 321}, kDisplay);
    w.Text(300, 330, "CLICK THE CODE, THEN OK", 1);
    AddPicture(files, "l3_codeddoorback.jpg", w.Canvas());

    // The door: a keyed border round a tall panel with its small keypad.
    SampleCanvas door(13, 51, kKey);
    door.Fill(1, 1, 12, 50, 0x806040);
    door.Outline(1, 1, 12, 50, kGold);
    door.Fill(4, 8, 9, 16, kLight);
    AddPicture(files, "door_keyL.png", door);
}

void AddSafe(std::vector<SampleFile>& files) {
    Window w({282, 101, 474, 380}, 0x383838, "SAFE");
    w.Panel({326, 290, 446, 316}, kDisplay);
    for (int d = 0; d < 10; ++d)
        w.Key({311 + 14 * d, 330, 323 + 14 * d, 342}, std::to_string(d));
    w.Text(292, 356, "CLICK FIVE DIGITS, THEN OK", 1);
    AddPicture(files, "l5_safeback.jpg", w.Canvas());
    AddPicture(files, "safe_nums.png", KeyCells(12, 10, kWhite));

    // Closed on the left, open on the right, 24 x 31 each, on white.
    SampleCanvas safe(48, 31, kWhite);
    safe.Fill(1, 1, 23, 30, 0x707880);
    safe.Outline(1, 1, 23, 30, kInk);
    safe.Fill(9, 11, 15, 17, kGold);  // the dial
    safe.Fill(25, 1, 47, 30, 0x707880);
    safe.Fill(28, 4, 44, 27, kInk);  // the empty inside
    safe.Outline(25, 1, 47, 30, kInk);
    AddPicture(files, "l5_safe.png", safe);
}

void AddMath(std::vector<SampleFile>& files) {
    const Box at{122, 33, 607, 446};
    Window w(at, 0x283848, "WHAT COMES NEXT?");
    const Box boxes[4] = {
        {151, 66, 303, 215}, {423, 66, 574, 215}, {151, 274, 303, 423}, {423, 274, 574, 423}};
    for (int b = 0; b < 4; ++b) {
        w.Panel(boxes[b], 0x384858);
        const int x = b % 2 ? 467 : 195, y = b < 2 ? 81 : 289;
        w.Panel({x - 5, y - 3, x + 36, y + 22}, kDisplay);
        w.Text(boxes[b].left + 10, boxes[b].bottom - 24, "NUMBER " + std::to_string(b + 1));
    }
    // The start of the sequence the boxes go on with.
    w.Text(320, 120, "1 1 2", 3);
    w.Text(320, 160, "3 5 ...", 3);
    const int keyX[10] = {267, 288, 309, 331, 353, 374, 396, 418, 438, 460};
    for (int d = 0; d < 10; ++d)
        w.Key({keyX[d], 237, keyX[d] + 11, 253}, std::to_string(d));
    AddPicture(files, "l21_mathpuzzleback.jpg", w.Canvas());
    AddPicture(files, "l21_mathnums.png", KeyCells(11, 16, kKey));
}

void AddComputer(std::vector<SampleFile>& files) {
    Window w({122, 35, 606, 447}, 0x203020, "TERMINAL");
    w.Panel({190, 84, 560, 200}, kDisplay);
    w.Text(190, 220, "TYPE ON THE KEYBOARD, THEN OK", 1);
    AddPicture(files, "l25_acompback.jpg", w.Canvas());
}

// A note as a close-up: dark ink on paper, one line each.
SampleCanvas Note(const std::vector<std::string>& lines) {
    SampleCanvas c(360, 40 + 36 * static_cast<int>(lines.size()), 0xF0E8C8);
    c.Outline(0, 0, c.Width(), c.Height(), 0x806040, 3);
    int y = 22;
    for (const std::string& line : lines) {
        c.Text(20, y, line, kInk, 2);
        y += 36;
    }
    return c;
}

void AddNotes(std::vector<SampleFile>& files) {
    AddPicture(files, "l5_safecode_max.jpg", Note({"THE SAFE:", Spaced(answers::kSafeLevel5)}));
    AddPicture(files, "l3_codenote.jpg", Note({"DOOR CODE:", Spaced(answers::kDoorLevel3)}));
    AddPicture(files, "l25_codenote.jpg",
               Note({"DOOR: " + Spaced(answers::kDoorLevel25),
                     "UPPER SAFE: " + Spaced(answers::kUpperSafeLevel25),
                     "LOWER SAFE: " + Spaced(answers::kLowerSafeLevel25)}));
    AddPicture(files, "l25_passwords.jpg",
               Note({"ONE: " + std::string(answers::kPassword), "TWO:",
                     std::string(answers::kFirstPassword), std::string(answers::kSecondPassword)}));
}

// A low rumble, or a short knock when `knock`.
std::vector<int16_t> DoorSound(double seconds, bool knock) {
    std::vector<int16_t> out(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double fade =
            knock ? 1.0 - static_cast<double>(i) / static_cast<double>(out.size()) : 1.0;
        const double v = std::sin(2.0 * M_PI * (knock ? 140.0 : 70.0) * t) +
                         0.4 * std::sin(2.0 * M_PI * 113.0 * t);
        out[i] = static_cast<int16_t>(v * 0.25 * fade * 32767.0);
    }
    return out;
}

}  // namespace

void AddKeypadPictures(std::vector<SampleFile>& files) {
    AddDoor(files);
    AddSafe(files);
    AddMath(files);
    AddComputer(files);
    AddNotes(files);
}

void AddKeypadSounds(std::vector<SampleFile>& files) {
    AddSound(files, "door_move.wav", DoorSound(1.0, false));
    AddSound(files, "door_stop.wav", DoorSound(0.2, true));
}

}  // namespace tavrel
