// Doors, the level-4 blown door, the level-10 sliding door and barriers:
// their openings frame by frame, sounds, drawing, menus and records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "TestActors.h"
#include "actors/ActionMenu.h"
#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "actors/MenuItem.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/MetalBridge.h"
#include "objects/climbing/Rope.h"
#include "objects/climbing/RopeLadder.h"
#include "objects/doors/Barrier.h"
#include "objects/doors/Door.h"
#include "objects/doors/DoorEx.h"
#include "objects/doors/DoorExplosion.h"
#include "objects/doors/SlidingDoor.h"
#include "platform/ByteStream.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;

// The door's rectangle in its records: 20 x 40 at (100, 300).
constexpr Rect kClosed{100, 300, 120, 340};

// A usable object's record: the actor record with the door's picture and
// sounds, one target, one accepted item, active, one-shot, menu 4 and a message.
RecordBytes Usable(int type, Rect r = kClosed, std::string_view picture = "gate.png",
                   int active = 1) {
    RecordBytes b =
        ActorRecord(type, r.left, r.right, r.top, r.bottom, picture, 0, 0,
                    picture.empty() ? "" : "move.wav", picture.empty() ? "" : "stop.wav");
    b.Word(1).Word(2).Word(3);  // part 2, actor 3
    b.Word(1).Text("Key");
    b.Word(active).Word(1).Word(4).Word(0);  // active, one-shot, menu 4, no close-up
    b.Word(1).Text("Locked.");
    return b;
}

class DoorTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // Red above, blue below: an opening door shows its lower rows.
        Image gate(20, 40, kRed);
        gate.Fill(0, 20, 20, 40, kBlue);
        AddPicture("gate.png", gate);
        AddSound("move.wav", 5.0);
        AddSound("stop.wav");
        OpenPacks();
    }

    // A door read from its record with both engines, sound on.
    template <class D>
    std::unique_ptr<D> ReadDoor(const std::vector<uint8_t>& record, int level = 1, int part = 1) {
        auto door = std::make_unique<D>();
        door->SetSoundEnabled(1);
        door->SetLevel(level);
        door->SetLevelPart(part);
        EXPECT_EQ(Read(*door, record), 1);
        return door;
    }
    std::vector<uint8_t> DoorRecord(int open = 0, Rect r = kClosed, int active = 1) {
        return Usable(ActorType::Door, r, "gate.png", active).Word(open).Bytes();
    }
    std::vector<uint8_t> DoorExRecord(Rect r = kClosed) {
        return Usable(ActorType::DoorEx, r).Word(0).Word(0).Word(0).Word(kClosed.bottom).Bytes();
    }
    int Frame(Actor& actor) {
        gfx.ClearBackBuffer(0);
        return actor.Update(gfx, sfx, timer);
    }
    bool Shows(int x, int y, uint32_t argb) const { return gfx.BackPixel(x, y) == Pixel565(argb); }
};

TEST_F(DoorTest, ADoorSlidesUpOnePixelAFrameAboveTenFramesASecondAndStaysOpen) {
    struct Case {
        float fps;
        int framesPerPixel;
    };
    // The step clock adds the frame rate and only a sum above 10 moves it.
    for (const Case c : {Case{5, 3}, Case{10, 2}, Case{30, 1}, Case{60, 1}}) {
        RunAt(c.fps);
        auto door = ReadDoor<Door>(DoorRecord());
        ASSERT_EQ(Frame(*door), 1);
        EXPECT_TRUE(Shows(110, 301, kRed));  // closed: the whole picture
        EXPECT_EQ(door->Activate(nullptr), 0);
        EXPECT_EQ(door->IsOpen(), 1);
        EXPECT_EQ(door->IsActive(), 0);  // one-shot: its menu is done
        for (int pixel = 1; pixel <= 23; ++pixel) {
            for (int f = 0; f < c.framesPerPixel; ++f)
                ASSERT_EQ(Frame(*door), 1);
            ASSERT_EQ(door->GetRect().bottom, kClosed.bottom - pixel) << c.fps << " fps";
            EXPECT_TRUE(sfx.IsPlaying(door->GetSound1()));
        }
        // The next step would take it under 17 pixels: it stops there.
        EXPECT_EQ(door->IsMoving(), 1);
        for (int f = 0; f < c.framesPerPixel; ++f)
            Frame(*door);
        EXPECT_EQ(door->IsMoving(), 0) << c.fps;
        EXPECT_EQ(door->GetRect().bottom, kClosed.top + Door::kOpenHeight);
        // The stop sound ends the moving sound.
        EXPECT_FALSE(sfx.IsPlaying(door->GetSound1()));
        EXPECT_TRUE(sfx.IsPlaying(door->GetSound2()));
        // The lower 17 rows of the picture now fill the 17-pixel door.
        EXPECT_TRUE(Shows(110, 301, kBlue));
        EXPECT_TRUE(Shows(110, 330, 0));
        for (int f = 0; f < 10; ++f)
            Frame(*door);
        EXPECT_EQ(door->GetRect().bottom, kClosed.top + Door::kOpenHeight);
    }
    Door bare;  // no picture: it does nothing
    bare.Activate(nullptr);
    EXPECT_EQ(Frame(bare), 1);
    EXPECT_EQ(bare.IsMoving(), 1);
}

TEST_F(DoorTest, DoorsOpenedFromTheirDelayPlacesWait) {
    struct Case {
        const char* what;
        int level, part;
        Rect source;    // the activating actor's rectangle; empty means no actor
        float seconds;  // until it starts to move
    };
    const Case cases[] = {
        {"level 23 from its place", 23, 2, {210, 450, 215, 455}, 2.0f},
        {"level 23 from elsewhere", 23, 2, {300, 450, 310, 455}, 0.0f},
        {"level 23 without an actor", 23, 2, {}, 0.0f},
        {"level 25 part 1 from its place", 25, 1, {40, 200, 45, 210}, 0.67f},
        {"level 25 part 2 from that place", 25, 2, {40, 200, 45, 210}, 0.0f},
        {"level 7 from level 23's place", 7, 1, {210, 450, 215, 455}, 0.0f},
    };
    RunAt(30);
    for (const Case& c : cases) {
        auto door = ReadDoor<Door>(DoorRecord(), c.level, c.part);
        test::PlainActor source;
        source.SetRect(c.source.left, c.source.top, c.source.right, c.source.bottom);
        EXPECT_EQ(door->Activate(c.source.IsEmpty() ? nullptr : &source), 0);
        int frames = 0;
        while (door->GetRect().bottom == kClosed.bottom && frames < 200) {
            Frame(*door);
            ++frames;
        }
        // At 30 fps the first pixel goes in the frame after the delay ends.
        const int expected = static_cast<int>(c.seconds * 30.0f + 0.5f) + 1;
        EXPECT_NEAR(frames, expected, 1) << c.what;
        EXPECT_EQ(door->IsOpen(), 1) << c.what;
    }
}

TEST_F(DoorTest, ADoorSavedWhileItOpensOrWaitsIsSavedOpenAndLoadsOpen) {
    RunAt(30);
    auto opening = ReadDoor<Door>(DoorRecord());
    opening->Activate(nullptr);
    for (int f = 0; f < 5; ++f)
        Frame(*opening);
    ASSERT_EQ(opening->IsMoving(), 1);
    auto waiting = ReadDoor<Door>(DoorRecord(), 23, 2);
    test::PlainActor inPlace;
    inPlace.SetRect(210, 450, 215, 455);
    waiting->Activate(&inPlace);
    ASSERT_EQ(waiting->IsDelayRunning(), 1);

    const Rect open{kClosed.left, kClosed.top, kClosed.right, kClosed.top + 17};
    for (Door* door : {opening.get(), waiting.get()}) {
        const Rect live = door->GetRect();
        MemoryStream out;
        ASSERT_EQ(door->Serialize(out, 1, nullptr, nullptr), 1);
        EXPECT_EQ(out.Bytes(), DoorRecord(1, open, 0));  // used up, and open
        // The running door goes on as it was.
        EXPECT_EQ(door->GetRect(), live);
        auto loaded = ReadDoor<Door>(out.Bytes());
        EXPECT_EQ(loaded->IsOpen(), 1);
        EXPECT_EQ(loaded->GetRect(), open);
        EXPECT_EQ(loaded->IsActive(), 0);
    }
    EXPECT_EQ(opening->GetRect().bottom, kClosed.bottom - 5);
    EXPECT_EQ(waiting->IsOpen(), 0);

    // A door at rest, and a DoorEx in motion, are saved as they stand.
    auto closed = ReadDoor<Door>(DoorRecord());
    MemoryStream rest;
    ASSERT_EQ(closed->Serialize(rest, 1, nullptr, nullptr), 1);
    EXPECT_EQ(rest.Bytes(), DoorRecord());
    auto ex = ReadDoor<DoorEx>(DoorExRecord());
    ex->Activate(nullptr);
    for (int f = 0; f < 5; ++f)
        Frame(*ex);
    MemoryStream moving;
    ASSERT_EQ(ex->Serialize(moving, 1, nullptr, nullptr), 1);
    const Rect half{kClosed.left, kClosed.top, kClosed.right, kClosed.bottom - 5};
    EXPECT_EQ(moving.Bytes(), Usable(ActorType::DoorEx, half, "gate.png", 0)
                                  .Word(1)
                                  .Word(0)
                                  .Word(0)
                                  .Word(kClosed.bottom)
                                  .Bytes());
}

TEST_F(DoorTest, ADoorExReversesInMidMotionAndStopsAtItsEnds) {
    RunAt(60);
    EXPECT_EQ(DoorEx().GetMotionAxis(), 2);
    auto door = ReadDoor<DoorEx>(DoorExRecord());
    EXPECT_EQ(door->Activate(nullptr), 1);  // passes it on
    for (int f = 0; f < 10; ++f)
        ASSERT_EQ(Frame(*door), 1);
    EXPECT_EQ(door->GetRect().bottom, kClosed.bottom - 10);
    EXPECT_EQ(door->OnItemUsed(), MenuAction::ActivateTargets);  // reverses
    EXPECT_EQ(door->IsOpen(), 0);
    for (int f = 0; f < 10; ++f)
        Frame(*door);
    EXPECT_EQ(door->GetRect().bottom, kClosed.bottom);
    EXPECT_EQ(door->IsMoving(), 1);
    Frame(*door);  // one past the range maximum: back on it, and stopped
    EXPECT_EQ(door->GetRect().bottom, kClosed.bottom);
    EXPECT_EQ(door->IsMoving(), 0);
    EXPECT_TRUE(sfx.IsPlaying(door->GetSound2()));

    // Opening stops 17 pixels below its top, in level 17 at 2.
    for (int level : {3, 17}) {
        auto open = ReadDoor<DoorEx>(DoorExRecord(), level);
        open->Activate(nullptr);
        for (int f = 0; f < 60; ++f)
            Frame(*open);
        EXPECT_EQ(open->GetRect().bottom - kClosed.top, level == 17 ? 2 : 17) << level;
        EXPECT_EQ(open->IsMoving(), 0);
        // The whole picture is squeezed into what is left.
        EXPECT_TRUE(Shows(110, kClosed.top, kRed));
    }
}

TEST_F(DoorTest, LevelNineteensDoorExIsHeardFromTheHero) {
    RunAt(60);
    struct Case {
        int level, part, listenerY;
        bool stopHeard;
    };
    const Case cases[] = {
        {19, 1, 320, true}, {19, 1, 900, false}, {19, 2, 900, true}, {7, 1, 900, true}};
    for (const Case& c : cases) {
        auto door = ReadDoor<DoorEx>(DoorExRecord(), c.level, c.part);
        door->SetListenerPos(110, c.listenerY);
        door->Activate(nullptr);
        Frame(*door);
        EXPECT_TRUE(sfx.IsPlaying(door->GetSound1())) << c.level << "/" << c.part;
        for (int f = 0; f < 30; ++f)
            Frame(*door);
        ASSERT_EQ(door->IsMoving(), 0);
        EXPECT_EQ(sfx.IsPlaying(door->GetSound2()) == 1, c.stopHeard) << c.level << "/" << c.part;
        EXPECT_FALSE(sfx.IsPlaying(door->GetSound1()));
        sfx.Stop(door->GetSound2());
    }
}

class BlownDoorTest : public DoorTest {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // The intact door red on the left, its remains blue on the right.
        Image door(20, 68, kRed);
        door.Fill(10, 0, 20, 68, kBlue);
        AddPicture("l4_doorexp.png", door);
        Image sheet(4 * 51, 4 * 51, kGreen);
        sheet.At(0, 0) = test::kKey;
        AddPicture("bigexp1s.bmp", sheet);
        AddSound("explosion1.wav");
        OpenPacks();
    }
};

TEST_F(BlownDoorTest, TheLevelFourDoorShrinksAtOnceAndBlowsUpHalfASecondLater) {
    RunAt(30);
    DoorExplosion door;
    door.SetLevel(4);
    door.SetSoundEnabled(1);
    ASSERT_EQ(door.SetUp(&gfx, &sfx, 0), 1);
    EXPECT_EQ(door.GetRect(), (Rect{360, 191, 370, 259}));
    EXPECT_EQ(door.GetMenuID(), 2);
    EXPECT_EQ(*door.GetItemConList().At(0), "Dinamite");
    EXPECT_EQ(door.GetBitmapName(), "l4_doorexp.png");
    EXPECT_EQ(door.GetSound1Name(), "explosion1.wav");
    ASSERT_GE(door.GetExplosion(), 0);
    ASSERT_EQ(Frame(door), 1);
    EXPECT_TRUE(Shows(365, 200, kRed));  // the left half, stretched

    EXPECT_EQ(door.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(door.GetRect(), (Rect{360, 249, 370, 259}));  // low remains, at once
    EXPECT_EQ(door.IsActive(), 0);
    int firstBlast = 0, lastBlast = 0;
    for (int frame = 1; frame <= 90; ++frame) {
        ASSERT_EQ(Frame(door), 1);
        const bool blast = Shows(345, 230, kGreen);
        if (blast && !firstBlast)
            firstBlast = frame;
        if (blast)
            lastBlast = frame;
        // The door stands, full height, until the blast; then its remains.
        EXPECT_TRUE(Shows(365, 195, firstBlast && frame > firstBlast ? kBlue : kRed)) << frame;
        EXPECT_EQ(sfx.IsPlaying(door.GetSound1()) == 1, firstBlast != 0) << frame;
    }
    // Clock -5 at ten a second: the blast shows from 0.5 s for 16 frames of 0.1 s.
    EXPECT_EQ(firstBlast, 15);
    EXPECT_EQ(lastBlast, 60);
    EXPECT_EQ(door.IsExploding(), 0);
    EXPECT_EQ(door.Activate(nullptr), 0);  // activation does nothing
    EXPECT_EQ(door.GetRect().top, 249);

    const int surfaces = gfx.GetSurfaceCount();
    door.Release(&gfx, &sfx);
    EXPECT_EQ(gfx.GetSurfaceCount(), surfaces - 1);
    EXPECT_EQ(door.GetExplosion(), -1);
}

TEST_F(BlownDoorTest, TheLevelFourDoorFailsItsSetUpWithoutItsPictures) {
    DoorExplosion door;
    door.SetBitmapName("missing.png");
    EXPECT_EQ(door.SetUp(&gfx, &sfx, 1), 0);  // no picture to key
    pictures = PackWriter();
    AddPicture("l4_doorexp.png", 20, 68, kRed);
    OpenPacks();
    DoorExplosion noSheet;
    EXPECT_EQ(noSheet.SetUp(&gfx, &sfx, 0), 0);
}

class SlidingDoorTest : public DoorTest {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        AddPicture("door.png", 15, 51, kRed);
        AddPicture("door2.png", 15, 51, kBlue);
        AddSound("move.wav", 5.0);
        AddSound("stop.wav");
        OpenPacks();
    }
};

TEST_F(SlidingDoorTest, TheSlidingDoorMovesBetweenItsPlacesInFiftyOneSteps) {
    RunAt(30);  // 40 steps a second: one a frame
    SlidingDoor door;
    door.SetSoundEnabled(1);
    ASSERT_EQ(door.SetUp(&gfx, &sfx, 0), 1);
    EXPECT_EQ(door.IsUpper(), 1);
    EXPECT_EQ(door.GetRect(), SlidingDoor::kUpperPlace);
    EXPECT_EQ(door.GetBitmapName(), "door.png");
    ASSERT_EQ(Frame(door), 1);
    EXPECT_TRUE(Shows(67, 230, kBlue));
    EXPECT_TRUE(Shows(67, 300, 0));

    EXPECT_EQ(door.Activate(nullptr), 0);
    EXPECT_EQ(door.GetRect(), SlidingDoor::kLowerPlace);  // at once
    for (int f = 0; f < 20; ++f)
        ASSERT_EQ(Frame(door), 1);
    // Twenty steps down: the upper door shrinks from its top, the lower grows.
    EXPECT_EQ(door.GetSlideOffset(), 20);
    EXPECT_TRUE(Shows(67, 225, 0));
    EXPECT_TRUE(Shows(67, 235, kBlue));
    EXPECT_TRUE(Shows(67, 290, kRed));
    EXPECT_TRUE(Shows(67, 300, 0));
    int frames = 20;
    while (door.IsMoving() && frames < 100) {
        Frame(door);
        ++frames;
    }
    EXPECT_EQ(frames, 52);  // past 51 steps
    EXPECT_EQ(door.GetSlideOffset(), 51);
    EXPECT_TRUE(Shows(67, 300, kRed));
    EXPECT_TRUE(Shows(67, 240, 0));

    // Saved, it loads standing at the place of its flag.
    MemoryStream out;
    ASSERT_EQ(door.Serialize(out, 1, nullptr, nullptr), 1);
    SlidingDoor loaded;
    MemoryStream in(std::vector<uint8_t>(out.Bytes().begin() + 2, out.Bytes().end()));
    ASSERT_EQ(loaded.Serialize(in, 0, &gfx, &sfx), 1);
    EXPECT_EQ(loaded.IsUpper(), 0);
    EXPECT_EQ(loaded.IsMoving(), 0);
    ASSERT_EQ(Frame(loaded), 1);
    EXPECT_TRUE(Shows(67, 300, kRed));

    // Moving up the upper door grows from the bottom of its place.
    door.Activate(nullptr);
    for (int f = 0; f < 20; ++f)
        Frame(door);
    EXPECT_TRUE(Shows(67, 245, kBlue));
    EXPECT_TRUE(Shows(67, 235, 0));
    EXPECT_TRUE(Shows(67, 300, kRed));
    EXPECT_TRUE(Shows(67, 310, 0));

    const int surfaces = gfx.GetSurfaceCount();
    door.Release(&gfx, &sfx);
    EXPECT_EQ(gfx.GetSurfaceCount(), surfaces - 1);
}

TEST_F(DoorTest, ABarrierStopsBlockingAtOnceExceptInLevelFourteen) {
    RunAt(30);
    for (int level : {7, 14}) {
        Barrier barrier;
        barrier.SetLevel(level);
        EXPECT_EQ(barrier.Activate(nullptr), 1) << level;
        EXPECT_EQ(barrier.IsActive(), level == 14 ? 1 : 0);
        EXPECT_EQ(barrier.GetSound1Request(), level == 14 ? 0 : 1);
        // 90 a second, past 72: 0.8 s, the 24th or 25th frame at 30 a second.
        int frames = 0;
        while (barrier.IsActive() && frames < 100) {
            Frame(barrier);
            ++frames;
        }
        EXPECT_NEAR(frames, level == 14 ? 24 : 0, 1) << level;
        EXPECT_EQ(barrier.IsDelayRunning(), level == 14 ? 0 : 1);
    }
    Barrier used;
    EXPECT_EQ(used.OnItemUsed(), MenuAction::ActivateTargets);
    EXPECT_EQ(used.IsActive(), 0);
    EXPECT_EQ(used.GetSound1Request(), 1);

    // Saved while it waits, it is saved open.
    Barrier waiting;
    waiting.SetLevel(14);
    ASSERT_EQ(ReadBack(waiting, Usable(ActorType::Barrier, kClosed, "").Bytes()), 1);
    waiting.Activate(nullptr);
    MemoryStream out;
    ASSERT_EQ(waiting.Serialize(out, 1, nullptr, nullptr), 1);
    EXPECT_EQ(waiting.IsActive(), 1);
    Barrier loaded;
    ASSERT_EQ(ReadBack(loaded, out.Bytes()), 1);
    EXPECT_EQ(loaded.IsActive(), 0);
}

// Selects entry `selected` of a menu of `count` enabled entries.
void Choose(ActionMenu& menu, int count, int selected) {
    while (menu.GetItemCount() < count)
        menu.AddItem("entry", MenuItemState::Enabled);
    menu.ResetSelection();
    for (int i = 0; i < count && menu.GetSelection() != selected; ++i)
        menu.SelectNext();
    ASSERT_EQ(menu.GetSelection(), selected);
}

TEST(DoorAndPlaceRules, MenusActivationsAndItems) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ActionActor>()> make;
        int entry0, entry1, entry2;
        int activate, itemUsed;
    };
    const int use = MenuAction::UseItem, show = MenuAction::ShowMessage, none = MenuAction::None;
    const int pass = MenuAction::ActivateTargets;
    const Case cases[] = {
        {"Door", [] { return std::make_unique<Door>(); }, use, show, none, 0, pass},
        {"DoorEx", [] { return std::make_unique<DoorEx>(); }, use, show, none, 1, pass},
        {"DoorExplosion", [] { return std::make_unique<DoorExplosion>(); }, use, none, none, 0,
         pass},
        {"Barrier", [] { return std::make_unique<Barrier>(); }, use, show, none, 1, pass},
        {"LadderPlace", [] { return std::make_unique<LadderPlace>(); }, use, show, none, 0, pass},
        {"MetalBridge", [] { return std::make_unique<MetalBridge>(); }, use, show, none, 0, pass},
    };
    for (const Case& c : cases) {
        const int wanted[3] = {c.entry0, c.entry1, c.entry2};
        for (int entry = 0; entry < 3; ++entry) {
            auto object = c.make();
            ActionMenu menu;
            Choose(menu, 3, entry);
            object->SetMenu(&menu);
            object->SetMenuID(1);
            EXPECT_EQ(object->GetMenuAction(), wanted[entry]) << c.name << " entry " << entry;
        }
        EXPECT_EQ(c.make()->Activate(nullptr), c.activate) << c.name;
        EXPECT_EQ(c.make()->OnItemUsed(), c.itemUsed) << c.name;
    }
    EXPECT_EQ(SlidingDoor().Activate(nullptr), 0);
    EXPECT_EQ(Rope().Activate(nullptr), 0);
    EXPECT_EQ(RopeLadder().Activate(nullptr), 0);
}

// Records: every class writes back what it read, and a record cut short fails.
TEST(DoorRecords, EveryDoorWritesWhatItReadsAndFailsWhenCutShort) {
    std::vector<RecordCase> cases;
    cases.push_back(
        {"Door", [] { return std::make_unique<Door>(); }, Usable(ActorType::Door).Word(1).Bytes()});
    // Direction, and a negative range minimum read back sign-extended.
    cases.push_back({"DoorEx", [] { return std::make_unique<DoorEx>(); },
                     Usable(ActorType::DoorEx).Word(0).Word(1).Word(0xFFF6).Word(340).Bytes()});
    cases.push_back({"DoorExplosion", [] { return std::make_unique<DoorExplosion>(); },
                     Usable(ActorType::DoorExplosion).Bytes()});
    cases.push_back(
        {"SlidingDoor", [] { return std::make_unique<SlidingDoor>(); },
         ActorRecord(ActorType::SlidingDoor, 60, 75, 276, 327, "door.png", 0, 0, "move.wav", "")
             .Int32(0)
             .Bytes()});
    cases.push_back({"Barrier", [] { return std::make_unique<Barrier>(); },
                     Usable(ActorType::Barrier).Bytes()});
    ASSERT_NO_FATAL_FAILURE(test::ExpectEachRoundTripsAndFailsCutShort(cases));
    Door door;
    ASSERT_EQ(ReadBack(door, cases[0].bytes), 1);
    EXPECT_EQ(door.IsOpen(), 1);
    EXPECT_EQ(door.GetMenuID(), 4);
    DoorEx ex;
    ASSERT_EQ(ReadBack(ex, cases[1].bytes), 1);
    EXPECT_EQ(ex.GetDirection(), 1);
    EXPECT_EQ(ex.GetRangeMin(), -10);
    EXPECT_EQ(ex.GetRangeMax(), 340);
    SlidingDoor sliding;
    ASSERT_EQ(ReadBack(sliding, cases[3].bytes), 1);
    EXPECT_EQ(sliding.IsUpper(), 0);
}

}  // namespace
}  // namespace tavrel
