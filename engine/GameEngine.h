#pragma once

#include <array>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

#include "actors/Player.h"
#include "engine/EngineServices.h"
#include "engine/GameState.h"
#include "engine/Inventory.h"
#include "engine/LoadedLevel.h"
#include "engine/MediaKit.h"
#include "engine/SharedAssets.h"
#include "engine/play/Collision.h"
#include "engine/play/PlayState.h"
#include "engine/screens/ScreenHost.h"

namespace tavrel {

class ActionMenu;
class Actor;
class FrameTimer;
class GraphicsEngine;
class InputEngine;
class Log;
class SavedGameIo;
class SoundEngine;
struct Event;
struct PlayContext;
struct Screens;

// The one object that runs the game: it owns the platform services, the
// shared resources and lists, the screens and the state switch. Operations
// return 1 on success and 0 on failure; the caller reports a fatal failure
// through RequestExit.
class GameEngine : public ScreenHost {
  public:
    explicit GameEngine(const GameBackends& backends);
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;
    virtual ~GameEngine();

    // The platform's services, which the program's start-up creates in turn.
    EngineServices& GetServices() override { return services_; }
    const std::string& GetProgramDir() const { return services_.GetProgramDir(); }
    Log* GetLog() { return services_.GetLog(); }

    // Start-up and shut-down (GameEngineStartup.cpp).
    int Initialize();
    void Shutdown();
    void RequestExit(std::string_view text,
                     std::source_location where = std::source_location::current()) override;
    int IsExitRequested() const { return m_bExitRequested; }

    // The window's end: the shut-down sends it, and so does a close from outside.
    void OnWindowDestroyed();
    // Keys and mouse from the window's messages, for the input engine.
    void OnInputEvent(const Event& event);

    // One frame (GameEngineFrame.cpp).
    void RunFrame();
    int GetGameState() const override { return m_nGameState; }
    void ShowBanner(std::string_view text, int withSound) override;
    void StopPartSounds() override;
    void UnloadLevel() override;
    int LoadLevel(int level, int restore);

    // Shared resources (GameEngineShared.cpp).
    int InitGame() override;
    int LoadSettings();
    int SaveSettings() override;

    int StartNewGame() override;

    // Saved games (GameEngineSaves.cpp).
    int SaveGame() override;
    int LoadGame() override;
    int GetSelectedSaveSlot() const override { return m_nSelectedSaveSlot; }
    void SetSelectedSaveSlot(int slot) override { m_nSelectedSaveSlot = slot; }
    const SharedAssets& GetSharedAssets() const override { return shared_; }

    // The screens the state switch runs besides play (engine/screens/).
    Screens& GetScreens() { return *m_pScreens; }

    // The level in play (GameEngineLevels.cpp loads it); the set-ups append to its actors.
    LoadedLevel& Level() override { return level_; }
    int IsEnteringLevel() const { return play_.entering; }

    // The touch rules' choice of the object the action key operates; the
    // tests choose it themselves.
    void SetCurrentActor(Actor* actor);
    Actor* GetCurrentActor() const override { return play_.currentActor; }
    ActionMenu* GetCurrentMenu() const override { return play_.currentMenu; }

    // The carried items and the food (Inventory.cpp).
    Inventory& GetInventory() override { return inventory_; }

    // What the tests and later screens read.
    GraphicsEngine* GetGraphicsEngine() { return services_.GetGraphicsEngine(); }
    SoundEngine* GetSoundEngine() { return services_.GetSoundEngine(); }
    InputEngine* GetInputEngine() { return services_.GetInputEngine(); }
    FrameTimer* GetFrameTimer() { return services_.GetFrameTimer(); }
    int IsSoundOn() const { return services_.IsSoundOn(); }
    int IsHelpAvailable() const { return m_bHelpAvailable; }
    const Keys& GetKeyBindings() const override { return m_nKeyBindings; }
    // The message banner over the room, and whether its sound is still to come.
    struct Banner {
        std::string text;
        float timer = 0.0f;
        int visible = 0;
        int soundPending = 1;
    };
    const Banner& GetBanner() const { return banner_; }
    // Enters a state whose screen a later subsystem prepares; for the frame loop's own states.
    void SetGameState(int state) override { m_nGameState = state; }

    // Playing a room (GameEnginePlay.cpp; the collision and the passes in engine/play/).
    // Makes the hero, when there is none yet, and sets him up at (left, top).
    int CreatePlayer(int left, int top);
    Player* GetPlayer() override { return m_pPlayer.get(); }
    // The walls and solid objects of the current part against the hero and
    // the loose objects; made for each use, while the hero exists.
    Collision GetCollision() {
        return Collision(level_, *m_pPlayer, play_, *services_.GetFrameTimer(), *this);
    }
    // Activates the source's targets in turn, each passing it on when it
    // answers 1 (engine/play/TargetActivation.cpp).
    void ActivateTargets(Actor* source) override;

  private:
    // What only the screens ask of the engine.
    int ReloadEnteringLevelPicture() override;
    void SetCurrentMenu(ActionMenu* menu) override { play_.currentMenu = menu; }
    void SetKeyBindings(const Keys& keys) override { m_nKeyBindings = keys; }
    void EnterLevel(int level) override {
        level_.number = level;
        m_nGameState = game_state::kLoadLevel;
    }

    friend class PlayRoom;   // builds rooms for the tests and benchmarks
    friend class PlayFrame;  // the playing state's frame, step by step
    // The play passes and states (engine/play/), made by the frame on the fly.
    friend class PlayingState;
    friend class ActionMenuStep;
    friend class TeleportingState;
    friend class ActorPass;
    friend class TouchPass;
    friend class TargetActivation;
    friend class PlayOverlay;
    friend PlayContext MakePlayContext(GameEngine& engine);

    void RunLoadLevelState();
    void OnStateEntered();
    // The saved game's writing and reading, on the running game.
    SavedGameIo SavedGames();

    // Level loading (GameEngineLevels.cpp; the reading in LevelReader.cpp,
    // the set-up in engine/levels/LevelSetUp.cpp). What every level start clears: the hero's hold
    // on ladders, ropes and platforms, the play clocks, the combine item, the banner and the
    // developer keys.
    void ResetPlayState();

    // Owned services; the engine's own loads and blits.
    EngineServices services_;
    MediaKit media_{*this};
    std::unique_ptr<Screens> m_pScreens;

    // Game flow.
    int m_nGameState = game_state::kMainMenu;
    int m_bExitRequested = 0;
    int m_bHelpAvailable = 0;

    // Key bindings.
    std::array<int, kKeyCount> m_nKeyBindings = kDefaultKeys;

    // The pictures and sounds the levels share, loaded once by InitGame.
    SharedAssets shared_;

    // Level.
    LoadedLevel level_;
    std::unique_ptr<Player> m_pPlayer;

    // Inventory: it reads the level's actors and shows its banner through the engine.
    Inventory inventory_{level_, *this};

    // Play state.
    PlayState play_;

    Banner banner_;

    int m_nSelectedSaveSlot = -1;
};

}  // namespace tavrel
