/*
 * Lets the player type up to two digits into each of four boxes and checks them against the stored
 * answers. selected_ names the box that receives the keys, boxes_ holds the digits and overwrite_
 * the slot a full box replaces next. The hot spots run in a fixed order: close, OK, ten keys, four
 * boxes. SetUpMouseHotSpotList builds that order, and ClickHotSpot and the drawing of the hovered
 * key decode it.
 */
#include "puzzles/MathPuzzle.h"

#include "platform/Color.h"
#include "platform/GraphicsEngine.h"
#include "puzzles/HotSpotTable.h"
#include "puzzles/PlaceGrid.h"
#include "puzzles/PuzzleAnswers.h"
#include "puzzles/PuzzleMenu.h"

namespace tavrel {
namespace {

constexpr uint32_t kPressPause = 150;
// Key d is hot spot d + 2, which puts the first box at 2 + 10 = 12. Adding a hot spot before
// either group means changing both constants.
constexpr int kFirstKey = 2;
constexpr int kFirstBox = 12;

constexpr Rect kBoxRects[MathPuzzle::kBoxes] = {
    {151, 66, 303, 215}, {423, 66, 574, 215}, {151, 274, 303, 423}, {423, 274, 574, 423}};
// The selection mark around the picked box's digits.
constexpr Rect kMarks[MathPuzzle::kBoxes] = {
    {190, 78, 226, 103}, {463, 78, 498, 103}, {190, 286, 226, 311}, {463, 286, 498, 311}};
// Where box b's first digit is written; the second 19 pixels to its right.
constexpr int kDigitX[MathPuzzle::kBoxes] = {195, 467, 195, 467};
constexpr int kDigitY[MathPuzzle::kBoxes] = {81, 81, 289, 289};
constexpr int kDigitStep = 19;
constexpr int kKeyTop = 237, kKeyBottom = 253;

constexpr std::array<Rect, 10> MakeKeySpots() {
    std::array<Rect, 10> k{};
    // Click areas are spaced evenly by 21 pixels, unlike the pictures: key 9 is clicked from x =
    // 267 + 9 * 21 = 456 but drawn from 460.
    FillGrid(k, 0, 1, 10, 267, kKeyTop, 11, kKeyBottom - kKeyTop, 21, 0);
    return k;
}

// The key art is not evenly spaced: the hovered key's picture goes here.
constexpr std::array<Rect, 10> MakeKeyPictures() {
    constexpr int lefts[10] = {267, 288, 309, 331, 353, 374, 396, 418, 438, 460};
    std::array<Rect, 10> k{};
    for (size_t d = 0; d < k.size(); ++d)
        k[d] = {lefts[d], kKeyTop, lefts[d] + 11, kKeyBottom};
    return k;
}

constexpr std::array<Rect, 10> kKeySpots = MakeKeySpots();
constexpr std::array<Rect, 10> kKeyPictures = MakeKeyPictures();

constexpr int kTargetPart = 2;
constexpr int kTargetActor = 59;
constexpr int kMenuId = 7;
constexpr Rect kObjectRect = {119, 89, 135, 123};
constexpr const char* kHint = "The numbers follow each other in a logical way.";

}  // namespace

MathPuzzle::MathPuzzle() {
    SetIdentity(kId);
    // An empty slot is -1, not 0, since 0 is a digit that can be typed.
    for (auto& box : boxes_)
        box.fill(kEmpty);
}

void MathPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    if (!gfx)
        return;
    gfx->FreeSurface(puzzleBackground_);
    keys_.Free(*gfx);
    // The id is reset so that the freed surface is not used or freed again through it.
    puzzleBackground_ = -1;
}

int MathPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    // Neither the digits nor the picked box are written here, and SetUp leaves them as they are.
    return write ? 1 : SetUp(gfx, sfx, 1);
}

int MathPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    // These settings are made once for a new puzzle; a reload skips them and does not add the
    // target a second time.
    if (!reload) {
        if (!AddTarget(kTargetPart, kTargetActor))
            return 0;
        SetMenuID(kMenuId);
        SetHasMessage(1);
        SetMessage(kHint);
        SetRect(kObjectRect.left, kObjectRect.top, kObjectRect.right, kObjectRect.bottom);
    }
    if (gfx) {
        puzzleBackground_ = gfx->LoadSurface(nullptr, "l21_mathpuzzleback.jpg");
        if (puzzleBackground_ == -1)
            return 0;
        if (!keys_.Load(*gfx, kTopLeftColor))
            return 0;
    }
    return 1;
}

int MathPuzzle::GetMenuAction() {
    return PuzzleMenuAction(Selection(), true);
}

int MathPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    // Keys must be appended before boxes to match kFirstKey and kFirstBox.
    return AssembleWindow::SetUpMouseHotSpotList(list) && AddHotSpots(*this, list, kKeySpots) &&
           AddHotSpots(*this, list, kBoxRects);
}

bool MathPuzzle::IsRight(int box) const {
    const int number = answers::kMathNumbers[static_cast<size_t>(box)];
    const auto& slots = boxes_[static_cast<size_t>(box)];
    // The first number is one digit, written alone or after a 0.
    if (box == 0)
        return (slots[0] == number && slots[1] == kEmpty) || (slots[0] == 0 && slots[1] == number);
    // Tens, then units: 42 needs 4 and 2. A box with a single digit fails, because its second slot
    // is still -1 and no units digit equals that.
    return slots[0] == number / 10 && slots[1] == number % 10;
}

int MathPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1) {
        bool allRight = true;
        // A forced solve skips the check, so allRight stays true and the boxes keep whatever they
        // hold.
        if (!forceSolve) {
            // The loop goes on after a wrong box, so one press of OK clears all the wrong ones and
            // keeps the right ones.
            for (int b = 0; b < kBoxes; ++b) {
                if (IsRight(b))
                    continue;
                // Its overwrite position stays.
                boxes_[static_cast<size_t>(b)].fill(kEmpty);
                allRight = false;
            }
        }
        if (!allRight)
            return AssembleResult::Stay;
        active_ = 0;
        return AssembleResult::Solved;
    }
    if (hotSpot >= kFirstKey && hotSpot < kFirstKey + 10) {
        const int digit = hotSpot - kFirstKey;
        // selected_ starts at 1 and is set only to 1 to 4, so the index stays within 0 to 3
        // without a check.
        const size_t b = static_cast<size_t>(selected_ - 1);
        auto& slots = boxes_[b];
        if (slots[0] == kEmpty) {
            slots[0] = digit;
        } else if (slots[1] == kEmpty) {
            slots[1] = digit;
        } else {
            // A full box replaces its two slots in turn. With 4 2 and overwrite_ at 0, typing 5
            // gives 5 2, typing 7 then gives 5 7, and the next digit goes to the first slot again.
            slots[static_cast<size_t>(overwrite_[b])] = digit;
            overwrite_[b] = 1 - overwrite_[b];
        }
        Pause(kPressPause);
        PlaySelectSound(sfx);
        return AssembleResult::Stay;
    }
    if (hotSpot >= kFirstBox && hotSpot < kFirstBox + kBoxes) {
        const int box = hotSpot - kFirstBox + 1;
        const bool changed = box != selected_;
        selected_ = box;
        Pause(kPressPause);
        // Clicking the box already picked still pauses but makes no sound.
        if (changed)
            PlaySelectSound(sfx);
    }
    return AssembleResult::Stay;
}

int MathPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    const Rect background{122, 33, 607, 446};
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &background, 0))
        return 0;
    for (int b = 0; b < kBoxes; ++b) {
        if (!DrawDigits(gfx, boxes_[static_cast<size_t>(b)], kDigitX[b], kDigitY[b], kDigitStep))
            return 0;
    }
    // Over anything but a key, highlighted_ - kFirstKey falls outside 0 to 9, and DrawHovered then
    // draws nothing and reports success.
    return DrawSelectMarks(gfx, kMarks[selected_ - 1]) &&
           keys_.DrawHovered(gfx, highlighted_ - kFirstKey, kKeyPictures);
}

}  // namespace tavrel
