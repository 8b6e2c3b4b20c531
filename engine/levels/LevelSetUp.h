#pragma once

#include <memory>
#include <span>

namespace tavrel {

class Actor;
class GraphicsEngine;
class Log;
class SoundEngine;
struct LoadedLevel;
struct SetUpRow;

// What a level builds in code after its file is read (puzzle windows,
// machines, lamps and the like) and its ambient sounds. The level load makes
// one for the level it loads; the objects join that level's parts.
class LevelSetUp {
  public:
    LevelSetUp(LoadedLevel& level, GraphicsEngine& gfx, SoundEngine* sfx, Log& log, int soundOn);

    // With restore 0 the objects of the level's rows, in both modes its
    // ambient sounds; 0 fails the load (the line is written).
    int Run(int level, int restore);

  private:
    int BuildObjects(int level, std::span<const SetUpRow> rows, int& windows);
    int PlaceObject(int level, const SetUpRow& row, std::unique_ptr<Actor>& object,
                    const char*& failed);
    int LoadAmbientSounds(int level);
    int Failed(const char* line);

    LoadedLevel& level_;
    GraphicsEngine& gfx_;
    SoundEngine* sfx_;  // null without sound
    Log& log_;
    const int soundOn_;
};

}  // namespace tavrel
