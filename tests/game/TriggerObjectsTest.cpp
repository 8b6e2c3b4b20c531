// Triggers, delayed triggers, lamps, save points, two-frame objects and the
// safe-code picture: their menu answers, activations, drawing and records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MenuChoice.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/switches/DelayedTrigger.h"
#include "objects/switches/Lamps.h"
#include "objects/switches/SafeCodePicture.h"
#include "objects/switches/SavePoint.h"
#include "objects/switches/Trigger.h"
#include "objects/switches/TwoFrameObject.h"
#include "platform/ByteStream.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsTestFixture.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"

namespace tavrel {
namespace {

using test::Choose;
using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

constexpr uint32_t kOff = 0xFFC00000;  // left drawing
constexpr uint32_t kOn = 0xFF00C000;   // right drawing

class ObjectTest : public GraphicsTest {
  protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        // The picture holds two frames of 20 pixels side by side. An object 20 pixels wide shows
        // one of them, so the colour read back tells which frame was drawn.
        Image halves(40, 10, kOff);
        halves.Fill(20, 0, 40, 10, kOn);
        AddPng("halves.png", halves);
        // The one-pixel border keeps the key colour and the yellow body fills the rest. The
        // picture's 17 by 18 pixels are also the size of one lamp cell.
        Image lamp(17, 18, 0xFFFF00FF);  // keyed by its top-left pixel
        lamp.Fill(1, 1, 16, 17, 0xFFE0E000);
        AddPng("l1_slight.png", lamp);
        AddPng("l18_slight.png", lamp);
        // Pictures have to be added before the pack is opened. The level-five test adds two more
        // and therefore opens it again.
        OpenPack();
        picture = gfx.LoadSurface(nullptr, "halves.png");
        ASSERT_GE(picture, 0);
        timer.Start(30.0f);  // frames of 1/30 s
    }
    // Runs one frame of `actor` on a cleared back buffer.
    int Frame(Actor& actor) {
        // After clearing to 0, a pixel that this frame did not draw reads as black, which the lamp
        // test relies on for unlit cells.
        gfx.ClearBackBuffer(0);
        return actor.Update(gfx, sfx, timer);
    }
    // The back buffer keeps 5 bits of red, 6 of green and 5 of blue, so the low bits of `argb` are
    // masked off before comparing, and alpha is ignored. Red 0xC0, for example, is stored as 24
    // and comes back as 24 << 3 = 0xC0.
    bool Shows(int x, int y, uint32_t argb) const {
        const uint16_t p = gfx.BackPixel(x, y);
        const uint32_t r = (p >> 11) << 3, g = ((p >> 5) & 0x3F) << 2, b = (p & 0x1F) << 3;
        return r == ((argb >> 16) & 0xF8) && g == ((argb >> 8) & 0xFC) && b == (argb & 0xF8);
    }

    // The order of these members matters: `sfx` is constructed from `audio`, so the device has to
    // be declared before it.
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
    FrameTimer timer{clock};
    SurfID picture = -1;
};

// The calls build on one another, because GetMenuAction is more than a query. Before Activate,
// entry 0 shows the message. Once the trigger is pending, the same entry switches it on, uses up
// its one shot and asks for a sound.
TEST(TriggerRules, AMessageTriggerOnlyBecomesPendingAndThenSwitchesFromItsMenu) {
    Trigger t;
    ActionMenu menu;
    t.SetMenu(&menu);
    t.SetMenuID(1);
    t.SetHasMessage(1);
    // Choose takes the number of entries and then the selected one, counted from zero.
    Choose(menu, 2, 0);
    EXPECT_EQ(t.GetMenuAction(), MenuAction::ShowMessage);
    EXPECT_EQ(t.IsOn(), 0);
    Trigger ball;  // any source: a message trigger ignores it
    EXPECT_EQ(t.Activate(&ball), 0);
    EXPECT_EQ(t.IsPending(), 1);
    EXPECT_EQ(t.IsOn(), 0);
    EXPECT_EQ(t.GetMenuAction(), MenuAction::ActivateTargets);  // pending: entry 0 switches
    EXPECT_EQ(t.IsOn(), 1);
    EXPECT_EQ(t.IsActive(), 0);  // one-shot
    EXPECT_EQ(t.GetSound1Request(), 1);
    // The second entry still shows the message after the trigger has been used; with the message
    // taken away it answers None.
    Choose(menu, 2, 1);
    EXPECT_EQ(t.GetMenuAction(), MenuAction::ShowMessage);
    t.SetHasMessage(0);
    EXPECT_EQ(t.GetMenuAction(), MenuAction::None);

    Trigger inLevel14;  // level 14 switches at once
    inLevel14.SetLevel(14);
    inLevel14.SetMenu(&menu);
    inLevel14.SetMenuID(1);
    inLevel14.SetHasMessage(1);
    Choose(menu, 2, 0);
    EXPECT_EQ(inLevel14.GetMenuAction(), MenuAction::ActivateTargets);
}

TEST(TriggerRules, ActivationBySourceLevelAndPart) {
    struct Case {
        const char* what;
        int level, part, oneShot, on, source;
        int result, onAfter, onDelay, offDelay, sound2;
    };
    // `source` is an actor type, with 0 for no source. `result` is what Activate returns, and it
    // need not follow the switch: the heavy ball gets 1 while the trigger is still off and its
    // switch-on delay starts, and the order lock gets 0 although the switch-off delay starts.
    const Case cases[] = {
        {"one-shot stays on without a source", 3, 1, 1, 1, 0, 0, 1, 0, 0, 0},
        {"reusable turns off without a source", 3, 1, 0, 1, 0, 0, 0, 0, 0, 1},
        {"golf ball delays", 3, 1, 1, 1, ActorType::GolfBall, 1, 1, 1, 0, 0},
        {"heavy ball delays", 25, 2, 1, 0, ActorType::HeavyBall, 1, 0, 1, 0, 0},
        {"level 19 trigger source turns off", 19, 1, 1, 1, ActorType::Trigger, 0, 0, 0, 0, 0},
        {"level 20/1 order lock delays the off", 20, 1, 1, 1, ActorType::OrderLock, 0, 1, 0, 1, 0},
        {"level 25 turns on", 25, 3, 1, 0, ActorType::Door, 1, 1, 1, 0, 0},
        {"level 25 already on", 25, 3, 1, 1, ActorType::Door, 0, 1, 0, 0, 0},
        {"level 20/4 passes on", 20, 4, 1, 0, ActorType::Door, 1, 0, 0, 0, 0},
        {"elsewhere nothing", 7, 1, 1, 0, ActorType::Door, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Trigger t;
        t.SetLevel(c.level);
        t.SetLevelPart(c.part);
        t.SetOneShot(c.oneShot);
        t.SetOn(c.on);
        // `typed` owns the source, so `from` stays valid through Activate and the checks.
        std::unique_ptr<Actor> typed;
        Actor* from = nullptr;
        if (c.source) {
            // Any actor of the source's type will do.
            struct Typed : ActionActor {
                explicit Typed(int type) { type_ = type; }
            };
            typed = std::make_unique<Typed>(c.source);
            from = typed.get();
        }
        EXPECT_EQ(t.Activate(from), c.result) << c.what;
        EXPECT_EQ(t.IsOn(), c.onAfter) << c.what;
        EXPECT_EQ(t.IsSwitchOnDelayRunning(), c.onDelay) << c.what;
        EXPECT_EQ(t.IsSwitchOffDelayRunning(), c.offDelay) << c.what;
        EXPECT_EQ(t.GetSound2Request(), c.sound2) << c.what;
    }
}

TEST_F(ObjectTest, ATriggerShowsItsStateAndItsDelaysLast0Point67Seconds) {
    Trigger t;
    t.SetSurface(picture);
    t.SetRect(100, 100, 120, 110);
    ASSERT_EQ(Frame(t), 1);
    EXPECT_TRUE(Shows(105, 105, kOff));
    t.SetOn(1);
    ASSERT_EQ(Frame(t), 1);
    EXPECT_TRUE(Shows(105, 105, kOn));

    struct Ball : ActionActor {
        Ball() { type_ = ActorType::GolfBall; }
    } ball;
    EXPECT_EQ(t.Activate(&ball), 1);
    int frames = 0;
    // While the delay runs, the off half is drawn although the trigger is already on. The picture
    // is checked only if the delay is still running after the frame, because the frame that ends
    // it draws the on half.
    while (t.IsSwitchOnDelayRunning() && frames < 100) {
        ASSERT_EQ(Frame(t), 1);
        if (t.IsSwitchOnDelayRunning()) {
            EXPECT_TRUE(Shows(105, 105, kOff)) << frames;
        }
        ++frames;
    }
    EXPECT_EQ(frames, 20);  // 1.5 x 1/30 s a frame: past 1.0 at the 20th
    EXPECT_TRUE(Shows(105, 105, kOn));
    EXPECT_EQ(t.IsOn(), 1);
    EXPECT_EQ(t.GetSound1Request(), 1);

    Trigger locked;  // an order lock turns a level-20 trigger off after the delay
    locked.SetLevel(20);
    locked.SetLevelPart(1);
    locked.SetSurface(picture);
    locked.SetRect(100, 100, 120, 110);
    locked.SetOn(1);
    struct Lock : ActionActor {
        Lock() { type_ = ActorType::OrderLock; }
    } lock;
    locked.Activate(&lock);
    // The switch-off delay is just as long: nineteen frames leave the trigger on and the twentieth
    // turns it off.
    for (int i = 0; i < 19; ++i)
        Frame(locked);
    EXPECT_EQ(locked.IsOn(), 1);
    Frame(locked);
    EXPECT_EQ(locked.IsOn(), 0);

    Trigger bare;
    EXPECT_EQ(Frame(bare), 0);  // no picture
}

TEST_F(ObjectTest, ADelayedTriggerFiresFromTheFifthToTheSixthSecondThenHides) {
    DelayedTrigger d;
    d.SetSurface(picture);
    d.SetRect(10, 10, 50, 20);
    int firstFiring = -1, hiddenAt = -1;
    for (int frame = 1; frame <= 200 && hiddenAt < 0; ++frame) {
        EXPECT_EQ(Frame(d), 1);
        if (d.IsFiring() && firstFiring < 0)
            firstFiring = frame;
        if (d.IsHidden())
            hiddenAt = frame;
    }
    // Frame 150 only reaches 5 s, so 151 is the first one past it. In the same way frame 180
    // reaches 6 s and frame 181 hides the trigger, which leaves thirty frames of firing.
    EXPECT_EQ(firstFiring, 151);  // past 5 s at 1/30 s a frame
    EXPECT_EQ(hiddenAt, 181);
    EXPECT_EQ(d.IsFiring(), 0);
    EXPECT_EQ(d.Activate(nullptr), 0);  // restarts, asking for its sound
    EXPECT_EQ(d.IsHidden(), 0);
    EXPECT_EQ(d.GetClock(), 0.0f);
    EXPECT_EQ(d.GetSound1Request(), 1);
    // Activated while still visible, a trigger asks for no sound, unlike the hidden one above.
    DelayedTrigger shown;
    shown.Activate(nullptr);
    EXPECT_EQ(shown.GetSound1Request(), 0);
    EXPECT_EQ(Frame(shown), 0);  // no picture
}

TEST(LampRules, LevelEighteenPassesOnAtTheSecondElsewhereAtTheSixth) {
    for (int level : {1, 18, 24}) {
        Lamps lamps;
        lamps.SetLevel(level);
        const int passing = level == 18 ? 2 : 6;
        // The count must equal the passing number, not just reach it: in level 18 the second
        // activation returns 1 and the third to seventh return 0, although the count goes on to 7.
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(lamps.Activate(nullptr), n == passing ? 1 : 0) << level << " #" << n;
        EXPECT_EQ(lamps.GetLampCount(), 7);
    }
}

TEST_F(ObjectTest, LampsPlaceThemselvesByLevelAndLightOneCellPerActivation) {
    struct Case {
        int level;
        Rect rect;
        int targetPart, targetActor;
    };
    // The order of the cases matters, because the second level-18 row to be set up gets another
    // place and target than the first. The widths follow the lamps: 51 is three of 17 pixels, 34
    // is two.
    const Case cases[] = {{1, {459, 208, 510, 243}, 1, 12},
                          {24, {34, 191, 85, 225}, 1, 54},
                          {18, {238, 259, 272, 276}, 2, 62},
                          {18, {340, 259, 374, 276}, 2, 63}};  // the second row
    // The lamps are kept because two of them are drawn further down: index 0 is level 1 and index
    // 2 the first row of level 18.
    std::vector<std::unique_ptr<Lamps>> made;
    for (const Case& c : cases) {
        auto lamps = std::make_unique<Lamps>();
        lamps->SetLevel(c.level);
        ASSERT_EQ(lamps->SetUp(&gfx, 0), 1) << c.level;
        EXPECT_EQ(lamps->GetRect(), c.rect) << c.level;
        EXPECT_EQ(*lamps->GetTargetPartList().At(0), c.targetPart);
        EXPECT_EQ(*lamps->GetTargetActorList().At(0), c.targetActor);
        EXPECT_GE(lamps->GetSurface(), 0);
        made.push_back(std::move(lamps));
    }
    Lamps twenty;
    twenty.SetLevel(20);
    ASSERT_EQ(twenty.SetUp(&gfx, 0), 1);
    // In level 20 a surface of -1 is no error: the target is set all the same, and the frame below
    // returns 1, where a trigger without a picture returns 0.
    EXPECT_EQ(twenty.GetSurface(), -1);
    EXPECT_EQ(*twenty.GetTargetActorList().At(0), 10);
    twenty.Activate(nullptr);
    EXPECT_EQ(Frame(twenty), 1);  // draws nothing

    Lamps& level1 = *made[0];  // three a row: the fourth starts the next row
    for (int i = 0; i < 4; ++i)
        level1.Activate(nullptr);
    ASSERT_EQ(Frame(level1), 1);
    // The offset of 8 falls in the middle of a 17 by 18 cell. The first row's cells start at 459,
    // 476 and 493, the fourth lamp is at (459, 226), and the cell to its right stays black.
    EXPECT_TRUE(Shows(459 + 8, 208 + 8, 0xFFE0E000));
    EXPECT_TRUE(Shows(459 + 34 + 8, 208 + 8, 0xFFE0E000));
    EXPECT_TRUE(Shows(459 + 8, 226 + 8, 0xFFE0E000));
    EXPECT_TRUE(Shows(459 + 17 + 8, 226 + 8, 0x00000000));
    Lamps& row18 = *made[2];  // one row along the rectangle
    row18.Activate(nullptr);
    ASSERT_EQ(Frame(row18), 1);
    EXPECT_TRUE(Shows(238 + 8, 265, 0xFFE0E000));
    EXPECT_TRUE(Shows(255 + 8, 265, 0x00000000));
}

TEST(MenuRules, SavePointAndTwoFrameObjectAnswerOnlyTheirFirstEntry) {
    SavePoint save;
    TwoFrameObject two;
    ActionMenu menu;
    EXPECT_EQ(save.GetMenuAction(), MenuAction::None);  // no menu
    save.SetMenu(&menu);
    two.SetMenu(&menu);
    save.SetMenuID(1);
    two.SetMenuID(1);
    Choose(menu, 2, 0);
    EXPECT_EQ(save.GetMenuAction(), MenuAction::OpenSaveScreen);
    EXPECT_EQ(two.GetMenuAction(), MenuAction::UseItem);
    Choose(menu, 2, 1);
    EXPECT_EQ(save.GetMenuAction(), MenuAction::None);
    EXPECT_EQ(two.GetMenuAction(), MenuAction::None);
    EXPECT_EQ(save.GetType(), ActorType::SavePoint);
}

TEST_F(ObjectTest, ATwoFrameObjectShowsItsLeftHalfUntilUsed) {
    TwoFrameObject two;
    two.SetSurface(picture);
    // The rectangle has the size of one half of the picture, so what it shows depends on whether
    // OnItemUsed has run.
    two.SetRect(200, 200, 220, 210);
    ASSERT_EQ(Frame(two), 1);
    EXPECT_TRUE(Shows(210, 205, kOff));
    two.OnItemUsed();
    ASSERT_EQ(Frame(two), 1);
    EXPECT_TRUE(Shows(210, 205, kOn));
    TwoFrameObject bare;
    EXPECT_EQ(Frame(bare), 0);
}

TEST(SafeCodeRules, MenuAnswersByEntryCountAndSelection) {
    struct Case {
        int entries, selected, action;
    };
    // With one to three entries the picture is the last one. Using an item comes just before it,
    // and with three entries the message comes first. The last of four entries answers None.
    const Case cases[] = {{1, 0, MenuAction::ShowPicture}, {2, 0, MenuAction::UseItem},
                          {2, 1, MenuAction::ShowPicture}, {3, 0, MenuAction::ShowMessage},
                          {3, 1, MenuAction::UseItem},     {3, 2, MenuAction::ShowPicture},
                          {4, 3, MenuAction::None}};
    for (const Case& c : cases) {
        SafeCodePicture s;
        // Level 4 is used because level 5 answers the same entries differently.
        s.SetLevel(4);
        ActionMenu menu;
        Choose(menu, c.entries, c.selected);
        s.SetMenu(&menu);
        s.SetMenuID(1);
        EXPECT_EQ(s.GetMenuAction(), c.action) << c.entries << "/" << c.selected;
    }
    SafeCodePicture none;
    EXPECT_EQ(none.GetMenuAction(), MenuAction::None);
}

TEST(SafeCodeRules, UsingAnItemSwitchesTheLastEntriesOutsideLevelFive) {
    SafeCodePicture s;
    s.SetLevel(4);
    ActionMenu menu;
    Choose(menu, 3, 1);
    s.SetMenu(&menu);
    // The last entry starts disabled so that the change can be seen: using the item enables it and
    // disables the two before it.
    menu.ChangeMenuItemState(2, MenuItemState::Disabled);
    EXPECT_EQ(s.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(s.GetSound1Request(), 1);
    EXPECT_EQ(menu.GetItem(2)->GetState(), MenuItemState::Enabled);
    EXPECT_EQ(menu.GetItem(1)->GetState(), MenuItemState::Disabled);
    EXPECT_EQ(menu.GetItem(0)->GetState(), MenuItemState::Disabled);
    SafeCodePicture lone;  // no menu to change
    EXPECT_EQ(lone.OnItemUsed(), MenuAction::None);
}

TEST_F(ObjectTest, InLevelFiveEachCloseUpIsShownOncePerChoice) {
    AddPng("l5_safecode_max.jpg", Image(100, 80, 0xFF102030));
    AddPng("l5_note.png", Image(60, 40, 0xFF304050));
    OpenPack();
    SafeCodePicture s;
    s.SetLevel(5);
    s.SetHasExtraBitmap(1);
    const SurfID own = gfx.LoadSurface(nullptr, "l5_note.png");
    ASSERT_GE(own, 0);
    // The picture handed in before SetUp becomes the object's own close-up, and the slot is
    // emptied to -1. Nothing is shown until a menu choice fills the slot again.
    s.SetExtraBitmap(own);
    ASSERT_EQ(s.SetUp(&gfx), 1);
    EXPECT_EQ(s.GetOwnCloseUp(), own);
    EXPECT_EQ(s.GetExtraBitmap(), -1);
    ASSERT_GE(s.GetLargeCloseUp(), 0);

    ActionMenu menu;
    Choose(menu, 3, 0);
    s.SetMenu(&menu);
    s.SetMenuID(1);
    EXPECT_EQ(s.GetMenuAction(), MenuAction::ShowPicture);
    EXPECT_EQ(s.GetExtraBitmap(), own);
    // Reading the slot empties it, so the first call returns the picture and the second -1. A
    // caller has to keep the value it got.
    EXPECT_EQ(s.GetExtraBitmap(), -1);  // shown once
    Choose(menu, 3, 1);
    EXPECT_EQ(s.GetMenuAction(), MenuAction::UseItem);
    // In level five, using an item shows the large close-up, where level 4 answers with
    // ActivateTargets.
    EXPECT_EQ(s.OnItemUsed(), MenuAction::ShowPicture);
    EXPECT_EQ(s.GetExtraBitmap(), s.GetLargeCloseUp());
    Choose(menu, 3, 2);
    EXPECT_EQ(s.GetMenuAction(), MenuAction::None);

    const int before = gfx.GetSurfaceCount();
    s.Release(&gfx, nullptr);
    // Both close-ups are given back, the large one and the one handed in, so after SetUp the
    // object is responsible for the latter too.
    EXPECT_EQ(gfx.GetSurfaceCount(), before - 2);
}

// Records: every class writes back what it read, and a record cut short fails.
RecordBytes Usable(int type, int hasMessage) {
    // The common part of the records comes first, in the order the classes read it. Fields of a
    // single class are appended by the caller.
    RecordBytes b;
    b.Word(type).Word(1).Word(30).Word(2).Word(40).Text("").Word(0).Word(0).Text("a.wav").Text(
        "b.wav");
    b.Word(1).Word(2).Word(5);          // one target: part 2, actor 5
    b.Word(1).Text("Key");              // accepted item
    b.Word(1).Word(0).Word(3).Word(0);  // active, reusable, menu 3, no extra bitmap
    b.Word(hasMessage);
    // The text is present only when the flag is set, so a reader that ignored the flag would lose
    // its place in the fields that follow.
    if (hasMessage)
        b.Text("Step on it.");
    return b;
}

// The order counts, because the record test picks entries 1 and 2 by index; a new case belongs
// after them.
std::vector<RecordCase> Records() {
    std::vector<RecordCase> cases;
    cases.push_back(
        {"Trigger", [] { return std::make_unique<Trigger>(); }, Usable(6, 0).Word(1).Bytes()});
    // With a message, the trigger's record holds one more value at its end, and reading it as 1
    // makes the trigger pending.
    cases.push_back({"Trigger with a message", [] { return std::make_unique<Trigger>(); },
                     Usable(6, 1).Word(0).Int32(1).Bytes()});
    cases.push_back({"DelayedTrigger", [] { return std::make_unique<DelayedTrigger>(); },
                     Usable(23, 0).Word(1).Float(5.25f).Bytes()});
    cases.push_back({"Lamps",
                     [] {
                         auto l = std::make_unique<Lamps>();
                         l->SetLevel(18);
                         return l;
                     },
                     Usable(13, 0).Int32(2).Bytes()});
    cases.push_back(
        {"SavePoint", [] { return std::make_unique<SavePoint>(); }, Usable(31, 1).Bytes()});
    cases.push_back({"TwoFrameObject", [] { return std::make_unique<TwoFrameObject>(); },
                     Usable(10, 0).Bytes()});
    cases.push_back({"SafeCodePicture", [] { return std::make_unique<SafeCodePicture>(); },
                     Usable(44, 1).Bytes()});
    return cases;
}

TEST(ObjectRecords, EveryClassWritesWhatItReadsAndFailsWhenCutShort) {
    // A fatal failure inside the helper only leaves the helper, so this wrapper is what stops the
    // test.
    ASSERT_NO_FATAL_FAILURE(test::ExpectEachRoundTripsAndFailsCutShort(Records()));
    Trigger t;
    // A round trip alone would still pass if two alike fields were swapped in both reading and
    // writing. These checks pin down which member the values land in.
    ASSERT_EQ(ReadBack(t, Records()[1].bytes), 1);
    EXPECT_EQ(t.IsPending(), 1);
    DelayedTrigger d;
    ASSERT_EQ(ReadBack(d, Records()[2].bytes), 1);
    EXPECT_EQ(d.IsFiring(), 1);
    EXPECT_EQ(d.GetClock(), 5.25f);
}

}  // namespace
}  // namespace tavrel
