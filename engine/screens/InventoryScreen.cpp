/*
 * Runs the inventory window frame by frame: Run finds the hot spot under the cursor, passes a
 * click to the matching Press method and then draws, unless the click changed the state. The
 * choice is carried between frames in selected_: -1 for nothing, 0 to 27 for a cell, 28 to 30 for
 * a food. Open has to succeed before Run, since it loads the pictures and adds the hot spots that
 * Run looks up. What a use has taken is counted here as well, so that PressClose can undo an
 * unfinished one.
 */
#include "engine/screens/InventoryScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "actors/ActionActor.h"
#include "actors/Item.h"
#include "actors/ItemOrder.h"
#include "actors/Player.h"
#include "engine/GameState.h"
#include "engine/Inventory.h"
#include "engine/screens/ScreenKit.h"
#include "engine/screens/Screens.h"
#include "platform/Color.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/InputEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/TextCompare.h"

namespace tavrel {
namespace {

namespace gs = game_state;

// Hot spots in list order.
enum InventorySpot {
    kUse = 0,
    kClose = 1,
    kCombine = 2,
    kView = 3,
    kArrowUp = 4,
    kArrowDown = 5,
    kMilkSpot = 6,
    kCakeSpot = 7,
    kHamburgerSpot = 8,
    // Spot 9 is inventory entry 0 and spot 36 is entry 27.
    kFirstCell = 9,
};
constexpr int kButtonCount = 6;
constexpr int kCellColumns = 7;
constexpr int kCellRows = 4;
constexpr int kCellCount = kCellColumns * kCellRows;
// Selections past the cells name the food.
constexpr int kMilkEntry = 28;

// The entries follow InventorySpot, so a spot number is also an index into this table.
constexpr Rect kSpots[kFirstCell] = {
    {543, 229, 601, 287}, {471, 377, 529, 435}, {543, 304, 601, 362},
    {543, 377, 601, 435}, {437, 378, 459, 403}, {437, 403, 459, 428},
    {59, 195, 104, 240},  {110, 195, 155, 240}, {110, 246, 155, 291},
};

// Cells run row by row, 45 pixels wide and 51 apart: k = 9 is column 2, row 1, which gives {277,
// 208, 322, 253}.
constexpr Rect CellRect(int k) {
    const int column = k % kCellColumns;
    const int row = k / kCellColumns;
    return {175 + 51 * column, 157 + 51 * row, 220 + 51 * column, 202 + 51 * row};
}

struct Food {
    int gain;
    const char* caption;
    Rect picture;
    Rect count;
};
// The index is the one GetFood takes, and equals both spot - kMilkSpot and selected_ - kMilkEntry,
// so the three orders must stay the same.
constexpr Food kFoods[3] = {
    {10, "Milk (10% Energy)", {70, 195, 93, 240}, {59, 195, 69, 209}},
    {30, "Cake (30% Energy)", {110, 199, 155, 237}, {110, 195, 120, 209}},
    {50, "Hamburger (50% Energy)", {110, 250, 155, 283}, {110, 246, 120, 260}},
};

// Small round things are drawn smaller than their cell.
bool DrawnSmall(const Item& item) {
    return EqualNoCase(item.GetName(), "Blue sphere") ||
           EqualNoCase(item.GetName(), "Red sphere") ||
           EqualNoCase(item.GetName(), "Green sphere") ||
           EqualNoCase(item.GetName(), "Golf ball") ||
           EqualNoCase(item.GetBitmapName(), "l15_ball.bmp");
}

}  // namespace

// The mode is kept in a member, so a later Open(false) goes on in the same mode.
int InventoryScreen::Init(int useMode) {
    useMode_ = useMode;
    return Open(true);
}

int InventoryScreen::Open(bool newVisit) {
    GraphicsEngine& gfx = kit_.Gfx();
    kit_.general = kit_.LoadPicture("inventory.jpg");
    if (kit_.general == -1) {
        kit_.GetLog().Write("Can't load 'inventory'.\n");
        return 0;
    }
    struct Picture {
        const char* file;
        int* id;
        ColorRef key;
    };
    const Picture pictures[] = {
        {"hot_view.png", &view_, kWhite},
        {"hot_use.png", &use_, kWhite},
        {"hot_com.png", &combine_, kWhite},
        {"inv_arrow_up.png", &arrowUp_, kTopLeftColor},
        {"inv_arrow_down.png", &arrowDown_, kTopLeftColor},
        {"hand.png", &kit_.hand, kWhite},
        {"inv_nums.png", &digits_, kTopLeftColor},
    };
    for (const Picture& p : pictures) {
        // The reference writes the id straight into its member, in this object or in the kit.
        int& id = *p.id;
        id = kit_.LoadPicture(p.file);
        if (id == -1 || !gfx.UseColorKey(id, p.key))
            return 0;
    }
    // The order of adding fixes the spot numbers: the nine of kSpots first, then the 28 cells.
    // AddHotSpot takes left, right, top, bottom, unlike the order inside a Rect.
    kit_.hotSpots.Clear();
    for (const Rect& r : kSpots) {
        if (!kit_.AddHotSpot(r.left, r.right, r.top, r.bottom))
            return 0;
    }
    for (int k = 0; k < kCellCount; ++k) {
        const Rect r = CellRect(k);
        if (!kit_.AddHotSpot(r.left, r.right, r.top, r.bottom))
            return 0;
    }
    // Selection and combining start afresh even on the return from a close-up, unlike the use
    // counters below.
    selected_ = -1;
    combineItem_ = nullptr;
    if (newVisit) {
        usedCount_ = 0;
        usedNames_.Clear();
        usedEntries_.clear();
    }
    kit_.SetState(gs::kInventory);
    return 1;
}

void InventoryScreen::Release() {
    // Without a background picture held, the call ends here and leaves the hot spots alone.
    if (kit_.general == -1)
        return;
    for (int* id : {&kit_.general, &view_, &use_, &arrowUp_, &arrowDown_, &digits_}) {
        kit_.FreePicture(*id);
    }
    kit_.hotSpots.Clear();
}

void InventoryScreen::Run() {
    InputEngine& input = kit_.Input();
    int x = 0, y = 0;
    const int spot = kit_.FindHotSpotUnderCursor(x, y);
    const int entries = kit_.host.GetInventory().GetInventoryCount();
    bool active = false;
    // Buttons always count as active, a food only while some is carried, a cell only when an entry
    // fills it: with 3 entries, spot 11 is active and spot 12 is not.
    if (spot >= 0 && spot < kButtonCount) {
        active = true;
    } else if (spot >= kMilkSpot && spot <= kHamburgerSpot) {
        active = kit_.host.GetInventory().GetFood(spot - kMilkSpot) > 0;
    } else if (spot >= kFirstCell) {
        active = spot - kFirstCell < entries;
    }
    kit_.overHotSpot = active ? 1 : 0;
    // The flag is cleared only in a frame with no active spot under the cursor, so moving straight
    // from one active spot to the next stays silent.
    if (active && !kit_.hoverSoundPlayed && kit_.IsSoundOn()) {
        kit_.Sound().Play(kit_.sounds.hover, 0);
        kit_.hoverSoundPlayed = 1;
    }
    const int button = spot >= 0 && spot < kButtonCount ? spot : -1;

    // Clicks on inactive spots get through too, so PressFood and PressCell test for the empty case
    // themselves.
    if (input.IsLeftButtonDown() && spot >= 0) {
        if (button != -1)
            kit_.PlaySoundOnce(kit_.sounds.click);
        switch (spot) {
            case kUse:
                PressUse();
                break;
            case kClose:
                PressClose();
                break;
            case kCombine: {
                Item* item = selected_ >= 0 && selected_ < kCellCount
                                 ? kit_.host.GetInventory().GetItemFromInventory(selected_)
                                 : nullptr;
                // With no cell selected, combineItem_ stays as it was; a selected item that cannot
                // be combined clears it. The second item comes from a later click on a cell, in
                // PressCell.
                if (selected_ >= 0 && selected_ < kCellCount)
                    combineItem_ = item && item->IsCombinable() ? item : nullptr;
                break;
            }
            case kView: {
                Item* item = selected_ >= 0 && selected_ < kCellCount
                                 ? kit_.host.GetInventory().GetItemFromInventory(selected_)
                                 : nullptr;
                // The new state also makes Run return below before it draws.
                if (item && item->HasExtraBitmap()) {
                    kit_.screens.closeUp.SetPicture(item->GetExtraBitmap());
                    kit_.screens.closeUp.SetReturnState(gs::kInventory);
                    if (!kit_.screens.closeUp.Init())
                        kit_.host.RequestExit("InitExtraBitmap failed");
                    kit_.SetState(gs::kCloseUp);
                    kit_.host.GetServices().Sleep(150);
                }
                break;
            }
            case kArrowUp:
            case kArrowDown:
                break;
            case kMilkSpot:
            case kCakeSpot:
            case kHamburgerSpot:
                PressFood(spot - kMilkSpot);
                break;
            default:
                PressCell(spot - kFirstCell);
                break;
        }
    }
    // Closing or completing a use frees the pictures, so nothing may be drawn once the state has
    // changed.
    if (kit_.State() != gs::kInventory)
        return;
    if (!active)
        kit_.hoverSoundPlayed = 0;
    Draw(button);
}

// Chooses by what is selected and how the window was opened. Food is eaten in either mode; next,
// in use mode with an object at hand, the item goes to UseSelectedItem; otherwise only "Fruits"
// has an effect.
void InventoryScreen::PressUse() {
    const int selected = selected_;
    if (selected >= kMilkEntry) {
        const int food = selected - kMilkEntry;
        const int counter = kit_.host.GetInventory().GetFood(food);
        // The fraction is cut off: with energy 72.6, milk gives 72 + 10 = 82, and a hamburger
        // stops at 100 instead of 122. From 100 up no food is used.
        const int energy = static_cast<int>(kit_.host.GetPlayer()->GetEnergy());
        if (energy < 100 && counter > 0) {
            kit_.host.GetInventory().SetFood(food, counter - 1);
            kit_.host.GetPlayer()->SetEnergy(
                static_cast<float>(std::min(energy + kFoods[food].gain, 100)));
        }
        // The selection is dropped even when nothing was eaten.
        selected_ = -1;
        kit_.host.GetServices().Sleep(150);
    } else if (useMode_ && kit_.host.GetCurrentActor()) {
        if (selected != -1)
            UseSelectedItem();
    } else if (selected != -1) {
        Item* item = kit_.host.GetInventory().GetItemFromInventory(selected);
        if (item && EqualNoCase(item->GetName(), "Fruits")) {
            kit_.host.GetPlayer()->SetEnergy(100.0f);
            if (!kit_.host.GetInventory().RemoveItemFromInventory(selected))
                kit_.host.RequestExit("RemoveItemFromInventory failed");
            selected_ = -1;
            kit_.host.GetServices().Sleep(150);
        }
    }
}

// In use mode the number of items used is held against the target's list: with four needed and two
// given, the use is undone. A list of one needs no undoing, because its only item completes the
// use at once.
void InventoryScreen::PressClose() {
    if (ActionActor* usable = useMode_ ? As<ActionActor>(kit_.host.GetCurrentActor()) : nullptr) {
        ActionActor& target = *usable;
        const int needed = target.GetItemConList().GetCount();
        if (needed > 1 && usedCount_ < needed) {
            // An unfinished use gives back exactly the items it took.
            for (const auto& [part, index] : usedEntries_) {
                // Permanent items were never taken out or recorded, so they are not added a second
                // time.
                if (!kit_.host.GetInventory().AddItemToInventory(part, index))
                    kit_.host.RequestExit("AddItemToInventory failed");
            }
            if (target.HasItemOrder()) {
                // UseSelectedItem accepts an ordered item only at its own step. Without the reset
                // the returned items would be refused on the next visit.
                if (ItemOrder* order = target.GetItemOrder())
                    order->SetItemStep(0);
            }
        }
    }
    Release();
    kit_.SetState(gs::kPlaying);
}

void InventoryScreen::PressFood(int food) {
    const int entry = kMilkEntry + food;
    // A different choice rearms the select sound; pressing the same one again does not.
    if (selected_ != entry)
        selectSoundPlayed_ = 0;
    if (kit_.host.GetInventory().GetFood(food) < 1) {
        selected_ = -1;
    } else {
        selected_ = entry;
        PlaySelectSoundOnce();
    }
    selectionRect_ = kSpots[kMilkSpot + food];
}

void InventoryScreen::PressCell(int k) {
    if (k != selected_)
        selectSoundPlayed_ = 0;
    selected_ = k;
    if (k >= kit_.host.GetInventory().GetInventoryCount()) {
        selected_ = -1;
    } else {
        Item* item = kit_.host.GetInventory().GetItemFromInventory(k);
        // The match needs two different items, so clicking the waiting item again combines
        // nothing.
        if (item && combineItem_ && combineItem_ != item && item->IsCombinable() &&
            EqualNoCase(combineItem_->GetCombineName(), item->GetCombineName())) {
            // After this the clicked item may be out of the inventory, and selected_ is -1.
            CombineItems(*item);
        }
        // A click on a filled cell ends the wait, match or not; one on an empty cell leaves the
        // item waiting.
        combineItem_ = nullptr;
        PlaySelectSoundOnce();
    }
    // An empty cell or a try at combining leaves -1, and then there is no cell to frame.
    if (selected_ != -1)
        selectionRect_ = CellRect(k);
    kit_.host.GetServices().Sleep(100);
}

// If the sound is still playing, the flag stays 0, so a later click on the same entry can still
// play it.
void InventoryScreen::PlaySelectSoundOnce() {
    if (kit_.IsSoundOn() && !selectSoundPlayed_ &&
        !kit_.Sound().IsPlaying(kit_.host.GetSharedAssets().selectSound)) {
        kit_.Sound().Play(kit_.host.GetSharedAssets().selectSound, 0);
        selectSoundPlayed_ = 1;
    }
}

// The selection's caption and the four corners around its cell.
int InventoryScreen::DrawSelection() {
    GraphicsEngine& gfx = kit_.Gfx();
    const int selected = selected_;
    std::string caption;
    // Entry 29, for example, takes the caption of kFoods[1], the cake. This test must come first,
    // as food entries are no inventory index.
    if (selected >= kMilkEntry) {
        caption = kFoods[selected - kMilkEntry].caption;
    } else if (Item* item = kit_.host.GetInventory().GetItemFromInventory(selected)) {
        caption = item->GetCaption();
    }
    // The old colour is put back before the result is tested, so a failed DrawText does not leave
    // the caption's colour set.
    const ColorRef colour = gfx.GetTextColor();
    gfx.SetTextColor(Rgb(0, 255, 255));
    const int drawn = gfx.DrawText(caption, 110, 395, -1);
    gfx.SetTextColor(colour);
    if (!drawn) {
        kit_.host.RequestExit("DrawText failed");
        return 0;
    }
    const Rect& r = selectionRect_;
    // Each pair is a 5 by 5 piece of the select picture and its place. Around cell 0, {175, 157,
    // 220, 202}, the bottom right piece lands on {215, 197, 220, 202}; the top left one reaches 2
    // pixels outside the cell.
    const Rect corners[4][2] = {
        {{5, 0, 10, 5}, {r.right - 5, r.top, r.right, r.top + 5}},
        {{0, 0, 5, 5}, {r.left - 2, r.top - 2, r.left + 3, r.top + 3}},
        {{5, 5, 10, 10}, {r.right - 5, r.bottom - 5, r.right, r.bottom}},
        {{0, 5, 5, 10}, {r.left, r.bottom - 5, r.left + 5, r.bottom}},
    };
    for (int i = 0; i < 4; ++i) {
        if (!gfx.BlitToBack(kit_.select, &corners[i][0], &corners[i][1], 1)) {
            kit_.host.RequestExit(i == 3 ? "BliToBack failed" : ScreenKit::kBlitFailed);
            return 0;
        }
    }
    return 1;
}

// Paints from back to front: background, items, foods, selection, button highlight, energy and
// last the cursor, which must lie on top. A failed step asks for the exit and ends the frame.
void InventoryScreen::Draw(int button) {
    GraphicsEngine& gfx = kit_.Gfx();
    gfx.ClearBackBuffer(0);
    const int w = gfx.GetSurfaceWidth(kit_.general);
    const int h = gfx.GetSurfaceHeight(kit_.general);
    const Rect back{16, 22, 16 + w, 22 + h};
    if (!kit_.BlitOrExit(kit_.general, nullptr, &back, 0))
        return;
    // Entries past the cells are carried but not shown.
    const int shown = std::min(kit_.host.GetInventory().GetInventoryCount(), kCellCount);
    for (int k = 0; k < shown; ++k) {
        Item* item = kit_.host.GetInventory().GetItemFromInventory(k);
        if (!item)
            continue;
        Rect r = CellRect(k);
        // The 45-pixel square shrinks to 30: cell 0 becomes {182, 164, 212, 194}.
        if (DrawnSmall(*item))
            r = {r.left + 7, r.top + 7, r.right - 8, r.bottom - 8};
        // The place has to be set first, since Update is given no coordinates.
        item->SetRect(r.left, r.top, r.right, r.bottom);
        if (!item->Update(gfx, kit_.Sound(), kit_.Timer())) {
            kit_.host.RequestExit("Item Update failed");
            return;
        }
    }
    const int foodPictures[3] = {kit_.milk, kit_.cake, kit_.hamburger};
    // The strip holds one 10-pixel digit per count; a larger count (a save can
    // hold any) shows none, as the clipped blit would, without overflowing.
    const int digitsShown = gfx.GetSurfaceWidth(digits_) / 10;
    for (int food = 0; food < 3; ++food) {
        const int n = kit_.host.GetInventory().GetFood(food);
        if (n <= 0)
            continue;
        const int shown = n <= digitsShown ? n : 0;
        // Digit 1 starts the strip, so a count of 3 is cut from x 20 to 30. For 0 the rectangle
        // would begin at -10, but the test on shown below skips that blit.
        const Rect digit{10 * (shown - 1), 0, 10 * shown, 14};
        if (!gfx.BlitToBack(foodPictures[food], nullptr, &kFoods[food].picture, 1) ||
            (shown > 0 && !gfx.BlitToBack(digits_, &digit, &kFoods[food].count, 1))) {
            kit_.host.RequestExit(ScreenKit::kBlitFailed);
            return;
        }
    }
    if (selected_ != -1 && !DrawSelection())
        return;
    struct Highlight {
        int picture;
        Rect where;
    };
    // Indexed by the button's spot number, so the rows must keep the order of InventorySpot.
    const Highlight highlights[kButtonCount] = {
        {use_, {554, 251, 592, 267}},     {kit_.goBack, {474, 399, 523, 416}},
        {combine_, {551, 324, 599, 341}}, {view_, {549, 400, 594, 416}},
        {arrowUp_, kSpots[kArrowUp]},     {arrowDown_, kSpots[kArrowDown]},
    };
    if (button != -1 &&
        !kit_.BlitOrExit(highlights[button].picture, nullptr, &highlights[button].where, 1))
        return;
    // One pip stands for each full 10 of energy, with at least one shown: 57 gives 5 pips, 4 gives
    // 1.
    const int pips = std::max(static_cast<int>(kit_.host.GetPlayer()->GetEnergy()) / 10, 1);
    for (int i = 0; i < pips; ++i) {
        const Rect source{250, 0, 260, 14};
        const Rect dest{97 + 7 * i, 319, 104 + 7 * i, 336};
        if (!kit_.BlitOrExit(kit_.host.GetSharedAssets().titleElements, &source, &dest, 1))
            return;
    }
    kit_.DrawCursor();
}

}  // namespace tavrel
