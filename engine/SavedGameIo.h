#pragma once

#include <memory>
#include <string>

#include "engine/SavedGame.h"

namespace tavrel {

class ByteStream;
class Inventory;
class Player;
struct LoadedLevel;

// The running game's side of a saved game: its bytes written from the level,
// the hero and the inventory, and a slot file read aside and then taken whole.
// Made on the fly from what the engine hands it.
class SavedGameIo {
  public:
    SavedGameIo(const SavedGameReader& reader, LoadedLevel& level, std::unique_ptr<Player>& hero,
                Inventory& inventory)
        : reader_(reader), level_(level), hero_(hero), inventory_(inventory) {}

    // The saved game's bytes, in the order the reader takes them.
    int Write(ByteStream& out) const;
    // Reads and checks the file at `path` into `game`, leaving the running
    // game as it is; on failure writes why, frees what was loaded and returns 0.
    int Read(const std::string& path, SavedGame& game) const;
    // The running game takes a game Read has passed; 0 (the line is written)
    // when the inventory cannot keep its entries.
    int Take(SavedGame& game);

  private:
    SavedGameReader reader_;
    LoadedLevel& level_;
    std::unique_ptr<Player>& hero_;
    Inventory& inventory_;
};

}  // namespace tavrel
