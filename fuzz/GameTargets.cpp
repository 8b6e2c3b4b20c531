// Level and save files, read by the running sample game. One game is started
// for the whole run; each input only loads, plays a few frames and lets go.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>

#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/LevelFile.h"
#include "engine/SaveSlot.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkDir.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "tools/lib/GameDriver.h"

namespace tavrel::fuzz {

namespace {

// A level is played for a few frames each way it loads; a saved game for a
// second, walking both ways, so that its objects run on past their first frame.
constexpr int kLevelFrames = 2;
constexpr int kSaveFrames = 30;
// The main menu's "New game" and the load screen's first slot and OK.
constexpr int kNewGame[2] = {320, 276};

// The running game with its log, which is started afresh when it grows long.
class Game {
  public:
    explicit Game(bool newGame) {
        if (!driver_.StartAtMainMenu())
            Fault("the sample game does not start");
        driver_.ClickAt(kNewGame[0], kNewGame[1]);
        if (driver_.State() != game_state::kPlaying)
            Fault("the sample game does not play");
        if (!newGame) {
            // Back at the main menu after playing, as a player who loads a
            // game: the hero's sheet stays loaded, and the first load brings
            // up the loading picture, which stays as after any load.
            driver_.TapKey(DIK_F2);
            driver_.Step();
            if (driver_.State() != game_state::kMainMenu)
                Fault("the sample game does not return to the main menu");
            WriteInput(SaveSlotPath(driver_.Dir(), 0), {});
            Engine().SetSelectedSaveSlot(0);
            Engine().LoadGame();
        }
    }

    GameDriver& Driver() { return driver_; }
    GameEngine& Engine() { return driver_.Engine(); }
    std::string LogPath() const { return driver_.Dir() + "tavrel.log"; }

    // Where this input's lines begin.
    long BeginInput() {
        if (FileSize(LogPath()) > (1 << 20))
            Engine().GetLog()->Open(LogPath());
        return FileSize(LogPath());
    }

    // Frames of play, walking right and then left.
    void Play(int frames) {
        Engine().SetGameState(game_state::kPlaying);
        driver_.HoldKey(DIK_RIGHT);
        driver_.Step((frames + 1) / 2);
        driver_.ReleaseKey(DIK_RIGHT);
        driver_.HoldKey(DIK_LEFT);
        driver_.Step(frames / 2);
        driver_.ReleaseKey(DIK_LEFT);
    }

    bool Ended() { return Engine().IsExitRequested() || driver_.ExitCode().has_value(); }

  private:
    GameDriver driver_{GameDriverOptions().InTempRoot(TempRoot())};
};

// The ids of the pictures loaded, and their names for a fault's report.
std::set<SurfID> Ids(const GraphicsEngine& gfx) {
    std::set<SurfID> ids;
    for (SurfID id = 0; static_cast<int>(ids.size()) < gfx.GetSurfaceCount() && id < 100000; ++id)
        if (gfx.FindSurface(id))
            ids.insert(id);
    return ids;
}

std::string Names(const GraphicsEngine& gfx, const std::set<SurfID>& ids) {
    std::string names;
    for (const SurfID id : ids)
        if (const Surface* s = gfx.FindSurface(id))
            names += s->GetName() + " ";
    return names;
}

// What a refused file did to the pictures: it may load none that stays, and
// may free none of those the game held before any file was read (the
// screens', the hero's sheet) that were still there when it was read. Pictures
// an earlier level left in play (a spent egg's, shared by name) may go with a
// level that names them too; and a game that loaded and unloaded may have
// freed one of the game's own, shared by name with one of its objects, as
// shared pictures are freed for all their holders.
void CheckRefused(const GraphicsEngine& gfx, const std::set<SurfID>& own,
                  const std::set<SurfID>& before, const char* what) {
    const std::set<SurfID> after = Ids(gfx);
    std::set<SurfID> added, lost;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::inserter(added, added.end()));
    for (const SurfID id : own)
        if (before.count(id) && !after.count(id))
            lost.insert(id);
    if (!added.empty())
        Fault(std::string("a refused ") + what + " left pictures behind: " + Names(gfx, added));
    if (!lost.empty()) {
        Fault(std::string("a refused ") + what + " freed the game's own pictures (ids " +
              std::to_string(*lost.begin()) + "...): now " + Names(gfx, after));
    }
}

}  // namespace

Outcome Level(std::span<const uint8_t> bytes) {
    static Game game(true);
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    engine.UnloadLevel();
    static const std::set<SurfID> own = Ids(gfx);
    const std::set<SurfID> pictures = Ids(gfx);
    const long from = game.BeginInput();
    WriteInput(game.Driver().Dir() + "level1.lvl", bytes);

    Outcome outcome;
    outcome.loaded = engine.LoadLevel(1, 0) == 1;
    if (outcome.loaded)
        game.Play(kLevelFrames);
    if (game.Ended())
        Fault("the game ended while playing a level it loaded:\n" + ReadFrom(game.LogPath(), from));
    engine.UnloadLevel();
    // A new game's level start loads nothing the unload does not free.
    if (!outcome.loaded)
        CheckRefused(gfx, own, pictures, "level");

    // The same bytes as a level with a set-up, and that level saved and
    // loaded again, which reads the file in restore mode.
    const int level = SetUpLevelFor(bytes.size());
    WriteInput(game.Driver().Dir() + LevelFileName(level), bytes);
    if (engine.LoadLevel(level, 0) == 1) {
        game.Play(kLevelFrames);
        engine.SetSelectedSaveSlot(0);
        const int saved = !game.Ended() && engine.SaveGame() == 1;
        engine.UnloadLevel();
        engine.SetGameState(game_state::kMainMenu);
        if (saved && engine.LoadGame() == 1)
            game.Play(kLevelFrames);
        if (game.Ended())
            Fault("the game ended while playing a level it loaded with its set-up:\n" +
                  ReadFrom(game.LogPath(), from));
    }
    engine.UnloadLevel();
    engine.SetGameState(game_state::kPlaying);
    if (LogKept())
        outcome.log = ReadFrom(game.LogPath(), from);
    return outcome;
}

Outcome Save(std::span<const uint8_t> bytes) {
    static Game game(false);
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    const long from = game.BeginInput();
    const std::string path = SaveSlotPath(game.Driver().Dir(), 0);
    WriteInput(path, bytes);

    Outcome outcome;
    // The load screen offers only the slots it can label.
    if (ReadSaveSlotLabel(path).empty())
        return outcome;
    static const std::set<SurfID> own = Ids(gfx);
    const std::set<SurfID> pictures = Ids(gfx);
    engine.SetSelectedSaveSlot(0);
    outcome.loaded = engine.LoadGame() == 1;
    if (outcome.loaded) {
        game.Play(kSaveFrames);
        if (game.Ended())
            Fault("the game ended while playing a game it loaded:\n" +
                  ReadFrom(game.LogPath(), from));
        engine.UnloadLevel();
    } else {
        if (engine.Level().partCount != 0 || engine.Level().menus.GetCount() != 0)
            Fault("a refused save reached the running game");
        CheckRefused(gfx, own, pictures, "save");
    }
    engine.SetGameState(game_state::kMainMenu);
    if (LogKept())
        outcome.log = ReadFrom(game.LogPath(), from);
    return outcome;
}

}  // namespace tavrel::fuzz
