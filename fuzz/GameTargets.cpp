// Level and save files, read by the running sample game. One game is started
// for the whole run; each input only loads, plays a few frames and lets go.
#include <string>

#include "engine/GameEngine.h"
#include "engine/GameState.h"
#include "engine/SaveSlot.h"
#include "fuzz/FuzzTargets.h"
#include "fuzz/WorkDir.h"
#include "platform/GraphicsEngine.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "tools/lib/GameDriver.h"

namespace tavrel::fuzz {

namespace {

constexpr int kPlayFrames = 2;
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

    // A few frames of play, walking.
    void Play() {
        Engine().SetGameState(game_state::kPlaying);
        driver_.HoldKey(DIK_RIGHT);
        driver_.Step(kPlayFrames);
        driver_.ReleaseKey(DIK_RIGHT);
    }

  private:
    GameDriver driver_{GameDriverOptions().InTempRoot(TempRoot())};
};

// The names of the pictures loaded, for a fault's report.
std::string Names(const GraphicsEngine& gfx) {
    std::string names;
    for (SurfID id = 0, found = 0; found < gfx.GetSurfaceCount() && id < 100000; ++id) {
        if (const Surface* s = gfx.FindSurface(id)) {
            names += s->GetName() + " ";
            ++found;
        }
    }
    return names;
}

}  // namespace

Outcome Level(std::span<const uint8_t> bytes) {
    static Game game(true);
    GameEngine& engine = game.Engine();
    GraphicsEngine& gfx = *engine.GetGraphicsEngine();
    engine.UnloadLevel();
    const int pictures = gfx.GetSurfaceCount();
    const long from = game.BeginInput();
    WriteInput(game.Driver().Dir() + "level1.lvl", bytes);

    Outcome outcome;
    outcome.loaded = engine.LoadLevel(1, 0) == 1;
    if (outcome.loaded)
        game.Play();
    if (engine.IsExitRequested() || game.Driver().ExitCode())
        Fault("the game ended while playing a level it loaded:\n" + ReadFrom(game.LogPath(), from));
    engine.UnloadLevel();
    // A new game's level start loads nothing the unload does not free.
    if (!outcome.loaded && gfx.GetSurfaceCount() != pictures)
        Fault("a refused level left pictures behind: " + Names(gfx));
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
    const int pictures = gfx.GetSurfaceCount();
    engine.SetSelectedSaveSlot(0);
    outcome.loaded = engine.LoadGame() == 1;
    if (outcome.loaded) {
        game.Play();
        if (engine.IsExitRequested() || game.Driver().ExitCode())
            Fault("the game ended while playing a game it loaded:\n" +
                  ReadFrom(game.LogPath(), from));
        engine.UnloadLevel();
    } else {
        if (engine.GetLevelPartCount() != 0 || engine.GetActionMenus().GetCount() != 0)
            Fault("a refused save reached the running game");
        if (gfx.GetSurfaceCount() != pictures)
            Fault("a refused save left pictures behind: " + Names(gfx));
    }
    engine.SetGameState(game_state::kMainMenu);
    if (LogKept())
        outcome.log = ReadFrom(game.LogPath(), from);
    return outcome;
}

}  // namespace tavrel::fuzz
