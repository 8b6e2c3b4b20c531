// make-fuzz-seeds DIR: writes a seed corpus for every fuzz target into
// DIR/<target>/, each file made by the game's own writers or the sample-data
// builder: packs, the sample levels, saves of them, a settings file, sounds
// and small pictures of every kind the decoders read.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "actors/ActorType.h"
#include "engine/GameEngine.h"
#include "engine/LevelFile.h"
#include "engine/SaveSlot.h"
#include "engine/Settings.h"
#include "fuzz/FuzzTargets.h"
#include "platform/Log.h"
#include "platform/headless/ManualClock.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/SampleData.h"
#include "tools/lib/SampleLevels.h"
#include "tools/pack/ImageWriter.h"
#include "tools/pack/PackWriter.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {
namespace {

namespace fs = std::filesystem;

std::string root;
bool ok = true;

void Seed(const std::string& target, const std::string& name, std::span<const uint8_t> bytes) {
    std::error_code ignored;  // a directory not made fails the write below
    fs::create_directories(root + target, ignored);
    if (bytes.empty()) {
        std::fprintf(stderr, "make-fuzz-seeds: no bytes for %s\n", name.c_str());
        ok = false;
    }
    ok = WriteBytes(root + target + "/" + name, bytes) && ok;
}

std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small picture with a few colours, a key colour in the corner and detail
// for the encoders to work on.
Image Small(int w, int h) {
    Image image(w, h, 0xFFFF00FFu);
    image.Fill(2, 2, w - 2, h - 2, 0xFF2040C0u);
    image.Fill(w / 3, h / 3, w / 2, h / 2, 0xFFFFC020u);
    image.At(w - 1, h - 1) = 0x80FFFFFFu;
    return image;
}

void Pictures() {
    const Image image = Small(13, 9);
    Image four(8, 6, 0xFF000000u);  // few colours, for the paletted kinds
    four.Fill(0, 0, 4, 3, 0xFFFFFFFFu);
    four.Fill(4, 3, 8, 6, 0xFFFF0000u);
    Seed("bmp", "24.bmp", EncodeBmp(image));
    Seed("bmp", "32-topdown.bmp", EncodeBmp(image, {.bits = 32, .topDown = true}));
    Seed("bmp", "8.bmp", EncodeBmp(four, {.bits = 8}));
    Seed("bmp", "8-rle.bmp", EncodeBmp(four, {.bits = 8, .rle = true}));
    Seed("bmp", "4-rle.bmp", EncodeBmp(four, {.bits = 4, .rle = true}));
    Seed("bmp", "8-core.bmp", EncodeBmp(four, {.bits = 8, .coreHeader = true}));
    Seed("bmp", "1.bmp", EncodeBmp(Image(9, 3, 0xFFFFFFFFu), {.bits = 1}));
    Seed("png", "rgb.png", EncodePng(image));
    Seed("png", "rgba-interlaced.png",
         EncodePng(image, {.kind = PngKind::Rgba, .interlaced = true}));
    Seed("png", "palette.png", EncodePng(four, {.kind = PngKind::Palette}));
    Seed("png", "gray16.png", EncodePng(image, {.kind = PngKind::Gray, .sixteenBits = true}));
    Seed("jpeg", "colour.jpg", EncodeJpeg(image, 75));
    Seed("jpeg", "gray.jpg", EncodeJpeg(image, 50, true));
}

void Sounds() {
    WavWriter stereo(2, 22050, 16);
    stereo.SetSamples(WavWriter::Tone(440, 0.01, 22050, 2, 8000));
    Seed("wave", "stereo16.wav", stereo.Bytes());
    WavWriter mono(1, 11025, 8);
    mono.SetData(std::vector<uint8_t>{128, 200, 60, 128, 250, 5});
    const uint8_t note[] = {'h', 'i'};
    mono.AddChunk("LIST", note);
    Seed("wave", "mono8-list.wav", mono.Bytes());
    // The shortest of the sample game's own sounds (the driver below packs the same ones).
    const std::vector<SampleFile>& sounds = SharedSampleSounds();
    const SampleFile* shortest = &sounds.front();
    for (const SampleFile& s : sounds)
        if (s.bytes.size() < shortest->bytes.size())
            shortest = &s;
    Seed("wave", shortest->name, shortest->bytes);
}

void Packs() {
    PackWriter pack;
    pack.Add("a.png", EncodePng(Small(4, 4)));
    pack.Add("Sound.WAV", std::string_view("RIFF"));
    pack.Add("notes.txt", std::string_view(""));
    Seed("pack", "three.pk", pack.Bytes());
    PackWriter one;
    one.Add("a.png", std::string_view("x"));
    Seed("pack", "one.pk", one.Bytes());
    Seed("pack", "empty.pk", PackWriter().Bytes());
}

void Settings() {
    const std::string dir = root + "settings/";
    std::error_code ignored;  // a directory not made fails the save below
    fs::create_directories(dir, ignored);
    ManualClock clock;
    Log log(clock);
    KeyBindings keys;
    ok = keys.SaveSettings(dir, log) && ok;
    std::error_code error;
    fs::rename(dir + kSettingsFileName, dir + "defaults.set", error);
    if (error) {
        std::fprintf(stderr, "make-fuzz-seeds: no settings seed: %s\n", error.message().c_str());
        ok = false;
    }
}

// The sample levels, and the game's own saves of some of them.
void LevelsAndSaves() {
    GameDriver game;
    ok = game.StartAtMainMenu() && ok;
    for (int level = 1; level <= 25; ++level) {
        const std::string name = LevelFileName(level);
        std::vector<uint8_t> bytes = ReadAll(game.Dir() + name);
        // Padded to the length the level target loads as this level.
        while (level > 1 && fuzz::SetUpLevelFor(bytes.size()) != level)
            bytes.push_back(0);
        Seed("level", name, bytes);
    }
    game.ClickAt(320, 276);  // New game
    GameEngine& engine = game.Engine();
    engine.SetSelectedSaveSlot(0);
    for (int level : {1, 2, 3, 25}) {
        engine.UnloadLevel();
        ok = engine.LoadLevel(level, 0) && ok;
        game.Step(3);
        // One carried item, so the inventory pairs are seeded too.
        if (level == 2) {
            int index = 0;
            for (Actor& actor : engine.Level().actors[0]) {
                if (actor.GetType() == ActorType::Item) {
                    engine.GetInventory().AddItemToInventory(0, index);
                    break;
                }
                ++index;
            }
        }
        ok = engine.SaveGame() && ok;
        Seed("save", "level" + std::to_string(level) + ".sav",
             ReadAll(SaveSlotPath(game.Dir(), 0)));
    }
}

}  // namespace
}  // namespace tavrel

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-fuzz-seeds DIR\n");
        return 2;
    }
    tavrel::root = argv[1];
    if (tavrel::root.back() != '/')
        tavrel::root += '/';
    tavrel::Pictures();
    tavrel::Sounds();
    tavrel::Packs();
    tavrel::Settings();
    tavrel::LevelsAndSaves();
    if (!tavrel::ok) {
        std::fprintf(stderr, "make-fuzz-seeds: a seed could not be made\n");
        return 1;
    }
    std::printf("fuzz seeds written to %s\n", tavrel::root.c_str());
    return 0;
}
