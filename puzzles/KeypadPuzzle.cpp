/*
 * Runs the typing, checking and drawing of a five-digit lock, while the derived class supplies the
 * code and what opening does. Hot spots 0 and 1 are close and OK and the ten keys follow, so a
 * click and a hover both turn into a digit by subtracting 2. A new lock goes through PlaceLock
 * before LoadPadPictures, which keys the picture that PlaceLock loaded into surface_.
 */
#include "puzzles/KeypadPuzzle.h"

#include "actors/MenuAction.h"
#include "platform/GraphicsEngine.h"
#include "puzzles/HotSpotTable.h"

namespace tavrel {
namespace {

// A held press would otherwise type the digit on every frame.
constexpr uint32_t kKeyPause = 150;

}  // namespace

// Only a reference to the layout is kept, so it has to outlive the lock, as SafePuzzle's
// file-level constant does.
KeypadPuzzle::KeypadPuzzle(const KeypadLayout& layout) : layout_(layout) {
    slots_.fill(kEmpty);
}

void KeypadPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    if (!gfx)
        return;
    gfx->FreeSurface(padBackground_);
    keys_.Free(*gfx);
    padBackground_ = -1;
}

int KeypadPuzzle::GetMenuAction() {
    return Selection() == 0 ? MenuAction::OpenPuzzle : MenuAction::None;
}

int KeypadPuzzle::PlaceLock(GraphicsEngine* gfx, const char* picture, int menuId,
                            const Rect& rect) {
    SetBitmapName(picture);
    if (gfx) {
        surface_ = gfx->LoadSurface(nullptr, picture);
        if (surface_ == -1)
            return 0;
    }
    SetMenuID(static_cast<int16_t>(menuId));
    SetRect(rect.left, rect.top, rect.right, rect.bottom);
    return 1;
}

int KeypadPuzzle::LoadPadPictures(GraphicsEngine& gfx, ColorRef key) {
    if (!gfx.UseColorKey(surface_, key))
        return 0;
    padBackground_ = gfx.LoadSurface(nullptr, layout_.background);
    if (padBackground_ == -1)
        return 0;
    return keys_.Load(gfx, key);
}

int KeypadPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    // The base's spots must be added first, or digit d would not be hot spot d + 2.
    return AssembleWindow::SetUpMouseHotSpotList(list) && AddHotSpots(*this, list, layout_.keys);
}

int KeypadPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1) {
        // An empty slot never matches, so a short code is always wrong.
        if (!forceSolve && slots_ != Code()) {
            slots_.fill(kEmpty);
            return AssembleResult::Stay;
        }
        // SafePuzzle::Update switches to the open half of a wide enough picture once this is 0.
        active_ = 0;
        return Open();
    }
    const int digit = hotSpot - 2;
    if (digit < 0 || digit > 9)
        return AssembleResult::Stay;
    // The first empty slot takes the digit: after 4 and 7, a 1 goes into slot 2.
    for (int& slot : slots_) {
        if (slot == kEmpty) {
            slot = digit;
            break;
        }
    }
    Pause(kKeyPause);
    PlaySelectSound(sfx);
    return AssembleResult::Stay;
}

int KeypadPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    if (!gfx.BlitToBack(padBackground_, nullptr, &layout_.backgroundRect, 0))
        return 0;
    return DrawDigits(gfx, slots_, layout_.digitX, layout_.digitY, layout_.digitStep) &&
           keys_.DrawHovered(gfx, highlighted_ - 2, layout_.keyPictures);
}

}  // namespace tavrel
