#pragma once

#include <string_view>

namespace tavrel {

class Actor;
class ByteStream;
class GraphicsEngine;
class Log;
class Player;
class SoundEngine;
struct LoadedLevel;

// Reads a level file into the level in play: the hero's start, the action
// menus and each room's picture, walls and actors, then checks the pads and
// the targets they name. A failure writes its line to the log and answers 0.
// The engine makes one for each load.
class LevelReader {
  public:
    // Sound is on or off for the whole load; the menus share one background.
    LevelReader(LoadedLevel& level, GraphicsEngine& gfx, SoundEngine* sfx, Log& log, int soundOn,
                int menuBackground);

    int ReadLevelHeader(ByteStream& file, Player& hero, int level, int restore);
    int ReadLevelMenus(ByteStream& file, int restore);
    int ReadLevelPart(ByteStream& file, int level, int part, int restore);
    int CheckTargets();
    int CheckTeleportPads();
    int LevelLoadFailed(std::string_view line);
    // The unloaded level's actors give their sounds back the same way.
    static void ReleaseActorSounds(SoundEngine& sfx, Actor& actor);

  private:
    int AddWallRect(int levelPart, int x1, int x2, int y1, int y2);
    int LinkMenu(Actor& actor);

    LoadedLevel& level_;
    GraphicsEngine& gfx_;
    SoundEngine* sfx_;
    Log& log_;
    int soundOn_;
    int menuBackground_;
};

}  // namespace tavrel
