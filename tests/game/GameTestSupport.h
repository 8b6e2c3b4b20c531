#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameState.h"
#include "platform/KeyCodes.h"
#include "tools/lib/GameDriver.h"
#include "tools/lib/PlayRoom.h"

namespace tavrel::test {

// Whether an RGB565 pixel shows roughly the colour 0xRRGGBB (JPEG moves flat colours a little).
inline bool Near(uint16_t pixel, uint32_t rgb, int tolerance = 24) {
    const int r = (pixel >> 11) << 3, g = ((pixel >> 5) & 0x3F) << 2, b = (pixel & 0x1F) << 3;
    return std::abs(r - static_cast<int>(rgb >> 16 & 0xFF)) <= tolerance &&
           std::abs(g - static_cast<int>(rgb >> 8 & 0xFF)) <= tolerance &&
           std::abs(b - static_cast<int>(rgb & 0xFF)) <= tolerance;
}

// Pixels of the last frame inside [left, right) x [top, bottom) near `rgb`.
inline int CountNear(const GameDriver& game, int left, int top, int right, int bottom, uint32_t rgb,
                     int tolerance = 24) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            n += Near(game.Pixel(x, y), rgb, tolerance);
    return n;
}

// A file's bytes, and a file written whole with `bytes`.
inline std::vector<uint8_t> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Starts the game and skips the intro: the main menu is up.
inline bool StartAtMainMenu(GameDriver& game) {
    return game.StartAtMainMenu();
}

// Tests that bring their own rooms play them as level 6, a level without a
// set-up of its own: it holds only what they wrote.
inline constexpr int kOwnRoomsLevel = 6;
inline constexpr const char* kOwnRoomsFile = "level6.lvl";

// From a game in play into the level of own rooms through the load-level
// state, as after a finished level; true when it is played.
inline bool GoToOwnRooms(GameDriver& game) {
    PlayRoom::SetLevel(game.Engine(), kOwnRoomsLevel);
    game.Engine().SetGameState(game_state::kLoadLevel);
    game.Step();
    return game.State() == game_state::kPlaying && game.Engine().Level().number == kOwnRoomsLevel;
}

// The key that types a lower-case letter or a blank; 0 for any other character.
inline int KeyForLetter(char c) {
    constexpr std::string_view rows[3] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    constexpr int first[3] = {DIK_Q, DIK_A, DIK_Z};
    if (c == ' ')
        return DIK_SPACE;
    for (int r = 0; r < 3; ++r)
        if (const size_t at = rows[r].find(c); at != std::string_view::npos)
            return first[r] + static_cast<int>(at);
    return 0;
}

// Main-menu entries, inside their hot spots.
inline constexpr int kNewGame[2] = {320, 276};
inline constexpr int kLoadGame[2] = {320, 300};
inline constexpr int kControls[2] = {320, 324};
inline constexpr int kCredits[2] = {320, 349};
inline constexpr int kExit[2] = {324, 375};

// Sample-data colours the tests look for.
inline constexpr uint32_t kGold = 0xFFC020;
inline constexpr uint32_t kInk = 0x202020;

}  // namespace tavrel::test
