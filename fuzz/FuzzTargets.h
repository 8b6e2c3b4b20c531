#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavrel::fuzz {

// What one input did: whether the loader took it, and (when asked for with
// KeepLog) the log lines the game wrote while it read it.
struct Outcome {
    bool loaded = false;
    std::string log;
};

// Each target hands its bytes to the game's own loader as the file it reads,
// over the headless backends. Work files live in one temporary directory per
// process; the engines are built once and kept across inputs, so each input
// costs only its own load.
using Target = Outcome (*)(std::span<const uint8_t> bytes);

// A pack: opened, every entry it names extracted into a cache directory;
// aborts when anything lands outside it.
Outcome Pack(std::span<const uint8_t> bytes);
// "level1.lvl" of the sample game: loaded as a new game's level, a few frames
// played, unloaded again. Then the same bytes as the level SetUpLevelFor picks
// by their length, with its set-up, saved there and restored from the save.
Outcome Level(std::span<const uint8_t> bytes);
// The level with a set-up of its own (2 to 25) that a level input of this
// length is loaded as; trailing bytes are not read, so a seed padded to its
// level's length is tried with its own set-up.
inline int SetUpLevelFor(size_t length) {
    return 2 + static_cast<int>(length % 24);
}
// "s0.sav": listed as the load screen lists it, loaded from the main menu,
// a few frames played, back to the main menu.
Outcome Save(std::span<const uint8_t> bytes);
// "tavrel.set", read into the key bindings.
Outcome Settings(std::span<const uint8_t> bytes);
// A sound in the cache directory: loaded by the sound engine, played and mixed.
Outcome Wave(std::span<const uint8_t> bytes);
// A picture file (BMP, PNG or JPEG, told apart by its first bytes): loaded by
// the graphics engine, drawn, loaded turned and scaled.
Outcome Picture(std::span<const uint8_t> bytes);

// The target of a name: "pack", "level", "save", "settings", "wave", or one of
// "bmp", "png", "jpeg" for Picture; null for any other.
Target FindTarget(std::string_view name);

// Whether outcomes carry the log (the regression replay wants it, the fuzzer not).
void KeepLog(bool keep);

}  // namespace tavrel::fuzz
