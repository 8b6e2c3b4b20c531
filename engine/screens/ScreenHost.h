#pragma once

#include <array>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NodeList.h"

namespace tavrel {

class ActionMenu;
class Actor;
class EngineServices;
class FrameTimer;
class GraphicsEngine;
class InputEngine;
class Inventory;
class Player;
class Log;
class SoundEngine;
struct LoadedLevel;
struct SharedAssets;

// The engine as a screen sees it: its services and the few operations a
// screen asks of it. Operations return 1 on success and 0 on failure.
class ScreenHost {
  public:
    static constexpr int kKeyCount = 7;
    // Live bindings are kept in the order up, down, left, right, jump, action, inventory.
    using Keys = std::array<int, kKeyCount>;
    static constexpr Keys kDefaultKeys = {200, 208, 203, 205, 57, 56, 15};

    virtual int GetGameState() const = 0;
    virtual void SetGameState(int state) = 0;
    virtual void RequestExit(std::string_view text,
                             std::source_location where = std::source_location::current()) = 0;
    // The window, log, clock, engines and program folder the game runs on.
    virtual EngineServices& GetServices() = 0;
    // The menus' and levels' shared resources, loaded once when the intro ends.
    virtual int InitGame() = 0;
    // The outro gives back the level-entry picture the last level let go.
    virtual int ReloadEnteringLevelPicture() = 0;
    virtual int StartNewGame() = 0;
    // The saved games of the chosen slot, 0-based; -1 when none is chosen.
    virtual int GetSelectedSaveSlot() const = 0;
    virtual void SetSelectedSaveSlot(int slot) = 0;
    virtual int SaveGame() = 0;
    virtual int LoadGame() = 0;
    // The level in play: its number the status bar shows, its part and its
    // actors by part; entering a level loads it at the next frame.
    virtual LoadedLevel& Level() = 0;
    virtual void EnterLevel(int level) = 0;
    virtual void StopPartSounds() = 0;
    virtual void UnloadLevel() = 0;
    // The menu the action key works, the restart question's while it is asked.
    virtual ActionMenu* GetCurrentMenu() const = 0;
    virtual void SetCurrentMenu(ActionMenu* menu) = 0;
    // The carried items, for the windows that take and give items.
    virtual Inventory& GetInventory() = 0;
    // Activates the source's targets in turn.
    virtual void ActivateTargets(Actor* source) = 0;
    virtual void ShowBanner(std::string_view text, int withSound) = 0;
    // The hero and the object at hand.
    virtual Player* GetPlayer() = 0;
    virtual Actor* GetCurrentActor() const = 0;
    // The pictures and sounds the menus and levels share.
    virtual const SharedAssets& GetSharedAssets() const = 0;
    // The live key bindings and the settings file that keeps them.
    virtual const Keys& GetKeyBindings() const = 0;
    virtual void SetKeyBindings(const Keys& keys) = 0;
    virtual int SaveSettings() = 0;

  protected:
    ~ScreenHost() = default;
};

}  // namespace tavrel
