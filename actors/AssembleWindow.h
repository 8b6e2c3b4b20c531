#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "actors/ActionActor.h"
#include "platform/NodeList.h"
#include "platform/Rect.h"

namespace tavrel {

class Clock;
class InputEngine;

// A reward item name holds at most this much.
inline constexpr size_t kRewardItemNameCapacity = 127;

// What a click on a puzzle window's hot spot asks the engine to do.
namespace AssembleResult {
inline constexpr int Stay = 0;
inline constexpr int Close = 1;
inline constexpr int ClickSound = 2;    // the click sound only, the window stays
inline constexpr int Solved = 3;        // the pieces leave the inventory, the targets activate
inline constexpr int SolvedReward = 4;  // the reward item is handed over, the pieces leave
}  // namespace AssembleResult

// The base of every close-up puzzle. In the level it is an invisible usable
// spot with a menu, the pieces it needs and the targets it guards; opened, it
// is a full-screen window the engine feeds with the mouse. Hot spot 0 is go
// back, 1 is OK; each puzzle appends its own from 2.
class AssembleWindow : public ActionActor {
  public:
    // The cast stands for every puzzle window: they all hold type 32.
    static constexpr ActorFamily<AssembleWindow> kId{
        ActorType::AssembleWindow,
        [](const Actor& a) { return a.GetType() == ActorType::AssembleWindow; }};

    AssembleWindow();

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) override;
    FrameNeeds GetFrameNeeds() const override { return {.menu = CanBeActive()}; }

    // Only the computer puzzle reads the keyboard.
    virtual void KeyboardInput(InputEngine& input);
    virtual int IsDragging() { return dragging_; }
    virtual void Drag(int x, int y);
    // A press starts a drag.
    virtual void Click(int x, int y, GraphicsEngine& gfx, SoundEngine& sfx);
    virtual void Drop(int x, int y);
    virtual const std::string& GetRewardItemName() const { return rewardItemName_; }
    virtual void SetRewardItemName(std::string_view name);
    // An AssembleResult; every puzzle has its own.
    virtual int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve);
    // The background and the hovered button; every puzzle draws on top.
    virtual int DrawAssembleWindow(GraphicsEngine& gfx);
    // Go back and OK; every puzzle appends its own hot spots.
    virtual int SetUpMouseHotSpotList(NodeList<Rect>& list);
    // Builds the window in its level's set-up (reload 0) or after its record
    // was read (reload 1); every puzzle has its own.
    virtual int SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload);
    int LoadWindowImages(GraphicsEngine& gfx, SoundEngine* sfx);
    // The inventory picture of the carried piece at `index` of the ItemConList.
    virtual int AddItemSurfID(int index, SurfID picture) = 0;
    // Note the argument order: left, right, top, bottom.
    virtual int AddHotSpot(NodeList<Rect>& list, int left, int right, int top, int bottom);

    void SetHighlightedHotSpot(int index) { highlighted_ = index; }
    int GetHighlightedHotSpot() const { return highlighted_; }
    int WantsKeyboard() const { return keyboard_; }
    void SetSelectSound(int id) { selectSound_ = id; }
    int GetSelectSound() const { return selectSound_; }
    // The clock the windows' debounce pauses wait on; without one they do not wait.
    void SetPauseClock(Clock* clock) { pauseClock_ = clock; }

    SurfID GetBackground() const { return background_; }
    int GetPressX() const { return pressX_; }
    int GetPressY() const { return pressY_; }
    int GetPreviousX() const { return previousX_; }
    int GetPreviousY() const { return previousY_; }
    int GetCurrentX() const { return currentX_; }
    int GetCurrentY() const { return currentY_; }

  protected:
    // The host hands a held press on every frame; a handled press waits so it acts once.
    void Pause(uint32_t milliseconds);
    // Plays the select sound once when the arrangement changed, unless it is playing.
    void PlaySelectSound(SoundEngine& sfx);
    // The four corner marks cut from "select.png" around a selected piece.
    int DrawSelectMarks(GraphicsEngine& gfx, const Rect& r) const;
    // The touch rules hand the picture of accepted item k to piece k, and a
    // piece the window lacks ends the game: a read record names no more items
    // than there are pieces.
    bool ItemsFitPieces(int pieces) const { return itemCons_.GetCount() <= pieces; }

    SurfID background_ = -1;
    SurfID okButton_ = -1;
    SurfID goBackButton_ = -1;
    SurfID selectMark_ = -1;
    int selectSound_ = -1;
    int highlighted_ = -1;
    std::string rewardItemName_;
    int dragging_ = 0;
    int pressX_ = 0;
    int pressY_ = 0;
    int previousX_ = 0;
    int previousY_ = 0;
    int currentX_ = 0;
    int currentY_ = 0;
    int keyboard_ = 0;
    Clock* pauseClock_ = nullptr;
};

}  // namespace tavrel
