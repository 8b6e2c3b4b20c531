#include "puzzles/KeypadPuzzle.h"

#include <string>

#include "actors/MenuAction.h"
#include "platform/GraphicsEngine.h"
#include "puzzles/HotSpotTable.h"

namespace tavrel {
namespace {

// A held press would otherwise type the digit on every frame.
constexpr uint32_t kKeyPause = 150;
constexpr const char* kKeyPictureFile = "safe_nums.png";
constexpr int kKeyCell = 12;  // key d is (12 d, 0)-(12 d + 12, 10) of the key picture

}  // namespace

KeypadPuzzle::KeypadPuzzle(const KeypadLayout& layout) : layout_(layout) {
    slots_.fill(kEmpty);
}

void KeypadPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    if (!gfx)
        return;
    gfx->FreeSurface(padBackground_);
    gfx->FreeSurface(keyPicture_);
    padBackground_ = -1;
    keyPicture_ = -1;
}

int KeypadPuzzle::GetMenuAction() {
    return Selection() == 0 ? MenuAction::OpenPuzzle : MenuAction::None;
}

int KeypadPuzzle::LoadPadPictures(GraphicsEngine& gfx, ColorRef key) {
    padBackground_ = gfx.LoadSurface(nullptr, layout_.background);
    if (padBackground_ == -1)
        return 0;
    keyPicture_ = gfx.LoadSurface(nullptr, kKeyPictureFile);
    if (keyPicture_ == -1 || !gfx.UseColorKey(keyPicture_, key))
        return 0;
    return 1;
}

int KeypadPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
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
        active_ = 0;
        return Open();
    }
    const int digit = hotSpot - 2;
    if (digit < 0 || digit > 9)
        return AssembleResult::Stay;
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
    for (int i = 0; i < kSlots && slots_[static_cast<size_t>(i)] != kEmpty; ++i) {
        const std::string text = std::to_string(slots_[static_cast<size_t>(i)]);
        if (!gfx.DrawText(text, layout_.digitX + i * layout_.digitStep, layout_.digitY, -1))
            return 0;
    }
    const int digit = highlighted_ - 2;
    if (digit >= 0 && digit <= 9) {
        const Rect cell{kKeyCell * digit, 0, kKeyCell * digit + kKeyCell, 10};
        if (!gfx.BlitToBack(keyPicture_, &cell, &layout_.keyPictures[static_cast<size_t>(digit)],
                            1))
            return 0;
    }
    return 1;
}

}  // namespace tavrel
