/*
 * Drives single actors without a level: each test sets the fields a rule depends on, calls
 * GetMenuAction, OnItemUsed, Activate or Touch, and checks the returned action along with the
 * state left behind. Where a menu decides the result, Choose prepares its entries and the chosen
 * one before the actor is asked. Level and part numbers select special cases, so objects without
 * them show the general rule.
 */
#include <gtest/gtest.h>

#include "MenuChoice.h"
#include "TestActors.h"
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MenuAction.h"
#include "actors/ToggleActor.h"
#include "platform/FrameTimer.h"
#include "platform/headless/ManualClock.h"

namespace tavrel {
namespace {

using test::Choose;

TEST(ActionActor, MenuActionsOfThePlainObject) {
    ActionActor a;
    ActionMenu menu;
    a.SetMenu(&menu);
    Choose(menu, 3, 2);
    EXPECT_EQ(a.GetMenuAction(), MenuAction::ActivateTargets);  // no menu id: whatever is chosen
    // From here the chosen entry decides. Of three entries, 0 uses an item, 1 shows the message
    // and 2 does nothing.
    a.SetMenuID(1);
    EXPECT_EQ(a.GetMenuAction(), MenuAction::None);
    Choose(menu, 3, 0);
    EXPECT_EQ(a.GetMenuAction(), MenuAction::UseItem);
    Choose(menu, 3, 1);
    EXPECT_EQ(a.GetMenuAction(), MenuAction::ShowMessage);

    // With a single entry the choice says nothing, so the object's own flags decide; both are set
    // first to show which takes precedence.
    ActionMenu one;
    Choose(one, 1, 0);
    a.SetMenu(&one);
    a.SetHasMessage(1);
    a.SetHasExtraBitmap(1);
    EXPECT_EQ(a.GetMenuAction(), MenuAction::ShowMessage);  // the message wins
    a.SetHasMessage(0);
    EXPECT_EQ(a.GetMenuAction(), MenuAction::ShowPicture);
}

// Using an item both returns the action and changes the object: a one-shot turns inactive and asks
// for its first sound. One-shot is the default, so b has to switch it off to stay active.
TEST(ActionActor, OneShotObjectsTurnInactiveWhenUsed) {
    ActionActor a;
    EXPECT_EQ(a.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(a.IsActive(), 0);
    EXPECT_EQ(a.GetSound1Request(), 1);
    ActionActor b;
    b.SetOneShot(0);
    b.OnItemUsed();
    EXPECT_EQ(b.IsActive(), 1);
}

TEST(ActionActor, ActivationRulesByLevelAndPart) {
    struct {
        int level, part;
        int hidden, active, entry0;
    } cases[] = {
        {23, 2, 0, 0, 0},                    // becomes visible (and was made inactive before)
        {23, 3, 1, 0, 0},                    // becomes inactive
        {22, 1, 1, 1, 0},                    // becomes active
        {24, 6, 1, 1, 0}, {25, 5, 1, 0, 1},  // switches its first menu entry on
        {25, 2, 1, 0, 0},                    // becomes inactive
        {7, 1, 1, 0, 0},                     // nothing
    };
    // Each row starts hidden, inactive and with entry 0 disabled, so a 0 under hidden or a 1 under
    // active or entry0 marks a change made by Activate. Level 24 part 6 changes only active, level
    // 25 part 5 only the menu entry.
    for (const auto& c : cases) {
        ActionActor a;
        ActionMenu menu;
        menu.AddItem("x", MenuItemState::Disabled);
        a.SetMenu(&menu);
        a.SetLevel(c.level);
        a.SetLevelPart(c.part);
        a.SetHidden(1);
        a.SetActive(0);
        EXPECT_EQ(a.Activate(nullptr), 0);
        EXPECT_EQ(a.IsHidden(), c.hidden) << c.level << "/" << c.part;
        EXPECT_EQ(a.IsActive(), c.active) << c.level << "/" << c.part;
        EXPECT_EQ(menu.GetItem(0)->GetState(), c.entry0) << c.level << "/" << c.part;
    }
}

// Asking for the menu action is not a plain query here: a holder with no required item gives its
// item and turns inactive in that same call. One with a required item answers UseItem and stays
// active until OnItemUsed.
TEST(ItemHolder, OneEntryHolderGivesItsItemAtOnceOrAfterTheItemIsUsed) {
    ItemHolder open;
    ActionMenu menu;
    Choose(menu, 1, 0);
    open.SetMenu(&menu);
    open.SetMenuID(1);
    EXPECT_EQ(open.GetMenuAction(), MenuAction::TakeItem);
    EXPECT_EQ(open.IsActive(), 0);

    ItemHolder locked;
    locked.SetMenu(&menu);
    locked.SetMenuID(1);
    locked.AddItemCon("Key");
    EXPECT_EQ(locked.GetMenuAction(), MenuAction::UseItem);
    EXPECT_EQ(locked.IsActive(), 1);
    EXPECT_EQ(locked.OnItemUsed(), MenuAction::TakeItem);
    EXPECT_EQ(locked.IsActive(), 0);
    EXPECT_EQ(locked.GetSound1Request(), 1);
}

// This holder is operated in two rounds. OnItemUsed gives the first item, keeps the holder active
// and swaps the enabled entry from 0 to 1; choosing entry 1 gives again and swaps back. Only
// Activate ends it.
TEST(ItemHolder, LevelEighteenPartThreeSwitchesItsEntries) {
    ItemHolder h;
    ActionMenu menu;
    Choose(menu, 2, 1);
    h.SetMenu(&menu);
    h.SetMenuID(1);
    h.SetLevel(18);
    h.SetLevelPart(3);
    EXPECT_EQ(h.OnItemUsed(), MenuAction::TakeItem);
    EXPECT_EQ(h.IsActive(), 1);
    EXPECT_EQ(menu.GetItem(0)->GetState(), MenuItemState::Disabled);
    EXPECT_EQ(menu.GetItem(1)->GetState(), MenuItemState::Enabled);
    // Entry 0 is disabled by now, so the reset lands on entry 1, which the next call reads.
    menu.ResetSelection();
    EXPECT_EQ(h.GetMenuAction(), MenuAction::TakeItem);  // entry 1 chosen
    EXPECT_EQ(menu.GetItem(0)->GetState(), MenuItemState::Enabled);
    EXPECT_EQ(menu.GetItem(1)->GetState(), MenuItemState::Disabled);
    h.Activate(nullptr);
    EXPECT_EQ(h.IsActive(), 0);

    // The same choice on a holder without that level and part only shows the message, so the swap
    // is bound to level 18 part 3.
    ItemHolder elsewhere;
    elsewhere.SetMenu(&menu);
    elsewhere.SetMenuID(1);
    Choose(menu, 2, 1);
    EXPECT_EQ(elsewhere.GetMenuAction(), MenuAction::ShowMessage);
}

// The switch starts at 1, so the first flip gives 0 and the second 1. Activate returns 1 each
// time, unlike the plain object's 0.
TEST(ToggleActor, EveryActivationFlipsAndPassesOn) {
    ToggleActor t;
    t.SetOneShot(0);
    EXPECT_EQ(t.Activate(nullptr), 1);
    EXPECT_EQ(t.GetSwitchState(), 0);
    EXPECT_EQ(t.Activate(nullptr), 1);
    EXPECT_EQ(t.GetSwitchState(), 1);
    EXPECT_EQ(t.IsActive(), 1);

    ToggleActor once;  // one-shot by default
    EXPECT_EQ(once.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(once.IsActive(), 0);
    EXPECT_EQ(once.GetSwitchState(), 0);

    // Two switches end at 1 where a flip from 1 would give 0: level 24 part 4 when activated,
    // level 21 part 2 when used with an item. The last two rows reach the same switches the other
    // way and get the ordinary flip.
    struct {
        int level, part;
        bool byItem;
        int state;
    } fixed[] = {{24, 4, false, 1}, {21, 2, true, 1}, {24, 4, true, 0}, {21, 2, false, 0}};
    for (const auto& c : fixed) {
        ToggleActor v;
        v.SetLevel(c.level);
        v.SetLevelPart(c.part);
        if (c.byItem) {
            v.OnItemUsed();
        } else {
            v.Activate(nullptr);
        }
        EXPECT_EQ(v.GetSwitchState(), c.state) << c.level << "/" << c.part << c.byItem;
    }
}

// Damage is a rate per second: at 20 frames each touch takes 1.5, at 75 it takes 0.4, and both add
// up to 30 after one second.
TEST(Hazard, DamageFollowsTimeNotFrames) {
    for (float fps : {20.0f, 75.0f}) {
        ManualClock clock;
        FrameTimer timer(clock);
        timer.Start(fps);
        Hazard h;
        h.SetDamage(30.0f);
        test::HeroStandIn hero;
        test::PlainActor box(43);
        for (int frame = 0; frame < static_cast<int>(fps); ++frame) {
            // The first touch comes before any Tick, so the sum reaches 30 only if the timer
            // already has a full frame step after Start. Without it, 20 frames would give 28.5.
            h.Touch(&hero, &timer);
            h.Touch(&box, &timer);  // only the hero is hurt
            clock.AdvanceSeconds(1.0 / fps);
            timer.Tick();
        }
        EXPECT_NEAR(hero.taken, 30.0f, 0.05f) << fps;
        EXPECT_EQ(hero.lastSource, &h);
        h.Touch(&hero, nullptr);  // no timer: nothing
        EXPECT_NEAR(hero.taken, 30.0f, 0.05f);
    }
    Hazard h;
    EXPECT_EQ(h.Activate(nullptr), 0);
    EXPECT_EQ(h.IsHidden(), 1);
}

// What activates the item matters as well as its level. On level 19 part 1 a toggle shifts it down
// by 94 at once (50 to 144, 70 to 164) without setting it moving. An order lock starts the
// movement even with no level set, while a toggle then does nothing.
TEST(Item, ActivationMovesItByLevel) {
    test::PlainActor toggle(ActorType::ToggleActor);
    test::PlainActor lock(ActorType::OrderLock);
    Item a;
    a.SetLevel(19);
    a.SetLevelPart(1);
    a.SetRect(10, 50, 30, 70);
    EXPECT_EQ(a.Activate(&toggle), 0);
    EXPECT_EQ(a.GetRect(), (Rect{10, 144, 30, 164}));
    EXPECT_EQ(a.IsMoving(), 0);
    Item b;
    b.Activate(&lock);
    EXPECT_EQ(b.IsMoving(), 1);
    Item c;
    c.Activate(&toggle);
    EXPECT_EQ(c.IsMoving(), 0);
}

}  // namespace
}  // namespace tavrel
