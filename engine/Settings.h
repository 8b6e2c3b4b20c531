#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Log.h"

namespace tavrel {

// The seven configurable actions, as the engine keeps them.
enum class KeyAction : int { Up = 0, Down, Left, Right, Jump, Action, Inventory };

// The live key bindings (the engine's m_nKeyBindings): seven DirectInput key
// codes indexed by KeyAction. The settings file "tavrel.set" stores them in a
// different order, see kFileOrder.
struct KeyBindings {
    static constexpr int kCount = 7;
    // The file's order, which is also the order of the key configuration rows.
    static constexpr std::array<KeyAction, kCount> kFileOrder{
        KeyAction::Left, KeyAction::Right,  KeyAction::Up,       KeyAction::Down,
        KeyAction::Jump, KeyAction::Action, KeyAction::Inventory};

    // Up, Down, Left and Right arrows, Space, left Alt, Tab.
    std::array<int32_t, kCount> codes{200, 208, 203, 205, 57, 56, 15};

    static KeyBindings Defaults() { return {}; }
    static int32_t DefaultCode(KeyAction action) { return Defaults()[action]; }

    int32_t& operator[](KeyAction a) { return codes[static_cast<int>(a)]; }
    int32_t operator[](KeyAction a) const { return codes[static_cast<int>(a)]; }
    int32_t& operator[](int i) { return codes[i]; }
    int32_t operator[](int i) const { return codes[i]; }
    bool operator==(const KeyBindings&) const = default;

    // Reads `programDir` + "tavrel.set"; 1 when all seven codes were read.
    // A code outside 1 to 255 takes its action's default.
    int LoadSettings(const std::string& programDir, Log& log);
    // Writes the file anew, atomically; 1 when written.
    int SaveSettings(const std::string& programDir, Log& log) const;
    // The start-up road: load, and when that fails take the defaults and write them.
    void LoadSettingsOrDefaults(const std::string& programDir, Log& log);
};

inline constexpr char kSettingsFileName[] = "tavrel.set";

}  // namespace tavrel
