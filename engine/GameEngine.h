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
#include "engine/EngineServices.h"
#include "engine/GameState.h"
#include "engine/LevelFile.h"
#include "engine/LoadedLevel.h"
#include "engine/MediaKit.h"
#include "engine/SharedAssets.h"
#include "engine/play/PlayState.h"
#include "engine/screens/ScreenHost.h"
#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

class ActionActor;
class ActionMenu;
class ByteStream;
class FrameTimer;
class GraphicsEngine;
class InputEngine;
class Item;
class Log;
class SoundEngine;
struct Event;
struct PlayContext;
struct Screens;
struct SetUpRow;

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
    const std::string& GetProgramDir() const override { return services_.GetProgramDir(); }
    Log* GetLog() override { return services_.GetLog(); }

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
    // The carried items' parts and actor indices, both 0-based, in inventory order.
    std::vector<int> GetInventoryParts() const override;
    std::vector<int> GetInventoryActors() const override;
    const SharedAssets& GetSharedAssets() const override { return shared_; }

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
    GraphicsEngine* GetGraphicsEngine() override { return services_.GetGraphicsEngine(); }
    SoundEngine* GetSoundEngine() override { return services_.GetSoundEngine(); }
    InputEngine* GetInputEngine() override { return services_.GetInputEngine(); }
    FrameTimer* GetFrameTimer() override { return services_.GetFrameTimer(); }
    int IsSoundOn() const override { return services_.IsSoundOn(); }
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

    // Playing a room (GameEnginePlay.cpp, Collision.cpp, ActorPass.cpp, GameEngineTouch.cpp).
    void InGame();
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
    void CollidePlayerWithActors();
    void BlockPlayer(Actor& obstacle);
    void CheckPlayerSupport();
    void ApplyActorGravity(Actor& actor);
    void CollideActorWithWalls(Actor& actor);
    void CollideActorWithActors(Actor& actor);
    // Every actor of the current part moves and draws itself; 0 ends the frame.
    int RunActorPass(int teleporting);
    // Activates the source's targets in turn, each passing it on when it
    // answers 1 (TargetActivation.cpp).
    void ActivateTargets(Actor* source) override;

  private:
    // The playing state's frame, the action menu of the object at hand
    // (GameEngineActionMenu.cpp) and teleporting from a pad to its destination
    // (GameEngineTeleport.cpp).
    int InPlaying();
    int InitActionMenu();
    void InTeleporting();
    bool RollingBallHits(const Actor& asker, const Actor& other) const;
    void PushActorOut(Actor& mover, Actor& obstacle);
    // Action menu, inventory and puzzle window steps.
    int CarryOutMenuAction(ActionActor& actor, int& ended);
    void TakeHeldItems(ActionActor& actor);
    int32_t* FoodCounter(int food);
    int FindInventoryEntry(const Item* item) override;
    void GiveItemsNamed(std::string_view name) override;
    int FindFirstItemNamed(std::string_view name, int& part, int& index) override;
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

    // The hero's touch pass (GameEngineTouch.cpp); the rules of the types
    // live in engine/touch/ and see the game through a PlayContext.
    void AfterTouchPass();
    // The play state the per-type rules of the touch and actor passes work on.
    PlayContext MakePlayContext();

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
    // Draws the banner and the status bar of the playing states; 0 ends the frame.
    int DrawMessageBanner();
    int DrawStatusBar(float energy);
    void RunLoadLevelState();
    void OnStateEntered();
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
    // `left` counts down the targets one activation may still reach.
    void PassActivation(Actor* source, int depth, int& left);
    void ShowActivationBanner(const Actor& target, const Actor& source, int result);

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
