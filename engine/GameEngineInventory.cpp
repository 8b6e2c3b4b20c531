// The inventory: the items the hero carries, kept as (part, index) references
// to Items that stay in their parts, and the full-screen window in which they
// are viewed, eaten, used on an object and combined with the mouse.
#include <algorithm>
#include <memory>
#include <string>

#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/ItemOrder.h"
#include "actors/MenuAction.h"
#include "engine/GameEngine.h"
#include "engine/levels/LevelRules.h"
#include "objects/holders/MultiItemHolder.h"
#include "objects/holders/RiflePlace.h"
#include "objects/machines/Car.h"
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
    kFirstCell = 9,
};
constexpr int kButtonCount = 6;
constexpr int kCellColumns = 7;
constexpr int kCellRows = 4;
constexpr int kCellCount = kCellColumns * kCellRows;
// Selections past the cells name the food.
constexpr int kMilkEntry = 28;

constexpr Rect kSpots[kFirstCell] = {
    {543, 229, 601, 287}, {471, 377, 529, 435}, {543, 304, 601, 362},
    {543, 377, 601, 435}, {437, 378, 459, 403}, {437, 403, 459, 428},
    {59, 195, 104, 240},  {110, 195, 155, 240}, {110, 246, 155, 291},
};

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
constexpr Food kFoods[3] = {
    {10, "Milk (10% Energy)", {70, 195, 93, 240}, {59, 195, 69, 209}},
    {30, "Cake (30% Energy)", {110, 199, 155, 237}, {110, 195, 120, 209}},
    {50, "Hamburger (50% Energy)", {110, 250, 155, 283}, {110, 246, 120, 260}},
};

// The items the oil barrel takes, in the order it takes them.
constexpr const char* kOrderedItems[] = {"Cable", "Flask of nitroglycerin", "Oily Rag", "Matches"};

// Small round things are drawn smaller than their cell.
bool DrawnSmall(const Item& item) {
    return EqualNoCase(item.GetName(), "Blue sphere") ||
           EqualNoCase(item.GetName(), "Red sphere") ||
           EqualNoCase(item.GetName(), "Green sphere") ||
           EqualNoCase(item.GetName(), "Golf ball") ||
           EqualNoCase(item.GetBitmapName(), "l15_ball.bmp");
}

}  // namespace

int32_t* GameEngine::FoodCounter(int food) {
    int32_t* counters[3] = {&m_nMilk, &m_nCake, &m_nHamburger};
    return food >= 0 && food < 3 ? counters[food] : nullptr;
}

int GameEngine::InitInventory() {
    return OpenInventoryScreen(true);
}

int GameEngine::OpenInventoryScreen(bool newVisit) {
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    GeneralSurfID = LoadPicture("inventory.jpg");
    if (GeneralSurfID == -1) {
        m_pLog->Write("Can't load 'inventory'.\n");
        return 0;
    }
    struct Picture {
        const char* file;
        int GameEngine::*field;
        ColorRef key;
    };
    static constexpr Picture kPictures[] = {
        {"hot_view.png", &GameEngine::m_nHotViewSurfID, kWhite},
        {"hot_use.png", &GameEngine::m_nHotUseSurfID, kWhite},
        {"hot_com.png", &GameEngine::m_nHotComSurfID, kWhite},
        {"inv_arrow_up.png", &GameEngine::m_nInvArrowUpSurfID, kTopLeftColor},
        {"inv_arrow_down.png", &GameEngine::m_nInvArrowDownSurfID, kTopLeftColor},
        {"hand.png", &GameEngine::m_nHandSurfID, kWhite},
        {"inv_nums.png", &GameEngine::m_nInvNumsSurfID, kTopLeftColor},
    };
    for (const Picture& p : kPictures) {
        int& id = this->*p.field;
        id = LoadPicture(p.file);
        if (id == -1 || !gfx.UseColorKey(id, p.key))
            return 0;
    }
    MouseHotSpotList.Clear();
    for (const Rect& r : kSpots) {
        if (!AddMouseHotSpot(r.left, r.right, r.top, r.bottom))
            return 0;
    }
    for (int k = 0; k < kCellCount; ++k) {
        const Rect r = CellRect(k);
        if (!AddMouseHotSpot(r.left, r.right, r.top, r.bottom))
            return 0;
    }
    m_nSelectedInventoryEntry = -1;
    m_pCombineItem = nullptr;
    if (newVisit) {
        m_nUsedItemCount = 0;
        m_UsedItemNames.Clear();
        m_UsedItemEntries.clear();
    }
    m_nGameState = gs::kInventory;
    return 1;
}

void GameEngine::ReleaseInventory() {
    if (GeneralSurfID == -1)
        return;
    for (int* id : {&GeneralSurfID, &m_nHotViewSurfID, &m_nHotUseSurfID, &m_nInvArrowUpSurfID,
                    &m_nInvArrowDownSurfID, &m_nInvNumsSurfID}) {
        FreePicture(*id);
    }
    MouseHotSpotList.Clear();
}

// The two lists move together: a pair is added whole or not at all.
int GameEngine::AddItemToInventory(int part, int index) {
    const ListNode<int32_t>* p = m_InventoryPartList.GetHead();
    const ListNode<int32_t>* a = m_InventoryActorList.GetHead();
    for (; p && a; p = p->GetNext(), a = a->GetNext()) {
        if (*p->GetData() == part && *a->GetData() == index)
            return 1;
    }
    if (!m_InventoryPartList.AddNode(std::make_unique<int32_t>(part)))
        return 0;
    if (!m_InventoryActorList.AddNode(std::make_unique<int32_t>(index))) {
        m_InventoryPartList.DeleteNode(m_InventoryPartList.GetCount() - 1);
        return 0;
    }
    return 1;
}

int GameEngine::RemoveItemFromInventory(int entry) {
    if (entry < 0 || entry >= m_InventoryPartList.GetCount() ||
        entry >= m_InventoryActorList.GetCount()) {
        return 0;
    }
    return m_InventoryPartList.DeleteNode(entry) && m_InventoryActorList.DeleteNode(entry);
}

Item* GameEngine::GetItemFromInventory(int entry) {
    const int32_t* part = m_InventoryPartList.At(entry);
    const int32_t* index = m_InventoryActorList.At(entry);
    if (!part || !index)
        return nullptr;
    Actor* actor = GetActor(*part, *index);
    // Saves are checked to name Items; anything else is not an inventory item.
    return As<Item>(actor);
}

int GameEngine::FindInventoryEntry(const Item* item) {
    const int n = m_InventoryPartList.GetCount();
    for (int k = 0; k < n; ++k) {
        if (GetItemFromInventory(k) == item)
            return k;
    }
    return -1;
}

// A carried item is hidden in the level wherever it came from: left visible,
// it would stay drawn where it lay, and after the window has drawn it, in its
// cell's place.
void GameEngine::GiveItemsNamed(std::string_view name) {
    for (int p = 0; p < static_cast<int>(m_ActorLists.size()); ++p) {
        int index = 0;
        for (Actor& actor : m_ActorLists[p]) {
            if (Item* found = As<Item>(actor); found && EqualNoCase(found->GetName(), name)) {
                Item& item = *found;
                item.SetTaken();
                item.SetHidden(1);
                if (!AddItemToInventory(p, index))
                    RequestExit("AddItemToInventory failed");
                ShowBanner(item.GetName(), 1);
            }
            ++index;
        }
    }
}

int GameEngine::FindFirstItemNamed(std::string_view name, int& part, int& index) {
    for (int p = 0; p < static_cast<int>(m_ActorLists.size()); ++p) {
        int i = 0;
        for (Actor& actor : m_ActorLists[p]) {
            if (const Item* found = As<Item>(actor); found && EqualNoCase(found->GetName(), name)) {
                part = p;
                index = i;
                return 1;
            }
            ++i;
        }
    }
    return 0;
}

void GameEngine::InInventory() {
    InputEngine& input = *m_pInputEngine;
    int x = 0, y = 0;
    const int spot = FindHotSpotUnderCursor(x, y);
    const int entries = m_InventoryPartList.GetCount();
    bool active = false;
    if (spot >= 0 && spot < kButtonCount) {
        active = true;
    } else if (spot >= kMilkSpot && spot <= kHamburgerSpot) {
        active = *FoodCounter(spot - kMilkSpot) > 0;
    } else if (spot >= kFirstCell) {
        active = spot - kFirstCell < entries;
    }
    m_bOverHotSpot = active ? 1 : 0;
    if (active && !m_bHoverSoundPlayed && m_bSoundOn) {
        m_pSoundEngine->Play(m_nBangSoundID, 0);
        m_bHoverSoundPlayed = 1;
    }
    const int button = spot >= 0 && spot < kButtonCount ? spot : -1;

    if (input.IsLeftButtonDown() && spot >= 0) {
        if (button != -1)
            PlaySoundOnce(m_nClickSoundID);
        switch (spot) {
            case kUse:
                PressUse();
                break;
            case kClose:
                PressClose();
                break;
            case kCombine: {
                Item* item =
                    m_nSelectedInventoryEntry >= 0 && m_nSelectedInventoryEntry < kCellCount
                        ? GetItemFromInventory(m_nSelectedInventoryEntry)
                        : nullptr;
                if (m_nSelectedInventoryEntry >= 0 && m_nSelectedInventoryEntry < kCellCount)
                    m_pCombineItem = item && item->IsCombinable() ? item : nullptr;
                break;
            }
            case kView: {
                Item* item =
                    m_nSelectedInventoryEntry >= 0 && m_nSelectedInventoryEntry < kCellCount
                        ? GetItemFromInventory(m_nSelectedInventoryEntry)
                        : nullptr;
                if (item && item->HasExtraBitmap()) {
                    m_nViewExtraBitmapSurfID = item->GetExtraBitmap();
                    m_nExtraBitmapReturnState = gs::kInventory;
                    if (!InitExtraBitmap())
                        RequestExit("InitExtraBitmap failed");
                    m_nGameState = gs::kCloseUp;
                    Sleep(150);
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
    if (m_nGameState != gs::kInventory)
        return;
    if (!active)
        m_bHoverSoundPlayed = 0;
    DrawInventory(button);
}

void GameEngine::PressUse() {
    const int selected = m_nSelectedInventoryEntry;
    if (selected >= kMilkEntry) {
        const int food = selected - kMilkEntry;
        int& counter = *FoodCounter(food);
        const int energy = static_cast<int>(m_pPlayer->GetEnergy());
        if (energy < 100 && counter > 0) {
            --counter;
            m_pPlayer->SetEnergy(static_cast<float>(std::min(energy + kFoods[food].gain, 100)));
        }
        m_nSelectedInventoryEntry = -1;
        Sleep(150);
    } else if (play_.useMode && play_.currentActor) {
        if (selected != -1)
            UseSelectedItem();
    } else if (selected != -1) {
        Item* item = GetItemFromInventory(selected);
        if (item && EqualNoCase(item->GetName(), "Fruits")) {
            m_pPlayer->SetEnergy(100.0f);
            if (!RemoveItemFromInventory(selected))
                RequestExit("RemoveItemFromInventory failed");
            m_nSelectedInventoryEntry = -1;
            Sleep(150);
        }
    }
}

void GameEngine::PressClose() {
    if (ActionActor* usable = play_.useMode ? As<ActionActor>(play_.currentActor) : nullptr) {
        ActionActor& target = *usable;
        const int needed = target.GetItemConList().GetCount();
        if (needed > 1 && m_nUsedItemCount < needed) {
            // An unfinished use gives back exactly the items it took.
            for (const auto& [part, index] : m_UsedItemEntries) {
                if (!AddItemToInventory(part, index))
                    RequestExit("AddItemToInventory failed");
            }
            if (target.HasItemOrder()) {
                if (ItemOrder* order = target.GetItemOrder())
                    order->SetItemStep(0);
            }
        }
    }
    ReleaseInventory();
    m_nGameState = gs::kPlaying;
}

void GameEngine::PressFood(int food) {
    const int entry = kMilkEntry + food;
    if (m_nSelectedInventoryEntry != entry)
        m_bSelectSoundPlayed = 0;
    if (*FoodCounter(food) < 1) {
        m_nSelectedInventoryEntry = -1;
    } else {
        m_nSelectedInventoryEntry = entry;
        PlaySelectSoundOnce();
    }
    m_SelectionRect = kSpots[kMilkSpot + food];
}

void GameEngine::PressCell(int k) {
    if (k != m_nSelectedInventoryEntry)
        m_bSelectSoundPlayed = 0;
    m_nSelectedInventoryEntry = k;
    if (k >= m_InventoryPartList.GetCount()) {
        m_nSelectedInventoryEntry = -1;
    } else {
        Item* item = GetItemFromInventory(k);
        if (item && m_pCombineItem && m_pCombineItem != item && item->IsCombinable() &&
            EqualNoCase(m_pCombineItem->GetCombineName(), item->GetCombineName())) {
            CombineItems(*item);
        }
        m_pCombineItem = nullptr;
        PlaySelectSoundOnce();
    }
    if (m_nSelectedInventoryEntry != -1)
        m_SelectionRect = CellRect(k);
    Sleep(100);
}

void GameEngine::PlaySelectSoundOnce() {
    if (m_bSoundOn && !m_bSelectSoundPlayed && !m_pSoundEngine->IsPlaying(m_nSelectSoundID)) {
        m_pSoundEngine->Play(m_nSelectSoundID, 0);
        m_bSelectSoundPlayed = 1;
    }
}

// Two items whose combine names agree make the item named so, which the level
// data keep for the purpose. Without that item nothing is combined, so
// neither of the two is lost.
void GameEngine::CombineItems(Item& clicked) {
    m_nSelectedInventoryEntry = -1;
    Item& other = *m_pCombineItem;
    int part = 0, index = 0;
    if (!FindFirstItemNamed(clicked.GetCombineName(), part, index)) {
        m_pLog->Write("->Combined item not found.\n");
        return;
    }
    if (!AddItemToInventory(part, index)) {
        RequestExit("AddItemToInventory failed");
        return;
    }
    for (Item* used : {&clicked, &other}) {
        if (used->IsPermanent())
            continue;
        const int entry = FindInventoryEntry(used);
        if (entry == -1 || !RemoveItemFromInventory(entry)) {
            RequestExit("RemoveItemFromInventory failed");
            return;
        }
    }
}

void GameEngine::UseSelectedItem() {
    Item* item = GetItemFromInventory(m_nSelectedInventoryEntry);
    ActionActor* usable = As<ActionActor>(play_.currentActor);
    if (!item || !usable) {
        RequestExit("InvItem||ItemConList NULL");
        return;
    }
    ActionActor& target = *usable;
    NodeList<std::string>& names = target.GetItemConList();
    const int needed = names.GetCount();
    ItemOrder* order = target.HasItemOrder() ? target.GetItemOrder() : nullptr;
    for (const std::string& name : names) {
        if (!EqualNoCase(name, item->GetName()))
            continue;
        if (target.HasItemOrder()) {
            const int step = order ? order->GetItemStep() : 0;
            if (step < 0 || step >= static_cast<int>(std::size(kOrderedItems)) ||
                !EqualNoCase(item->GetName(), kOrderedItems[step])) {
                continue;
            }
            if (order)
                order->SetItemStep(step + 1);
        }
        if (!item->IsPermanent()) {
            const int32_t part = *m_InventoryPartList.At(m_nSelectedInventoryEntry);
            const int32_t index = *m_InventoryActorList.At(m_nSelectedInventoryEntry);
            if (!RemoveItemFromInventory(m_nSelectedInventoryEntry)) {
                RequestExit("RemoveItemFromInventory failed");
                return;
            }
            m_UsedItemEntries.emplace_back(part, index);
        }
        m_nSelectedInventoryEntry = -1;
        ++m_nUsedItemCount;
        m_UsedItemNames.AddNode(std::make_unique<std::string>(name));
        const int type = target.GetType();
        if (needed == 1 || m_nUsedItemCount == needed || type == ActorType::RiflePlace ||
            type == ActorType::Car || level_rules::HasVasePlaces(m_nLevel, m_nLevelPart)) {
            CompleteItemUse(target, *item);
        }
        // One item fills one place in the list; the player uses the next one.
        return;
    }
}

void GameEngine::CompleteItemUse(ActionActor& target, Item& item) {
    const bool level18Holder = level_rules::HasVasePlaces(m_nLevel, m_nLevelPart);
    if (level18Holder) {
        if (ItemHolder* holder = As<ItemHolder>(target))
            holder->SetItemName(item.GetName());
    }
    // The rack and the car learn which item they got.
    if (RiflePlace* rack = As<RiflePlace>(target)) {
        rack->SetWeapon(EqualNoCase(item.GetName(), "Shutgun") ? RiflePlace::kShotgun
                        : EqualNoCase(item.GetName(), "Rifle") ? RiflePlace::kRifle
                                                               : RiflePlace::kNone);
    }
    if (Car* car = As<Car>(target))
        car->SetOtherItem(EqualNoCase(item.GetName(), "Automobile tire") ? 0 : 1);
    ReleaseInventory();
    m_nGameState = gs::kPlaying;
    const int code = target.OnItemUsed();
    if (code == MenuAction::ShowPicture) {
        m_nViewExtraBitmapSurfID = target.GetExtraBitmap();
        if (m_nViewExtraBitmapSurfID != -1) {
            m_nExtraBitmapReturnState = gs::kPlaying;
            m_nGameState = gs::kCloseUp;
            Sleep(200);
        }
    }
    // The level-18 vase places and the level-7 magnet give theirs through their menus.
    if (!level18Holder && !level_rules::HasMagnetHolder(m_nLevel, m_nLevelPart)) {
        const int type = target.GetType();
        if (type == ActorType::ItemHolder || type == ActorType::Shop) {
            if (const ItemHolder* holder = As<ItemHolder>(target))
                GiveItemsNamed(holder->GetItemName());
        } else if (MultiItemHolder* multi = As<MultiItemHolder>(target)) {
            for (const std::string& name : multi->GetItemNameList())
                GiveItemsNamed(name);
        }
    }
    if (code == MenuAction::ActivateTargets || code == MenuAction::TakeItem)
        ActivateTargets(&target);
}

void GameEngine::DrawInventory(int button) {
    GraphicsEngine& gfx = *m_pGraphicsEngine;
    gfx.ClearBackBuffer(0);
    const int w = gfx.GetSurfaceWidth(GeneralSurfID);
    const int h = gfx.GetSurfaceHeight(GeneralSurfID);
    const Rect back{16, 22, 16 + w, 22 + h};
    if (!BlitOrExit(GeneralSurfID, nullptr, &back, 0))
        return;
    // Entries past the cells are carried but not shown.
    const int shown = std::min(m_InventoryPartList.GetCount(), kCellCount);
    for (int k = 0; k < shown; ++k) {
        Item* item = GetItemFromInventory(k);
        if (!item)
            continue;
        Rect r = CellRect(k);
        if (DrawnSmall(*item))
            r = {r.left + 7, r.top + 7, r.right - 8, r.bottom - 8};
        item->SetRect(r.left, r.top, r.right, r.bottom);
        if (!item->Update(gfx, *m_pSoundEngine, *m_pFrameTimer)) {
            RequestExit("Item Update failed");
            return;
        }
    }
    const int foodPictures[3] = {m_nMilkSurfID, m_nCakeSurfID, m_nHamburgerSurfID};
    for (int food = 0; food < 3; ++food) {
        const int n = *FoodCounter(food);
        if (n <= 0)
            continue;
        const Rect digit{10 * (n - 1), 0, 10 * n, 14};
        if (!gfx.BlitToBack(foodPictures[food], nullptr, &kFoods[food].picture, 1) ||
            !gfx.BlitToBack(m_nInvNumsSurfID, &digit, &kFoods[food].count, 1)) {
            RequestExit(kBlitFailed);
            return;
        }
    }
    const int selected = m_nSelectedInventoryEntry;
    if (selected != -1) {
        std::string caption;
        if (selected >= kMilkEntry) {
            caption = kFoods[selected - kMilkEntry].caption;
        } else if (Item* item = GetItemFromInventory(selected)) {
            caption = item->GetCaption();
        }
        const ColorRef colour = gfx.GetTextColor();
        gfx.SetTextColor(Rgb(0, 255, 255));
        const int drawn = gfx.DrawText(caption, 110, 395, -1);
        gfx.SetTextColor(colour);
        if (!drawn) {
            RequestExit("DrawText failed");
            return;
        }
        const Rect& r = m_SelectionRect;
        const Rect corners[4][2] = {
            {{5, 0, 10, 5}, {r.right - 5, r.top, r.right, r.top + 5}},
            {{0, 0, 5, 5}, {r.left - 2, r.top - 2, r.left + 3, r.top + 3}},
            {{5, 5, 10, 10}, {r.right - 5, r.bottom - 5, r.right, r.bottom}},
            {{0, 5, 5, 10}, {r.left, r.bottom - 5, r.left + 5, r.bottom}},
        };
        for (int i = 0; i < 4; ++i) {
            if (!gfx.BlitToBack(m_nSelectSurfID, &corners[i][0], &corners[i][1], 1)) {
                RequestExit(i == 3 ? "BliToBack failed" : kBlitFailed);
                return;
            }
        }
    }
    struct Highlight {
        int picture;
        Rect where;
    };
    const Highlight highlights[kButtonCount] = {
        {m_nHotUseSurfID, {554, 251, 592, 267}}, {m_nGoBackSurfID, {474, 399, 523, 416}},
        {m_nHotComSurfID, {551, 324, 599, 341}}, {m_nHotViewSurfID, {549, 400, 594, 416}},
        {m_nInvArrowUpSurfID, kSpots[kArrowUp]}, {m_nInvArrowDownSurfID, kSpots[kArrowDown]},
    };
    if (button != -1 &&
        !BlitOrExit(highlights[button].picture, nullptr, &highlights[button].where, 1))
        return;
    const int pips = std::max(static_cast<int>(m_pPlayer->GetEnergy()) / 10, 1);
    for (int i = 0; i < pips; ++i) {
        const Rect source{250, 0, 260, 14};
        const Rect dest{97 + 7 * i, 319, 104 + 7 * i, 336};
        if (!BlitOrExit(m_nTitleElementsSurfID, &source, &dest, 1))
            return;
    }
    DrawMouseCursor();
}

}  // namespace tavrel
