/*
 * Trades items through a menu in which the entry number is also the deal number. Choosing a deal
 * sets the item handed over and the list of items accepted; once one is used, OnItemUsed closes
 * that entry and gives out the held item. The agreement comes first, as it enables the two trades.
 * No picture is loaded or drawn here.
 */
#include "objects/holders/Shop.h"

#include <array>
#include <string_view>

#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "platform/RecordIO.h"

namespace tavrel {

namespace {

constexpr std::string_view kGreeting =
    "Welcome to Moto's shop. Moto is willing to by some valuable things, and have a very "
    "expensive key to sell.";
// One of these is enough for a deal: a "Ring" brings "Cash", which is itself in the money list and
// can pay for the key.
constexpr std::array<std::string_view, 5> kValuables = {"Golden crown", "Wristwatch", "Roulette",
                                                        "Ring", "Finder"};
constexpr std::array<std::string_view, 4> kMoney = {"$$$ Bag", "Cash", "Golden coins",
                                                    "Silver coins"};

// What the shop hands over in each deal; deal 0 is the agreement.
std::string_view DealItem(int deal) {
    return deal == 1 ? "Cash" : deal == 2 ? "Arkam Key" : "";
}

}  // namespace

Shop::Shop() {
    SetIdentity(kId);
}

int Shop::SetUp(GraphicsEngine*, SoundEngine* sfx, int reload) {
    if (reload)
        return 1;
    if (!LoadSetUpSound(sfx, 1, "t_wobble.wav"))
        return 0;
    SetMenuID(10);
    SetHasMessage(1);
    SetMessage(kGreeting);
    if (!AddItemCon("Agreement - stamped and signed"))
        return 0;
    SetRect(550, 429, 555, 446);
    return 1;
}

int Shop::StartDeal(int deal) {
    deal_ = deal;
    SetItemName(DealItem(deal));
    // Without this the items of the previous deal, or the agreement, would still be accepted.
    itemCons_.Clear();
    if (deal == 1) {
        for (std::string_view name : kValuables)
            if (!AddItemCon(name))
                return MenuAction::None;
    } else {
        for (std::string_view name : kMoney)
            if (!AddItemCon(name))
                return MenuAction::None;
    }
    return MenuAction::UseItem;
}

int Shop::GetMenuAction() {
    switch (Selection()) {
        case 0:
            // The agreement needs no StartDeal: deal_ begins at 0 and SetUp has already filled in
            // the accepted item.
            return MenuAction::UseItem;
        case 1:
            return StartDeal(1);
        case 2:
            return StartDeal(2);
        case 3:
            return MenuAction::ShowMessage;
        default:
            return MenuAction::None;
    }
}

int Shop::OnItemUsed() {
    switch (deal_) {
        case 0:
            SetMenuEntry(0, MenuItemState::Disabled);
            SetMenuEntry(1, MenuItemState::Enabled);
            SetMenuEntry(2, MenuItemState::Enabled);
            return MenuAction::None;
        case 1:
        case 2:
            // Works for both trades because entry and deal share a number: deal 2 disables entry
            // 2. Each trade's entry is thus closed after one use.
            SetMenuEntry(deal_, MenuItemState::Disabled);
            return MenuAction::TakeItem;
        default:
            return MenuAction::None;
    }
}

int Shop::Serialize(ByteStream& file, int write, GraphicsEngine* gfx, SoundEngine* sfx) {
    // The held name is not stored: it follows from the deal.
    if (!ActionActor::Serialize(file, write, gfx, sfx))
        return 0;
    if (!IoInt32(file, write, deal_))
        return 0;
    if (write)
        return 1;
    // Must come after deal_ has been read, since the name is worked out from it.
    SetItemName(DealItem(deal_));
    return SetUp(gfx, sfx, 1);
}

}  // namespace tavrel
