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
#include "engine/play/PlayState.h"
#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

class ActionActor;
class ActionMenu;
class AssembleWindow;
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
class TeleportDest;
struct Event;
struct PlayContext;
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
// screens' pictures and the state machine. Operations return 1 on success and
// 0 on failure; the caller reports a fatal failure through RequestExit.
class GameEngine {
  public:
    static constexpr int kKeyCount = 7;
    // Live bindings are kept in the order up, down, left, right, jump, action, inventory.
    static constexpr std::array<int, kKeyCount> kDefaultKeys = {200, 208, 203, 205, 57, 56, 15};

    explicit GameEngine(const GameBackends& backends);
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;
    virtual ~GameEngine();

    // Platform binding.
    void SetWindow();
    void SetProgramDir(std::string_view directory) { m_szProgramDir = directory; }
    const std::string& GetProgramDir() const { return m_szProgramDir; }
    int InitLog();
    Log* GetLog() { return m_pLog.get(); }
    int ShowError(std::string_view text);
    void AcquireInput();
    void UnacquireInput();
    void SetActive(int active) { m_bActive = active; }
    int IsActive() const { return m_bActive; }
    void SetFullscreen(int fullscreen) { m_bFullscreen = fullscreen; }
    int IsFullscreen() const { return m_bFullscreen; }
    void SetRenderEnabled(int enabled) { m_bRenderEnabled = enabled; }
    int IsRenderEnabled() const { return m_bRenderEnabled; }
    int IsRunning() const { return m_bRunning; }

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
                     std::source_location where = std::source_location::current());
    int IsExitRequested() const { return m_bExitRequested; }

    // The window's end: the shut-down sends it, and so does a close from outside.
    void OnWindowDestroyed();
    bool IsQuitPosted() const { return m_bQuitPosted; }
    int GetQuitCode() const { return m_nQuitCode; }
    // Keys and mouse from the window's messages, for the input engine.
    void OnInputEvent(const Event& event);

    // One frame (GameEngineFrame.cpp).
    void RunFrame();
    int GetGameState() const { return m_nGameState; }
    void ShowBanner(std::string_view text, int withSound);
    void StopPartSounds();
    void UnloadLevel();
    int LoadLevel(int level, int restore);

    // Shared resources (GameEngineShared.cpp).
    int InitGame();
    int LoadSettings();
    int SaveSettings();

    // Mouse hot spots, the cursor and the main menu (GameEngineMenu.cpp).
    int AddMouseHotSpot(int left, int right, int top, int bottom);
    int DrawMouseCursor();
    int InitMainMenu();
    void InMainMenu();
    void ReleaseMainMenu();
    int StartNewGame();

    // The load and save screen (GameEngineSaveScreen.cpp) and saved games
    // (GameEngineSaves.cpp). `load` 1 opens the load screen, 0 the save screen.
    int InitLoadSave(int load);
    void InLoadSave();
    void ReleaseLoadSave();
    int SaveGame();
    int LoadGame();
    int GetSelectedSaveSlot() const { return m_nSelectedSaveSlot; }
    void SetSelectedSaveSlot(int slot) { m_nSelectedSaveSlot = slot; }
    const std::array<std::string, 8>& GetSaveSlotLabels() const { return m_SaveSlotLabels; }
    // The carried items' parts and actor indices, both 0-based, in inventory order.
    std::vector<int> GetInventoryParts() const;
    std::vector<int> GetInventoryActors() const;
    int GetActionMenuSurface() const { return m_nActionMenuSurfID; }

    // Key configuration (GameEngineControls.cpp).
    int InitControlsSetup();
    void InControlsSetup();
    void ReleaseControlsSetup();
    // Writes the name of *code; with *code -1 it first captures the lowest held key.
    void GetKeyName(std::string& text, int* code);
    static std::string_view KeyName(int code);

    // Credits and help (GameEngineCredits.cpp).
    int InitCredits();
    void InCredits();
    void ReleaseCredits();
    int InitHelp();
    void InHelp();
    void ReleaseHelp();

    // Logo, intro and outro (GameEngineStory.cpp).
    int InitLogo();
    void InLogo();
    void EndLogo();
    int InitIntro();
    void InIntro();
    void EndIntro();
    int InitOutro();
    void InOutro();
    void EndOutro();

    // Level completed, game over and the restart question (GameEngineEndScreens.cpp).
    int InitCongratulations();
    void DrawCongratulations();
    void ReleaseCongratulations();
    int InitGameOver();
    void DrawGameOver();
    void ReleaseGameOver();
    int InitRestartLevelMenu();
    void InRestartLevelMenu();
    void ReleaseRestartLevelMenu();
    ActionMenu* GetCurrentMenu() const { return play_.currentMenu; }

    // Levels (GameEngineLevels.cpp).
    int AddWallRect(int levelPart, int x1, int x2, int y1, int y2);
    int GetLevelPart() const { return m_nLevelPart; }
    int GetLevelPartCount() const { return m_nLevelPartCount; }
    // The level's ambient sounds (-1: none) and whether sound 0 loops.
    const std::array<int, 3>& GetAmbientSoundIDs() const { return m_nAmbientSoundID; }
    int IsAmbientLoop() const { return m_bAmbientLoop; }
    int GetLevelPartSurfID(int part) const { return m_nLevelPartSurfID[part]; }
    const NodeList<Rect>& GetWallRects(int part) const { return m_WallRectLists[part]; }
    // A part's actors in list order; the set-ups append to it.
    NodeList<Actor>& GetActors(int part) { return m_ActorLists[part]; }
    const NodeList<ActionMenu>& GetActionMenus() const { return m_ActionMenuList; }
    int IsEnteringLevel() const { return play_.entering; }
    int IsBannerSoundPending() const { return m_bBannerSoundPending; }

    // The action menu of the object at hand (GameEngineActionMenu.cpp).
    int InitActionMenu();
    // The touch rules' choice of the object the action key operates; the
    // tests choose it themselves.
    void SetCurrentActor(Actor* actor);
    Actor* GetCurrentActor() const { return play_.currentActor; }

    // Message window and close-up view (GameEngineMessage.cpp).
    void InMessageWindow();
    int InitExtraBitmap();
    void InExtraBitmap();
    void ReleaseExtraBitmap();
    const std::string& GetMessageText() const { return m_szMessageText; }

    // Inventory (GameEngineInventory.cpp).
    int InitInventory();
    void InInventory();
    void ReleaseInventory();
    int AddItemToInventory(int part, int index);
    int RemoveItemFromInventory(int entry);
    Item* GetItemFromInventory(int entry);
    int GetInventoryCount() const { return m_InventoryPartList.GetCount(); }
    int GetSelectedInventoryEntry() const { return m_nSelectedInventoryEntry; }
    const Item* GetCombineItem() const { return m_pCombineItem; }
    int GetFood(int food) { return *FoodCounter(food); }
    void SetFood(int food, int count) { *FoodCounter(food) = count; }

    // The open puzzle window (GameEnginePuzzle.cpp).
    void InAssembleWindow();
    AssembleWindow* GetAssembleWindow() const { return m_pAssembleWindow; }

    // What the tests and later screens read.
    GraphicsEngine* GetGraphicsEngine() { return m_pGraphicsEngine.get(); }
    SoundEngine* GetSoundEngine() { return m_pSoundEngine.get(); }
    InputEngine* GetInputEngine() { return m_pInputEngine.get(); }
    FrameTimer* GetFrameTimer() { return m_pFrameTimer.get(); }
    int IsSoundOn() const { return m_bSoundOn; }
    int IsHelpAvailable() const { return m_bHelpAvailable; }
    const std::array<int, kKeyCount>& GetKeyBindings() const { return m_nKeyBindings; }
    const std::array<int, kKeyCount>& GetEditKeyBindings() const { return m_nEditKeyBindings; }
    int GetAwaitedKey() const { return m_nAwaitedKey; }
    const NodeList<Rect>& GetMouseHotSpots() const { return MouseHotSpotList; }
    int IsOverHotSpot() const { return m_bOverHotSpot; }
    int GetHoveredMainMenuItem() const { return m_nHoveredMainMenuItem; }
    float GetStoryScroll() const { return m_fStoryScroll; }
    int GetStoryPicture() const { return m_nStoryPicture; }
    float GetLogoFrame() const { return m_fLogoFrame; }
    int GetHoverSoundId() const { return m_nBangSoundID; }
    int GetClickSoundId() const { return m_nClickSoundID; }
    int GetMainMenuSoundId() const { return m_nMainMenuSoundID; }
    int GetStoryMusicId() const { return m_nStoryMusicID; }
    const std::string& GetBannerText() const { return m_szBannerText; }
    int IsBannerVisible() const { return m_bBannerVisible; }
    // The level number the status bar shows and the screens load.
    int GetLevel() const { return m_nLevel; }
    // Enters a state whose screen a later subsystem prepares; for the frame loop's own states.
    void SetGameState(int state) { m_nGameState = state; }

    // Playing a room (GameEnginePlay.cpp, Collision.cpp, ActorPass.cpp, GameEngineTouch.cpp).
    void InGame();
    int InPlaying();
    // Makes the hero, when there is none yet, and sets him up at (left, top).
    int CreatePlayer(int left, int top);
    Player* GetPlayer() { return m_pPlayer.get(); }
    // Both 0-based; null past the end or for a part that is not loaded.
    Actor* GetActor(int part, int index);
    // Resumable searches of the current part: start at 0, go on after each
    // hit; *position is -1 when nothing more is found. A null actor is the hero.
    int GetNextWallHit(Rect& out, int* position, Actor* actor = nullptr);
    Actor* GetNextActorHit(int* position, Actor* asker = nullptr);
    bool RollingBallHits(const Actor& asker, const Actor& other) const;
    void ApplyFallDamage();
    void CollidePlayerWithWalls();
    void CollidePlayerWithActors();
    void BlockPlayer(Actor& obstacle);
    void CheckPlayerSupport();
    void ApplyActorGravity(Actor& actor);
    void CollideActorWithWalls(Actor& actor);
    void CollideActorWithActors(Actor& actor);
    void PushActorOut(Actor& mover, Actor& obstacle);
    // Every actor of the current part moves and draws itself; 0 ends the frame.
    int RunActorPass(int teleporting);
    // Activates the source's targets in turn, each passing it on when it
    // answers 1 (TargetActivation.cpp).
    void ActivateTargets(Actor* source);

    // Teleporting from a pad to its destination (GameEngineTeleport.cpp).
    void InTeleporting();

  private:
    // Action menu, inventory and puzzle window steps.
    int CarryOutMenuAction(ActionActor& actor, int& ended);
    void TakeHeldItems(ActionActor& actor);
    // A new visit starts with nothing used; the return from a close-up goes on with it.
    int OpenInventoryScreen(bool newVisit);
    int32_t* FoodCounter(int food);
    int FindInventoryEntry(const Item* item);
    // Every Item of that name (case aside) is taken, carried, hidden in the
    // level and named in the banner.
    void GiveItemsNamed(std::string_view name);
    int FindFirstItemNamed(std::string_view name, int& part, int& index);
    void PressUse();
    void PressClose();
    void PressFood(int food);
    void PressCell(int cell);
    void PlaySelectSoundOnce();
    void CombineItems(Item& clicked);
    void UseSelectedItem();
    void CompleteItemUse(ActionActor& target, Item& item);
    void DrawInventory(int button);
    void TakePuzzlePieces(AssembleWindow& window, std::string_view missing);
    void GiveRewardItem(const std::string& name);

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
    // A picture from the graphics pack by name; -1 when it cannot be loaded.
    int LoadPicture(std::string_view name);
    int LoadSoundFile(std::string_view name);
    void FreePicture(int& id);
    void ReleaseSoundId(int& id);
    void PlaySoundOnce(int id);
    // A blit to the back buffer that asks for the exit when it fails.
    static constexpr std::string_view kBlitFailed = "BlitToBack failed";
    int BlitOrExit(int id, const Rect* source, const Rect* destination, int useColorKey,
                   std::source_location where = std::source_location::current());
    int BlitFullScreen(int id, std::source_location where = std::source_location::current());
    void Sleep(unsigned milliseconds);
    // Index of the first hot spot that strictly holds the cursor, -1 for none.
    int FindHotSpotUnderCursor(int& x, int& y);
    // Scrolls a text picture's rows through the story window.
    int DrawStoryRows(int surfId, int firstRow, int lastRow, int windowLeft, int top, int bottom);
    int EmptyCacheDir(const std::string& name, bool logReturn);
    // The closing screens' shared steps; the frame loop runs states 12 and 13 through them.
    int LoadEndScreen(std::string_view picture, std::string_view sound, int playNow);
    void DrawEndScreen(int playSound);
    void ReleaseEndScreen();
    void RunLevelCompletedState();
    void RunGameOverState();
    // OK and Cancel of the load and save screen.
    void ConfirmLoadSave(bool loading);
    void CancelLoadSave(bool loading);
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
    void PassActivation(Actor* source, int depth);
    void ShowActivationBanner(const Actor& target, const Actor& source, int result);

    GameBackends backends_;

    // Platform binding.
    std::string m_szProgramDir;
    int m_bFullscreen = 0;
    int m_bActive = 0;
    int m_bRenderEnabled = 0;
    int m_bRunning = 0;
    bool m_bQuitPosted = false;
    int m_nQuitCode = 0;

    // Owned services.
    std::unique_ptr<GraphicsEngine> m_pGraphicsEngine;
    std::unique_ptr<InputEngine> m_pInputEngine;
    std::unique_ptr<SoundEngine> m_pSoundEngine;
    std::unique_ptr<Log> m_pLog;
    std::unique_ptr<FrameTimer> m_pFrameTimer;

    // Game flow.
    int m_nGameState = game_state::kMainMenu;
    int m_bExitRequested = 0;
    int m_bSoundOn = 1;
    int m_bHelpAvailable = 0;

    // Mouse and screens.
    NodeList<Rect> MouseHotSpotList;
    int m_bCursorVisible = 1;
    int m_bOverHotSpot = 0;
    int m_bHoverSoundPlayed = 0;
    int m_nHandSurfID = -1;
    int GeneralSurfID = -1;
    std::array<int, 6> m_nMainMenuSurfID = {-1, -1, -1, -1, -1, -1};
    int m_nHelpSurfID = -1;
    int m_nHoveredMainMenuItem = -1;
    int m_nCtrlCfgHotSurfID = -1;

    // Key bindings.
    std::array<int, kKeyCount> m_nKeyBindings = kDefaultKeys;
    std::array<int, kKeyCount> m_nEditKeyBindings = kDefaultKeys;
    int m_nAwaitedKey = 0;

    // Shared pictures and sounds.
    int m_nSelectSurfID = -1;
    int m_nQmarkSurfID = -1;
    int m_nActionMenuSurfID = -1;
    int m_nLoadingSurfID = -1;
    int m_nItemPickedBackSurfID = -1;
    int m_nTitleSurfID = -1;
    int m_nTitleElementsSurfID = -1;
    int m_nEnteringLevelSurfID = -1;
    int m_nOkSurfID = -1;
    int m_nGoBackSurfID = -1;
    int m_nMilkSurfID = -1;
    int m_nCakeSurfID = -1;
    int m_nHamburgerSurfID = -1;
    int m_nBangSoundID = -1;
    int m_nClickSoundID = -1;
    int m_nSelectSoundID = -1;
    int m_nPickItemSoundID = -1;
    int m_nStartLevelSoundID = -1;
    int m_nMainMenuSoundID = -1;
    int m_nTeleportSoundID = -1;
    int m_nScreenSoundID = -1;

    // Logo, intro and outro.
    std::array<int, 23> m_nLogoSurfID;
    float m_fLogoFrame = 0.0f;
    float m_fLogoWait = 0.0f;
    int m_bLogoAnimating = 0;
    int m_bLogoBackward = 0;
    int m_nLogoSoundID = -1;
    int m_nStoryBackSurfID = -1;
    std::array<int, 2> m_nIntroStorySurfID = {-1, -1};
    std::array<int, 12> m_nIntroPicSurfID;
    int m_nOutroStorySurfID = -1;
    std::array<int, 5> m_nOutroPicSurfID = {-1, -1, -1, -1, -1};
    float m_fStoryScroll = 0.0f;
    int m_nStoryPicture = 0;
    int m_nStoryMusicID = -1;

    // Level.
    int m_nLevel = 0;
    int m_nLevelPartCount = 0;
    int m_nLevelPart = 0;
    std::array<int, kMaxLevelParts> m_nLevelPartSurfID = {-1, -1, -1, -1, -1, -1};
    std::array<NodeList<Rect>, kMaxLevelParts> m_WallRectLists;
    std::array<NodeList<Actor>, kMaxLevelParts> m_ActorLists;
    NodeList<ActionMenu> m_ActionMenuList;
    Rect m_LevelBounds = {17, 55, 629, 463};
    std::unique_ptr<Player> m_pPlayer;
    std::array<int, 3> m_nAmbientSoundID = {-1, -1, -1};
    float m_fAmbientTimer = 0.0f;
    int m_bAmbientLoop = 0;

    // Inventory.
    NodeList<int32_t> m_InventoryActorList;
    NodeList<int32_t> m_InventoryPartList;
    int32_t m_nMilk = 0;
    int32_t m_nCake = 0;
    int32_t m_nHamburger = 0;
    Item* m_pCombineItem = nullptr;

    // Play state.
    PlayState play_;

    // Message banner.
    std::string m_szBannerText;
    float m_fBannerTimer = 0.0f;
    int m_bBannerVisible = 0;
    int m_bBannerSoundPending = 1;

    // Load and save screen.
    int m_nLoadSaveTitleSurfID = -1;
    int m_nLoadSavePointerSurfID = -1;
    int m_nSelectedSaveSlot = -1;
    std::array<std::string, 8> m_SaveSlotLabels;

    // Level-completed and game-over screens, and the restart question.
    float m_fScreenTimer = 0.0f;
    std::unique_ptr<ActionMenu> m_pRestartMenu;

    // Message window, close-up view, inventory window and puzzle window.
    std::string m_szMessageText;
    int m_nViewExtraBitmapSurfID = -1;
    int m_nExtraBitmapReturnState = game_state::kPlaying;
    int m_nSelectedInventoryEntry = -1;
    int m_nUsedItemCount = 0;
    NodeList<std::string> m_UsedItemNames;
    // The (part, index) pairs a visit took out, given back if it is abandoned.
    std::vector<std::pair<int, int>> m_UsedItemEntries;
    Rect m_SelectionRect;
    int m_bSelectSoundPlayed = 0;
    int m_nHotViewSurfID = -1;
    int m_nHotUseSurfID = -1;
    int m_nHotComSurfID = -1;
    int m_nInvArrowUpSurfID = -1;
    int m_nInvArrowDownSurfID = -1;
    int m_nInvNumsSurfID = -1;
    AssembleWindow* m_pAssembleWindow = nullptr;
};

}  // namespace tavrel
