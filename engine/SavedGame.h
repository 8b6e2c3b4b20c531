#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "engine/LevelFile.h"
#include "platform/NodeList.h"

namespace tavrel {

class ByteStream;
class GraphicsEngine;
class Log;
class SoundEngine;

// A saved game read from its slot file and checked, kept apart from the
// running game until all of it is known to be sound.
struct SavedGame {
    int level = 0;
    int levelPart = 0;  // 0-based
    std::unique_ptr<Player> hero;
    NodeList<ActionMenu> menus;
    // Carried items as (0-based part, 0-based actor index) pairs, in inventory order.
    std::vector<std::pair<int, int>> inventory;
    int32_t milk = 0;
    int32_t cake = 0;
    int32_t hamburger = 0;
    int partCount = 0;
    std::array<NodeList<Actor>, kMaxLevelParts> actors;
};

// The number of rooms the level file of `level` in `programDir` holds; -1 when
// it cannot be read that far.
int ReadLevelFilePartCount(const std::string& programDir, int level);

// What reading a saved game needs from the engine.
struct SavedGameReader {
    GraphicsEngine* gfx = nullptr;
    SoundEngine* sfx = nullptr;
    int soundOn = 0;
    SurfID menuBackground = -1;
    Log* log = nullptr;
    // Where the level files are: a saved game must fit its level's rooms.
    std::string programDir;

    // Reads the file's contents after the hero was made and set up; on failure
    // writes why to the log and returns 0. Whatever was read stays in `game`
    // for Discard.
    int Read(ByteStream& file, SavedGame& game) const;
    // Frees what a refused game loaded. Pictures in `keep` were loaded before
    // the read began (the engine's own pictures, which a level object may
    // share by name) and stay.
    void Discard(SavedGame& game, const std::set<SurfID>& keep) const;

  private:
    int Fail(std::string_view line) const;
    int ReadParts(ByteStream& file, SavedGame& game) const;
    int CheckInventory(const SavedGame& game) const;
};

}  // namespace tavrel
