#pragma once

#include <array>

#include "actors/AssembleWindow.h"
#include "platform/Color.h"
#include "puzzles/DigitKeys.h"
#include "puzzles/PuzzleAnswers.h"

namespace tavrel {

// Where one ten-key pad lies on its window.
struct KeypadLayout {
    const char* background;  // drawn into backgroundRect, without colour key
    Rect backgroundRect;
    std::array<Rect, 10> keys;         // key d is hot spot d + 2
    std::array<Rect, 10> keyPictures;  // where the hovered key's picture goes
    int digitX, digitY,
        digitStep;  // entered digit i is written at (digitX + i * digitStep, digitY)
};

// A lock opened by a five-digit code typed on a ten-key pad: the digits fill
// the slots from the first, a sixth is ignored; OK compares them with the
// lock's code, a wrong code clears them, the right one opens the lock.
class KeypadPuzzle : public AssembleWindow {
  public:
    static constexpr int kSlots = 5;
    static constexpr int kEmpty = kNoDigit;

    explicit KeypadPuzzle(const KeypadLayout& layout);

    void Release(GraphicsEngine* gfx, SoundEngine* sfx) override;
    int GetMenuAction() override;
    int ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) override;
    int DrawAssembleWindow(GraphicsEngine& gfx) override;
    int SetUpMouseHotSpotList(NodeList<Rect>& list) override;
    // These locks take no carried pieces.
    int AddItemSurfID(int, SurfID) override { return 1; }

    // Slot i's digit, kEmpty when nothing was entered there.
    int GetSlot(int i) const { return slots_[static_cast<size_t>(i)]; }
    SurfID GetKeyPicture() const { return keys_.sheet; }

  protected:
    // The code this lock opens to.
    virtual const answers::LockCode& Code() const = 0;
    // The right code was entered (or the puzzle forced): opens the lock; an AssembleResult.
    virtual int Open() = 0;
    // A new lock's picture in the level (loaded when there is a graphics engine), menu and place.
    int PlaceLock(GraphicsEngine* gfx, const char* picture, int menuId, const Rect& rect);
    // The lock's picture keyed with `key`, then the pad's background and the key
    // picture, "safe_nums.png", keyed with it too.
    int LoadPadPictures(GraphicsEngine& gfx, ColorRef key);

    const KeypadLayout& layout_;
    SurfID padBackground_ = -1;
    DigitKeySheet keys_{.cells = {"safe_nums.png", 12, 10, 10}};
    std::array<int, kSlots> slots_;
};

}  // namespace tavrel
