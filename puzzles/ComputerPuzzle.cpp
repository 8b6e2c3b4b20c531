/*
 * Runs a window in which one or two passwords are typed and a click on OK compares them.
 * KeyboardInput edits the field that has the focus, ClickHotSpot checks the fields and reports
 * Solved, and DrawAssembleWindow shows the text as it stands. Whether there are two passwords must
 * be settled before the first SetUp, which picks the menu, target and rectangle by it. Serialize
 * adds only that choice to the base record, so typed text and focus are not written here.
 */
#include "puzzles/ComputerPuzzle.h"

#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/KeyCodes.h"
#include "platform/RecordIO.h"
#include "platform/TextCompare.h"
#include "puzzles/PuzzleAnswers.h"
#include "puzzles/PuzzleMenu.h"

namespace tavrel {
namespace {

// A held key types again once this has passed.
constexpr uint32_t kTypingPause = 90;

// The letter a key types, 0 for none; the rows of the keyboard as the key codes run.
char Typed(int code) {
    constexpr std::string_view top = "qwertyuiop", middle = "asdfghjkl", bottom = "zxcvbnm";
    // The codes of a row are consecutive, so the distance from its first key is the index into the
    // row: DIK_E is DIK_Q + 2 and gives top[2], 'e'.
    if (code >= DIK_Q && code <= DIK_P)
        return top[static_cast<size_t>(code - DIK_Q)];
    if (code >= DIK_A && code <= DIK_L)
        return middle[static_cast<size_t>(code - DIK_A)];
    if (code >= DIK_Z && code <= DIK_M)
        return bottom[static_cast<size_t>(code - DIK_Z)];
    if (code == DIK_SPACE)
        return ' ';
    return 0;
}

struct Terminal {
    int menuId;
    int targetActor;  // in part 4
    Rect rect;
};
constexpr Terminal kOnePassword = {15, 55, {80, 89, 90, 106}};
constexpr Terminal kTwoPasswords = {20, 56, {199, 89, 209, 106}};
constexpr int kTargetPart = 4;

}  // namespace

ComputerPuzzle::ComputerPuzzle() {
    SetIdentity(kId);
    keyboard_ = 1;
}

void ComputerPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    if (!gfx)
        return;
    gfx->FreeSurface(puzzleBackground_);
    puzzleBackground_ = -1;
}

int ComputerPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    int32_t two = twoPasswords_;
    // Reading goes through a local, so a failed read leaves twoPasswords_ as it was.
    if (!IoInt32(file, write, two))
        return 0;
    twoPasswords_ = two;
    // With reload 1 SetUp loads the pictures again but adds no second target and leaves menu and
    // rectangle alone.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

int ComputerPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    if (!reload) {
        const Terminal& t = twoPasswords_ ? kTwoPasswords : kOnePassword;
        SetMenuID(static_cast<int16_t>(t.menuId));
        if (!AddTarget(kTargetPart, t.targetActor))
            return 0;
        SetRect(t.rect.left, t.rect.top, t.rect.right, t.rect.bottom);
    }
    if (gfx) {
        puzzleBackground_ = gfx->LoadSurface(nullptr, "l25_acompback.jpg");
        if (puzzleBackground_ == -1)
            return 0;
    }
    return 1;
}

int ComputerPuzzle::GetMenuAction() {
    return PuzzleMenuAction(Selection(), true);
}

void ComputerPuzzle::KeyboardInput(InputEngine& input) {
    // Only the lowest key code held counts: with left Shift down, Z to M and
    // Space cannot be typed.
    const int code = input.GetFirstKeyDown();
    if (code == DIK_BACK) {
        std::string& field = FocusedField();
        if (!field.empty())
            field.pop_back();
        Pause(kTypingPause);
        return;
    }
    // Enter only moves the focus from the first field to the second. It never submits, and with
    // one password it does nothing; OK is a click on hot spot 1.
    if (code == DIK_RETURN) {
        if (twoPasswords_ && focus_ == 0)
            focus_ = 1;
        return;
    }
    const char letter = Typed(code);
    if (!letter)
        return;
    std::string& field = FocusedField();
    // A letter typed into a field of 18 characters is dropped, though the pause still follows.
    if (field.size() < kFieldLength)
        field.push_back(letter);
    Pause(kTypingPause);
}

int ComputerPuzzle::ClickHotSpot(int hotSpot, SoundEngine&, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot != 1)
        return AssembleResult::Stay;
    // A forced solve skips the comparison and leaves both fields as typed.
    if (!forceSolve) {
        bool right = true;
        // Both fields are checked even if one is wrong. With only the second wrong, the first
        // keeps its text and the focus goes to 1.
        if (twoPasswords_) {
            // The second field first, so after two wrong ones the focus is on the first.
            if (!EqualNoCase(field2_, answers::kSecondPassword)) {
                field2_.clear();
                focus_ = 1;
                right = false;
            }
            if (!EqualNoCase(field1_, answers::kFirstPassword)) {
                field1_.clear();
                focus_ = 0;
                right = false;
            }
        } else if (!EqualNoCase(field1_, answers::kPassword)) {
            field1_.clear();
            right = false;
        }
        if (!right)
            return AssembleResult::Stay;
    }
    active_ = 0;
    return AssembleResult::Solved;
}

int ComputerPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    // The background is drawn before the text, which would otherwise be covered by it.
    const Rect background{122, 35, 606, 447};
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &background, 0))
        return 0;
    if (!twoPasswords_)
        return gfx.DrawText("Password:", 200, 90, -1) && gfx.DrawText(field1_, 200, 120, -1);
    return gfx.DrawText("Password 1:", 200, 90, -1) && gfx.DrawText(field1_, 200, 120, -1) &&
           gfx.DrawText("Password 2:", 200, 140, -1) && gfx.DrawText(field2_, 200, 170, -1);
}

}  // namespace tavrel
