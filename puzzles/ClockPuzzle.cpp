/*
 * Runs a clock whose single hand the player turns to one of four directions, with one class
 * serving three clocks through an index into constant tables. The index must be set before SetUp,
 * which takes the clock's picture, photograph, position and first hand from its row. Using the
 * photograph switches the menu from using an item to opening the window, where clicks change the
 * hand and OK compares it with the clock's answer.
 */
#include "puzzles/ClockPuzzle.h"

#include "actors/ActionMenu.h"
#include "actors/MenuAction.h"
#include "platform/GraphicsEngine.h"
#include "platform/RecordIO.h"
#include "puzzles/HotSpotTable.h"
#include "puzzles/OkAnswer.h"

namespace tavrel {
namespace {

constexpr uint32_t kPause = 150;

struct ClockFace {
    const char* background;
    const char* photograph;
    int left;
    int right;
    int hand;  // where a new clock's hand points
    int menuId;
};
// No clock starts on its own answer: the hands begin at Left, Up and Left, while OK wants Down,
// Right and Up.
constexpr ClockFace kClocks[3] = {
    {"l20_clockAback.jpg", "Photograph A", 289, 306, ClockPuzzle::Left, 9},
    {"l20_clockBback.jpg", "Photograph B", 374, 391, ClockPuzzle::Up, 10},
    {"l20_clockCback.jpg", "Photograph C", 459, 476, ClockPuzzle::Left, 11},
};

// In direction order: up, right, down, left.
constexpr const char* kHandFiles[4] = {"l20_watchhand_up.png", "l20_watchhand_right.png",
                                       "l20_watchhand_down.png", "l20_watchhand_left.png"};
// The first table is where the player clicks, the second where the hand is drawn. Both are in
// direction order, like the files, and upright hands are 100 by 171 pixels, level ones 171 by 100.
constexpr Rect kHandSpots[4] = {
    {350, 53, 395, 98}, {530, 220, 585, 265}, {350, 382, 395, 427}, {171, 220, 216, 265}};
constexpr Rect kHandRects[4] = {
    {322, 90, 422, 261}, {351, 192, 522, 292}, {322, 217, 422, 388}, {222, 192, 393, 292}};

bool IsClock(int index) {
    return index >= 0 && index < 3;
}
bool IsDirection(int d) {
    return d >= ClockPuzzle::Up && d <= ClockPuzzle::Left;
}

}  // namespace

ClockPuzzle::ClockPuzzle() {
    SetIdentity(kId);
    hands_.fill(-1);
}

void ClockPuzzle::Release(GraphicsEngine* gfx, SoundEngine* sfx) {
    AssembleWindow::Release(gfx, sfx);
    if (!gfx)
        return;
    gfx->FreeSurface(puzzleBackground_);
    for (SurfID& hand : hands_)
        gfx->FreeSurface(hand);
}

void ClockPuzzle::Touch(Actor*, FrameTimer*) {}

// The record keeps which clock it is and where its hand points.
int ClockPuzzle::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    if (!AssembleWindow::Serialize(file, write, gfx, sfx))
        return 0;
    int32_t index = clockIndex_, hand = hand_;
    if (!IoInt32(file, write, index) || !IoInt32(file, write, hand))
        return 0;
    if (write)
        return 1;
    // The hand picks one of four pictures: anything else is a broken record.
    if (!IsClock(index) || !IsDirection(hand))
        return 0;
    // Stored only after both values passed, since they index the tables here and in the drawing.
    // SetUp comes last because it needs the index to choose the background.
    clockIndex_ = index;
    hand_ = hand;
    return SetUp(gfx, sfx, 1);
}

int ClockPuzzle::SetUp(GraphicsEngine* gfx, SoundEngine* sfx, int reload) {
    if (gfx && !LoadWindowImages(*gfx, sfx))
        return 0;
    // Tested before the table is read, as SetClockIndex stores its value unchecked.
    if (!IsClock(clockIndex_))
        return 0;
    const ClockFace& face = kClocks[clockIndex_];
    // On a reload the hand must stay as the record gave it; taking face.hand again would undo the
    // player's last setting.
    if (!reload) {
        if (!AddTarget(3, 52))
            return 0;
        if (!AddItemCon(face.photograph))
            return 0;
        SetRect(face.left, 72, face.right, 106);
        hand_ = face.hand;
        SetMenuID(static_cast<int16_t>(face.menuId));
    }
    if (!gfx)
        return 1;
    puzzleBackground_ = gfx->LoadSurface(nullptr, face.background);
    if (puzzleBackground_ == -1)
        return 0;
    for (size_t d = 0; d < hands_.size(); ++d) {
        hands_[d] = gfx->LoadSurface(nullptr, kHandFiles[d]);
        if (hands_[d] == -1 || !gfx->UseColorKey(hands_[d], kTopLeftColor))
            return 0;
    }
    return 1;
}

int ClockPuzzle::GetMenuAction() {
    switch (Selection()) {
        case 0:
            return MenuAction::UseItem;  // the photograph
        case 1:
            return MenuAction::OpenPuzzle;
        default:
            return MenuAction::None;
    }
}

int ClockPuzzle::OnItemUsed() {
    // Entry 0 uses the photograph and entry 1 opens the puzzle, as in GetMenuAction, so the clock
    // goes from one to the other here.
    SetMenuEntry(0, MenuItemState::Disabled);
    SetMenuEntry(1, MenuItemState::Enabled);
    return MenuAction::ActivateTargets;
}

int ClockPuzzle::SetUpMouseHotSpotList(NodeList<Rect>& list) {
    return AssembleWindow::SetUpMouseHotSpotList(list) && AddHotSpots(*this, list, kHandSpots);
}

int ClockPuzzle::ClickHotSpot(int hotSpot, SoundEngine& sfx, int forceSolve) {
    if (hotSpot == 0)
        return AssembleResult::Close;
    if (hotSpot == 1)
        return AnswerOk(*this, hand_ == kAnswer[static_cast<size_t>(clockIndex_)], forceSolve);
    // The direction spots follow close and OK in the list, in the order of kHandSpots: hot spot 3
    // is 1, Right. Any number outside 2 to 5 changes nothing.
    const int direction = hotSpot - 2;
    if (!IsDirection(direction))
        return AssembleResult::Stay;
    // Pressing the direction it already shows still counts.
    hand_ = direction;
    Pause(kPause);
    PlaySelectSound(sfx);
    return AssembleResult::Stay;
}

int ClockPuzzle::DrawAssembleWindow(GraphicsEngine& gfx) {
    if (!AssembleWindow::DrawAssembleWindow(gfx))
        return 0;
    const Rect back{122, 35, 605, 446};
    if (!gfx.BlitToBack(puzzleBackground_, nullptr, &back, 0))
        return 0;
    // The hand is drawn after the background, which would otherwise cover it.
    return gfx.BlitToBack(hands_[static_cast<size_t>(hand_)], nullptr,
                          &kHandRects[static_cast<size_t>(hand_)], 1);
}

}  // namespace tavrel
