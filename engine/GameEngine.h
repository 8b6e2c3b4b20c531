#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <source_location>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "actors/ActionMenu.h"
#include "actors/Actor.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "engine/Inventory.h"
#include "engine/LevelFile.h"
#include "engine/LoadedLevel.h"
#include "engine/play/Collision.h"
#include "engine/play/PlayState.h"
#include "engine/screens/ScreenHost.h"
#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

class ActionMenu;
class AudioDevice;
class ByteStream;
class Clock;
class ErrorBox;
class EventSource;
class FrameTimer;
class GraphicsEngine;
class InputEngine;
class Item;
class Log;
class Presenter;
class SavedGameIo;
class SoundEngine;
struct Event;
struct PlayContext;
struct Screens;

// The machine the engine runs on: SDL in the game, headless in the tests.
struct GameBackends {
    Clock& clock;
    Presenter& presenter;
    AudioDevice& audio;
    EventSource& events;
    ErrorBox& errorBox;
};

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

    // Platform binding.
    void SetWindow();
    void SetProgramDir(std::string_view directory) { m_szProgramDir = directory; }
    const std::string& GetProgramDir() const override { return m_szProgramDir; }
    int InitLog();
    Log* GetLog() override { return m_pLog.get(); }
    int ShowError(std::string_view text);
    void AcquireInput();
    void UnacquireInput();
    // The window's state as the program's loop sees it: whether it is shown
    // full screen, active and drawn, and the quit posted when it closed.
    struct WindowFlags {
        int fullscreen = 0;
        int active = 0;
        int renderEnabled = 0;
        int running = 0;
        bool quitPosted = false;
        int quitCode = 0;
    };
    WindowFlags& Window() { return window_; }

    // Start-up and shut-down (GameEngineStartup.cpp).
    int CreateGfx();
    int CreateInput();
    // 1 sound on, 0 go on without sound or without its pack, -1 fatal.
    int CreateSfx();
    int Initialize();
    void KillGfx();
    void KillSfx();
    void KillInput();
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
    int GetActionMenuSurface() const override { return shared_.actionMenu; }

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
    GraphicsEngine* GetGraphicsEngine() override { return m_pGraphicsEngine.get(); }
    SoundEngine* GetSoundEngine() override { return m_pSoundEngine.get(); }
    InputEngine* GetInputEngine() override { return m_pInputEngine.get(); }
    FrameTimer* GetFrameTimer() override { return m_pFrameTimer.get(); }
    int IsSoundOn() const override { return m_bSoundOn; }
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

    // Playing a room (GameEnginePlay.cpp, Collision.cpp; its passes in engine/play/).
    // Makes the hero, when there is none yet, and sets him up at (left, top).
    int CreatePlayer(int left, int top);
    Player* GetPlayer() override { return m_pPlayer.get(); }
    // The walls and solid objects of the current part against the hero and
    // the loose objects; made for each use, while the hero exists.
    Collision GetCollision() { return Collision(level_, *m_pPlayer, play_, *m_pFrameTimer, *this); }
    // Activates the source's targets in turn, each passing it on when it
    // answers 1 (engine/play/TargetActivation.cpp).
    void ActivateTargets(Actor* source) override;

  private:
    int GetSelectSound() const override { return shared_.selectSound; }
    int GetStatusPicture() const override { return shared_.titleElements; }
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
    // A picture from the graphics pack by name; -1 when it cannot be loaded.
    int LoadPicture(std::string_view name);
    int LoadSoundFile(std::string_view name);
    void FreePicture(int& id);
    void PlaySoundOnce(int id);
    // A blit to the back buffer that asks for the exit when it fails.
    static constexpr std::string_view kBlitFailed = "BlitToBack failed";
    int BlitOrExit(int id, const Rect* source, const Rect* destination, int useColorKey,
                   std::source_location where = std::source_location::current());
    int BlitFullScreen(int id, std::source_location where = std::source_location::current());
    void Sleep(unsigned milliseconds) override;
    // The saved game's writing and reading, on the running game.
    SavedGameIo SavedGames();

    // Level loading (GameEngineLevels.cpp, TargetActivation.cpp; the reading
    // in LevelReader.cpp, the set-up in engine/levels/LevelSetUp.cpp).
    // What every level start clears: the hero's hold on ladders, ropes and
    // platforms, the play clocks, the combine item, the banner and the
    // developer keys.
    void ResetPlayState();

    GameBackends backends_;

    // Platform binding.
    std::string m_szProgramDir;
    WindowFlags window_;

    // Owned services.
    std::unique_ptr<GraphicsEngine> m_pGraphicsEngine;
    std::unique_ptr<InputEngine> m_pInputEngine;
    std::unique_ptr<SoundEngine> m_pSoundEngine;
    std::unique_ptr<Log> m_pLog;
    std::unique_ptr<FrameTimer> m_pFrameTimer;
    std::unique_ptr<Screens> m_pScreens;

    // Game flow.
    int m_nGameState = game_state::kMainMenu;
    int m_bExitRequested = 0;
    int m_bSoundOn = 1;
    int m_bHelpAvailable = 0;

    // Key bindings.
    std::array<int, kKeyCount> m_nKeyBindings = kDefaultKeys;

    // The pictures and sounds the levels share, loaded once by InitGame; -1 when not loaded.
    struct SharedAssets {
        int qmark = -1;
        int actionMenu = -1;
        int loading = -1;
        int itemPickedBack = -1;
        int title = -1;
        int titleElements = -1;
        int enteringLevel = -1;
        int selectSound = -1;
        int pickItemSound = -1;
        int startLevelSound = -1;
        int teleportSound = -1;
    };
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
