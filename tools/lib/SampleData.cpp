// The sample data set: placeholder pictures and generated sounds for every
// file the game loads, packed as the game reads them.
#include "tools/lib/SampleData.h"

#include <cmath>
#include <string>
#include <unordered_set>

#include "actors/Player.h"
#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleDangers.h"
#include "tools/lib/SampleDoors.h"
#include "tools/lib/SampleEncoding.h"
#include "tools/lib/SampleFireWater.h"
#include "tools/lib/SampleHero.h"
#include "tools/lib/SampleKeypadPictures.h"
#include "tools/lib/SampleLevels.h"
#include "tools/lib/SampleMachinesHolders.h"
#include "tools/lib/SampleOperate.h"
#include "tools/lib/SamplePlatforms.h"
#include "tools/lib/SamplePuzzlePictures.h"
#include "tools/lib/SampleSetUpLevels.h"
#include "tools/lib/SampleSwitchMachines.h"
#include "tools/pack/PackWriter.h"

namespace tavrel {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kInk = 0x202020;
constexpr uint32_t kLight = 0xF0F0E0;
constexpr uint32_t kGold = 0xFFC020;
constexpr uint32_t kRed = 0xD02020;
constexpr uint32_t kHighlightGround = 0x101828;
constexpr int kHandPoint = 10;  // the cursor's fingertip, right of its drawn point

// A full-screen placeholder: flat colour, an outline and a title.
SampleCanvas Screen(uint32_t colour, std::string_view title) {
    SampleCanvas c(640, 480, colour);
    c.Outline(0, 0, 640, 480, SampleCanvas::TextOn(colour), 4);
    c.Label(0, 16, 640, 70, title, SampleCanvas::TextOn(colour), 4);
    return c;
}

// A keyed sprite: white (transparent) around an outlined, labelled box.
SampleCanvas KeyedLabel(int w, int h, std::string_view text, uint32_t colour) {
    SampleCanvas c(w, h, kWhite);
    c.Label(0, 0, w, h, text, colour, 3);
    return c;
}

// A picture whose top-left pixel is its colour key: a border of the key colour.
SampleCanvas CornerKeyed(int w, int h, uint32_t key, uint32_t colour, std::string_view text,
                         uint32_t textColour = 0xFFFFFFFF) {
    SampleCanvas c(w, h, key);
    c.Fill(1, 1, w - 1, h - 1, colour);
    c.Label(1, 1, w - 1, h - 1, text,
            textColour == 0xFFFFFFFF ? SampleCanvas::TextOn(colour) : textColour, 2);
    return c;
}

// A button's highlight, drawn over its label in the same rectangle: the label
// again in gold on a dark ground, keyed by its top-left pixel.
SampleCanvas Highlight(int w, int h, std::string_view text) {
    SampleCanvas c = CornerKeyed(w, h, kWhite, kHighlightGround, "");
    c.Label(0, 0, w, h, text, kGold, 2);
    return c;
}

// Story text scrolled through the story window: light lines on a keyed black ground.
SampleCanvas StoryText(int w, int h, std::string_view title) {
    SampleCanvas c(w, h, kBlack);
    int line = 1;
    for (int y = 4; y + 14 <= h; y += 22, ++line)
        c.Text(8, y, std::string(title) + " - LINE " + std::to_string(line), kLight, 2);
    return c;
}

void AddMainMenu(std::vector<SampleFile>& p) {
    // The entries' narrow layout: "mm_newgame.png" is 115 pixels wide.
    struct Entry {
        const char* file;
        const char* text;
        int left, top, right, bottom;
    };
    constexpr Entry kEntries[] = {
        {"mm_newgame.png", "NEW GAME", 269, 266, 384, 287},
        {"mm_loadgame.png", "LOAD GAME", 266, 289, 385, 310},
        {"mm_controls.png", "CONTROLS", 278, 314, 369, 334},
        {"mm_credits.png", "CREDITS", 283, 339, 364, 359},
        {"mm_exit.png", "EXIT", 301, 365, 347, 386},
    };
    SampleCanvas menu = Screen(0x203060, "TAVREL");
    for (const Entry& e : kEntries)
        menu.Label(e.left, e.top, e.right, e.bottom, e.text, kLight, 2);
    AddPicture(p, "main_menu.jpg", menu);
    for (const Entry& e : kEntries) {
        SampleCanvas entry(e.right - e.left, e.bottom - e.top, kWhite);
        entry.Label(0, 0, entry.Width(), entry.Height(), e.text, kGold, 2);
        AddPicture(p, e.file, entry);
    }
    // Two hands side by side, pointing up: light, and gold over a hot spot. A
    // dark outline round a light fill shows on every screen, dark or light. The
    // finger points at (10, 0), the point a puzzle window tests.
    SampleCanvas hand(64, 32, kWhite);
    for (int half = 0; half < 2; ++half) {
        const int x0 = half * 32;
        auto shape = [&](int g, uint32_t colour) {
            hand.Disc(x0 + kHandPoint, 4, 2 + g, colour);  // the fingertip
            hand.Fill(x0 + kHandPoint - 2 - g, 4, x0 + kHandPoint + 3 + g, 16, colour);
            for (int k = 0; k < 3; ++k)  // the folded fingers
                hand.Fill(x0 + 13 + 3 * k - g, 11 + k - g, x0 + 16 + 3 * k + g, 16, colour);
            hand.Fill(x0 + 8 - g, 15 - g, x0 + 22 + g, 27 + g, colour);  // the palm
            hand.Fill(x0 + 3 - g, 18 - g, x0 + 8, 23 + g, colour);       // the thumb
        };
        shape(2, kBlack);
        shape(0, half == 0 ? kLight : kGold);
        for (int k = 0; k < 2; ++k)  // the folded fingers apart
            hand.Fill(x0 + 15 + 3 * k, 12 + k, x0 + 16 + 3 * k, 16, kInk);
    }
    AddPicture(p, "hand.png", hand);
}

void AddControls(std::vector<SampleFile>& p) {
    SampleCanvas c = Screen(0x304020, "CONTROLS");
    c.Label(175, 245, 253, 267, "OK", kLight, 2);
    c.Label(165, 290, 255, 309, "BACK", kLight, 2);
    c.Label(150, 333, 257, 352, "DEFAULTS", kLight, 2);
    constexpr const char* kRows[7] = {"LEFT", "RIGHT", "UP", "DOWN", "JUMP", "ACTION", "INVENTORY"};
    for (int k = 0; k < 7; ++k) {
        const int top = k < 6 ? 174 + 37 * k : 397;
        c.Text(330, top + 3, kRows[k], kLight, 2, 1);  // clear of the key's box
        c.Outline(437, top - 2, 548, top + 22, kLight);
    }
    AddPicture(p, "control_config.jpg", c);
    SampleCanvas marker(19, 19, kWhite);
    for (int y = 0; y < 19; ++y)
        marker.Fill(2, y, 2 + (y < 10 ? y : 18 - y) + 1, y + 1, kRed);
    AddPicture(p, "ctrlcfghot.png", marker);
}

void AddShared(std::vector<SampleFile>& p) {
    SampleCanvas credits = Screen(0x402040, "CREDITS");
    credits.Label(0, 200, 640, 240, "SAMPLE DATA FOR THE TAVREL ENGINE", kLight, 2);
    credits.Label(0, 260, 640, 300, "CLICK TO RETURN", kGold, 2);
    AddPicture(p, "credits.jpg", credits);
    // The keys of play as they are out of the box; the controls screen changes them.
    SampleCanvas help = Screen(0x204040, "HELP");
    constexpr const char* kKeys[][2] = {
        {"LEFT, RIGHT", "WALK"},
        {"UP, DOWN", "CLIMB, CHOOSE IN A MENU"},
        {"SPACE", "JUMP"},
        {"LEFT ALT", "ACTION: USE WHAT IS HERE"},
        {"RETURN", "TAKE THE MENU'S CHOICE"},
        {"TAB", "INVENTORY (USE THE MOUSE)"},
        {"ESCAPE", "CLOSE A MENU OR A MESSAGE"},
        {"F1", "THIS HELP"},
        {"F2, F3, F4", "LEAVE FOR THE MAIN MENU"},
    };
    int y = 96;
    for (const auto& [key, what] : kKeys) {
        help.Text(40, y, key, kGold, 2);
        help.Text(224, y, what, kLight, 2);
        y += 30;
    }
    help.Label(0, y + 10, 640, y + 40, "ESCAPE RETURNS TO THE GAME", kLight, 3);
    help.Label(0, y + 52, 640, y + 72, "CHANGE THE KEYS ON THE CONTROLS SCREEN", kLight, 2);
    AddPicture(p, "helpscreen.jpg", help);

    AddPicture(p, "qmark.png", KeyedLabel(23, 20, "?", kGold));
    SampleCanvas actionMenu(254, 100, 0x303030);
    actionMenu.Outline(0, 0, 254, 100, kLight, 2);
    AddPicture(p, "action_menu.jpg", actionMenu);
    // The banner's text is pure red: only a nearly black ground gives it 4.5 : 1.
    SampleCanvas banner(360, 30, 0x040404);
    banner.Outline(0, 0, 360, 30, kGold, 2);
    AddPicture(p, "itempicked_back.jpg", banner);
    SampleCanvas title(640, 38, 0x102030);
    title.Outline(0, 0, 640, 38, kLight, 2);
    title.Text(12, 12, "TAVREL", kLight, 2);
    title.Text(110, 15, "LEVEL", kLight, 2);
    title.Text(340, 15, "ENERGY", kLight, 2);
    AddPicture(p, "gtitle.jpg", title);

    // Digit cells 0-9 (15 x 20), the two faces (50 x 32) and the energy pip (10 x 14).
    SampleCanvas elements(260, 32, kWhite);
    for (int d = 0; d < 10; ++d)
        elements.Text(15 * d + 2, 3, std::to_string(d), kGold, 2);
    elements.Fill(153, 2, 197, 30, kGold);
    elements.Label(153, 2, 197, 30, "OK", kBlack, 2);
    elements.Fill(203, 2, 247, 30, 0xB01818);  // energy below half: a red light text reads on
    elements.Label(203, 2, 247, 30, "LOW", kLight, 2);
    elements.Fill(251, 1, 259, 13, kRed);
    AddPicture(p, "gtitle_elements.png", elements);

    // Four 5 x 5 corner marks, cut apart to frame a selection.
    SampleCanvas select(10, 10, kWhite);
    select.Fill(0, 0, 5, 2, kGold);
    select.Fill(0, 0, 2, 5, kGold);
    select.Fill(5, 0, 10, 2, kGold);
    select.Fill(8, 0, 10, 5, kGold);
    select.Fill(0, 8, 5, 10, kGold);
    select.Fill(0, 5, 2, 10, kGold);
    select.Fill(5, 8, 10, 10, kGold);
    select.Fill(8, 5, 10, 10, kGold);
    AddPicture(p, "select.png", select);
    // White round the buttons: the key both by their top-left pixel and as white.
    // As large as the button's place: (527, 342)-(553, 356) on the save screen.
    SampleCanvas ok = CornerKeyed(26, 14, kWhite, kHighlightGround, "");
    ok.Text(2, 0, "OK", kGold, 2);
    AddPicture(p, "ok.png", ok);
    AddPicture(p, "goback.png", Highlight(48, 16, "BACK"));
    SampleCanvas entering(300, 135, 0xFF00FF);
    for (int f = 0; f < 12; ++f) {
        const int x = 50 * (f % 6), y = 45 * (f / 6) + 45;
        entering.Fill(x + 25 - 2 * f, y + 4, x + 25 + 2 * f + 1, y + 41, 0x80C0FF);
    }
    AddPicture(p, "entering_level.png", entering);
    AddPicture(p, "milk.png", CornerKeyed(23, 45, 0xFF00FF, 0xF0F0F0, "M"));
    AddPicture(p, "cake.png", CornerKeyed(45, 38, 0xFF00FF, 0xE0A060, "CAKE"));
    AddPicture(p, "hamburger.png", CornerKeyed(45, 33, 0xFF00FF, 0xA06020, "BURG"));
    SampleCanvas loading(320, 120, 0x202020);
    loading.Outline(0, 0, 320, 120, kLight, 2);
    loading.Label(0, 0, 320, 120, "LOADING", kLight, 4);
    AddPicture(p, "loading.jpg", loading);
    // The closing screens, keyed by their magenta border.
    AddPicture(p, "congratulations.bmp",
               CornerKeyed(400, 200, 0xFF00FF, 0x40A040, "LEVEL COMPLETED"));
    AddPicture(p, "gameover.bmp", CornerKeyed(400, 200, 0xFF00FF, 0xA04040, "GAME OVER"));
}

// The load and save screen: its background is drawn at (55, 14), so the slot rows
// and the OK and Cancel buttons sit at their screen hot spots less that offset.
void AddLoadSave(std::vector<SampleFile>& p) {
    constexpr int dx = 55, dy = 14;
    SampleCanvas back(531, 453, 0x283848);
    back.Outline(0, 0, 531, 453, kLight, 3);
    for (int i = 0; i < 8; ++i)
        back.Outline(160 - dx, 106 + 45 * i - dy, 477 - dx, 126 + 45 * i - dy, kLight);
    // The buttons' labels lie where their highlights ("ok.png", "goback.png") are drawn.
    back.Outline(509 - dx, 321 - dy, 567 - dx, 379 - dy, kGold, 2);
    back.Text(529 - dx, 342 - dy, "OK", kLight, 2);  // as large as BACK, filling its place
    back.Outline(509 - dx, 388 - dy, 567 - dx, 446 - dy, kGold, 2);
    back.Label(513 - dx, 406 - dy, 562 - dx, 423 - dy, "BACK", kLight, 2);
    AddPicture(p, "loadsave.jpg", back);
    AddPicture(p, "loadgame.bmp", CornerKeyed(242, 39, 0xFF00FF, 0x283848, "LOAD GAME"));
    AddPicture(p, "savegame.bmp", CornerKeyed(243, 39, 0xFF00FF, 0x283848, "SAVE GAME"));
    SampleCanvas pointer(27, 22, 0xFF00FF);
    for (int y = 1; y < 21; ++y)
        pointer.Fill(1, y, 2 + (y < 11 ? y : 20 - y) * 2, y + 1, kGold);
    AddPicture(p, "ls_pointer.png", pointer);
}

void AddStory(std::vector<SampleFile>& p) {
    for (int n = 1; n <= 23; ++n) {
        const uint32_t shade = static_cast<uint32_t>(n * 10);
        AddPicture(p, "vumo_logo" + std::to_string(n) + ".jpg",
                   Screen(shade << 16 | shade << 8 | 0x40, "LOGO " + std::to_string(n)));
    }
    SampleCanvas back = Screen(0x302818, "");
    back.Outline(86, 74, 554, 330, kGold, 2);
    back.Outline(70, 363, 576, 467, kGold, 2);
    AddPicture(p, "intro_bg.jpg", back);
    AddPicture(p, "intro_story1.png", StoryText(480, 317, "STORY PAGE 1"));
    AddPicture(p, "intro_story2.png", StoryText(480, 313, "STORY PAGE 2"));
    AddPicture(p, "outro_story.png", StoryText(493, 126, "THE END"));
    for (int n = 1; n <= 12; ++n) {
        const uint32_t colour = 0x406080 + static_cast<uint32_t>(n) * 0x080400;
        SampleCanvas pic(464, 252, colour);
        pic.Outline(0, 0, 464, 252, kLight, 3);
        pic.Label(0, 0, 464, 252, "INTRO PICTURE " + std::to_string(n),
                  SampleCanvas::TextOn(colour), 3);
        AddPicture(p, "intro_pic" + std::to_string(n) + ".jpg", pic);
    }
    for (int n = 1; n <= 5; ++n) {
        const uint32_t colour = 0x604020 + static_cast<uint32_t>(n) * 0x081000;
        SampleCanvas pic(464, 252, colour);
        pic.Outline(0, 0, 464, 252, kLight, 3);
        pic.Label(0, 0, 464, 252, "OUTRO PICTURE " + std::to_string(n),
                  SampleCanvas::TextOn(colour), 3);
        AddPicture(p, "outro_pic" + std::to_string(n) + ".jpg", pic);
    }
}

// A slow tune of `seconds` from a few notes, for the intro and outro music.
std::vector<int16_t> Tune(double seconds, const std::vector<double>& notes) {
    std::vector<int16_t> out;
    const double noteLength = seconds / static_cast<double>(notes.size());
    for (double hz : notes) {
        std::vector<int16_t> note = Tone(noteLength, hz, 0.3);
        out.insert(out.end(), note.begin(), note.end());
    }
    return out;
}

}  // namespace

namespace {

// The hero's sheet, a plain room for the tests' rooms, and his nineteen sounds.
constexpr uint32_t kRoomWall = 0x607060;

void AddPlay(std::vector<SampleFile>& p) {
    AddPicture(p, "tavrel.png", HeroSheet());
    SampleCanvas room(640, 442, 0x203040);
    room.Outline(0, 0, 640, 442, kRoomWall, 17);
    AddPicture(p, "room.jpg", room);
}

void AddPlaySounds(std::vector<SampleFile>& files) {
    for (int s = 0; s < Player::kSoundCount; ++s) {
        AddSound(files, Player::SoundFileName(s), Tone(0.08, 300 + 40 * s, 0.3));
    }
}

// Families share some sheets and sounds: the first one added of a name is
// the one kept, as a pack's reader would take it.
std::vector<SampleFile> FirstOfEachName(std::vector<SampleFile> files) {
    std::vector<SampleFile> kept;
    std::unordered_set<std::string> names;
    for (SampleFile& f : files)
        if (names.insert(f.name).second)
            kept.push_back(std::move(f));
    return kept;
}

}  // namespace

std::vector<SampleFile> SamplePictures() {
    std::vector<SampleFile> p;
    AddMainMenu(p);
    AddControls(p);
    AddShared(p);
    AddLoadSave(p);
    AddStory(p);
    for (SampleFile& f : SampleLevelPictures())
        p.push_back(std::move(f));
    AddOperatePictures(p);
    AddKeypadPictures(p);
    AddPuzzlePictures(p);
    AddPlatformPictures(p);
    AddDoorPictures(p);
    AddDangerPictures(p);
    AddSwitchMachinePictures(p);
    AddMachineHolderPictures(p);
    AddPlay(p);
    AddFireWaterPictures(p);
    AddSetUpPictures(p);
    return FirstOfEachName(std::move(p));
}

std::vector<SampleFile> SampleSounds() {
    std::vector<SampleFile> files;
    auto add = [&](const char* name, const std::vector<int16_t>& samples) {
        AddSound(files, name, samples);
    };
    add("s_bang.wav", Tone(0.12, 0, 0.4, true));
    add("click.wav", Tone(0.04, 1800, 0.5));
    add("select.wav", Tone(0.1, 880, 0.4));
    add("pickitem.wav", Tone(0.25, 660, 0.4));
    add("startlevel.wav", Tune(0.6, {440, 550, 660}));
    add("mainmenu.wav", Tune(1.2, {330, 392, 494, 659}));
    add("teleport.wav", Tune(0.5, {880, 1100, 1320, 1760}));
    add("congratulations.wav", Tune(1.0, {523, 659, 784, 1047}));
    add("gameover.wav", Tune(1.5, {392, 330, 262}));
    add("vumo_logo.wav", Tune(1.0, {523, 659, 784}));
    // The intro's first picture stays about 7 seconds: the music outlasts it, so it plays once.
    add("intro.wav", Tune(8.0, {262, 330, 392, 330, 294, 349, 440, 349}));
    add("outro.wav", Tune(10.0, {392, 330, 262, 294, 330, 262, 196, 262}));
    AddPlaySounds(files);
    AddKeypadSounds(files);
    AddPlatformSounds(files);
    AddDoorSounds(files);
    AddMachineHolderSounds(files);
    AddDangerSounds(files);
    AddFireWaterSounds(files);
    AddSwitchMachineSounds(files);
    AddSetUpSounds(files);
    return FirstOfEachName(std::move(files));
}

const std::vector<SampleFile>& SharedSamplePictures() {
    static const std::vector<SampleFile> files = SamplePictures();
    return files;
}

const std::vector<SampleFile>& SharedSampleSounds() {
    static const std::vector<SampleFile> files = SampleSounds();
    return files;
}

bool WriteSamplePack(const std::string& path, const std::vector<SampleFile>& files,
                     const std::function<bool(std::string_view)>& skip) {
    PackWriter pack;
    for (const SampleFile& file : files)
        if (!skip || !skip(file.name))
            pack.Add(file.name, file.bytes);
    return pack.Write(path);
}

bool WriteSampleData(const std::string& dir) {
    return WriteSamplePack(dir + "g.pk", SamplePictures()) &&
           WriteSamplePack(dir + "s.pk", SampleSounds()) && WriteSampleLevels(dir);
}

}  // namespace tavrel
