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
#include "engine/LevelFile.h"
#include "engine/LoadedLevel.h"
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
class SoundEngine;
struct Event;
struct PlayContext;
struct Screens;
struct SetUpRow;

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
    // The carried items' parts and actor indices, both 0-based, in inventory order.
    std::vector<int> GetInventoryParts() const override;
    std::vector<int> GetInventoryActors() const override;
    int GetActionMenuSurface() const override { return shared_.actionMenu; }

    // The screens the state switch runs besides play (engine/screens/).
    Screens& GetScreens() { return *m_pScreens; }

    // Levels (GameEngineLevels.cpp).
    int AddWallRect(int levelPart, int x1, int x2, int y1, int y2);
    int GetLevelPart() const override { return level_.part; }
    int GetLevelPartCount() const { return level_.partCount; }
    // The level's ambient sounds (-1: none) and whether sound 0 loops.
    const std::array<int, 3>& GetAmbientSoundIDs() const { return level_.ambientSoundID; }
    int IsAmbientLoop() const { return level_.ambientLoop; }
    int GetLevelPartSurfID(int part) const { return level_.partSurfID[part]; }
    const NodeList<Rect>& GetWallRects(int part) const { return level_.walls[part]; }
    // A part's actors in list order; the set-ups append to it.
    NodeList<Actor>& GetActors(int part) override { return level_.actors[part]; }
    const NodeList<ActionMenu>& GetActionMenus() const { return level_.menus; }
    int IsEnteringLevel() const { return play_.entering; }

    // The touch rules' choice of the object the action key operates; the
    // tests choose it themselves.
    void SetCurrentActor(Actor* actor);
    Actor* GetCurrentActor() const override { return play_.currentActor; }
    ActionMenu* GetCurrentMenu() const override { return play_.currentMenu; }

    // Inventory (GameEngineInventory.cpp).
    int AddItemToInventory(int part, int index) override;
    int RemoveItemFromInventory(int entry) override;
    Item* GetItemFromInventory(int entry) override;
    int GetInventoryCount() const override { return m_InventoryPartList.GetCount(); }
    int GetFood(int food) override { return *FoodCounter(food); }
    void SetFood(int food, int count) override { *FoodCounter(food) = count; }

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
    // The level number the status bar shows and the screens load.
    int GetLevel() const override { return level_.number; }
    // Enters a state whose screen a later subsystem prepares; for the frame loop's own states.
    void SetGameState(int state) override { m_nGameState = state; }

    // Playing a room (GameEnginePlay.cpp, Collision.cpp; its passes in engine/play/).
    // Makes the hero, when there is none yet, and sets him up at (left, top).
    int CreatePlayer(int left, int top);
    Player* GetPlayer() override { return m_pPlayer.get(); }
    // Both 0-based; null past the end or for a part that is not loaded.
    Actor* GetActor(int part, int index);
    // Resumable searches of the current part: start at 0, go on after each
    // hit; *position is -1 when nothing more is found. A null actor is the hero.
    int GetNextWallHit(Rect& out, int* position, Actor* actor = nullptr);
    Actor* GetNextActorHit(int* position, Actor* asker = nullptr);
    void ApplyFallDamage();
    void CollidePlayerWithWalls();
    void BlockPlayer(Actor& obstacle);
    void CheckPlayerSupport();
    void ApplyActorGravity(Actor& actor);
    void CollideActorWithWalls(Actor& actor);
    void CollideActorWithActors(Actor& actor);
    // Activates the source's targets in turn, each passing it on when it
    // answers 1 (engine/play/TargetActivation.cpp).
    void ActivateTargets(Actor* source) override;

  private:
    bool RollingBallHits(const Actor& asker, const Actor& other) const;
    void PushActorOut(Actor& mover, Actor& obstacle);
    // Inventory.
    int32_t* FoodCounter(int food);
    int FindInventoryEntry(const Item* item) override;
    void GiveItemsNamed(std::string_view name) override;
    int FindFirstItemNamed(std::string_view name, int& part, int& index) override;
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

    // The hero's rectangle rebuilt from his float position: 17 x 30 at (x, y) truncated.
    void PlacePlayer(float x, float y);
    void HeadBump();
    void LandPlayer(int wasFalling, bool fallDamage);
    // How a solid thing stops him: a wall lets a walker step up a ledge of two
    // pixels, a soft-landing object spares him the fall damage, and under an
    // object's corner a climber slips out the shallower way as a jumper does.
    struct SolidStop {
        bool stepUp;
        bool fallDamage;
        bool ladderUnderCorner;
    };
    void PushPlayerOut(const Rect& solid, const SolidStop& stop);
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
    // The saved game's bytes, in the order the reader takes them.
    int WriteGame(ByteStream& out);

    // Level loading (GameEngineLevels.cpp, GameEngineSetUp.cpp, TargetActivation.cpp).
    // The level's set-up: with restore 0 the objects of its rows, in both
    // modes its ambient sounds; 0 fails the load (the line is written).
    int SetUpLevel(int level, int restore);
    int BuildSetUpObjects(int level, std::span<const SetUpRow> rows, int& windows);
    int PlaceSetUpObject(int level, const SetUpRow& row, std::unique_ptr<Actor>& object,
                         const char*& failed);
    int LoadAmbientSounds(int level);
    int SetUpFailed(const char* line);
    int LevelLoadFailed(std::string_view line);
    // What every level start clears: the hero's hold on ladders, ropes and
    // platforms, the play clocks, the combine item, the banner and the
    // developer keys.
    void ResetPlayState();
    int ReadLevelHeader(ByteStream& file, int level, int restore);
    int ReadLevelMenus(ByteStream& file, int restore);
    int ReadLevelPart(ByteStream& file, int level, int part, int restore);
    int LinkMenu(Actor& actor);
    int CheckTargets();
    int CheckTeleportPads();
    void ReleaseActorSounds(Actor& actor);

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

    // Inventory.
    NodeList<int32_t> m_InventoryActorList;
    NodeList<int32_t> m_InventoryPartList;
    int32_t m_nMilk = 0;
    int32_t m_nCake = 0;
    int32_t m_nHamburger = 0;

    // Play state.
    PlayState play_;

    Banner banner_;

    int m_nSelectedSaveSlot = -1;
};

}  // namespace tavrel
