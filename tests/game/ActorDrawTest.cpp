/*
 * Draws actors into the engine's back buffer and counts pixels of a known colour to see what was
 * shown. A test adds its pictures, calls OpenPacks, reads an actor from hand-built record bytes,
 * runs Update and then counts, and that order matters because reading the record is what loads the
 * picture. Pictures made from just a size and a colour carry one magenta corner pixel, which the
 * colour key may hide, so many counts fall one short of the area.
 */
#include <gtest/gtest.h>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "TestActors.h"
#include "actors/ActionActor.h"
#include "actors/ActionMenu.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MovingHazard.h"
#include "actors/ToggleActor.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::kBlue;
using test::kGreen;
using test::kKey;
using test::kRed;

class ActorDraw : public test::ActorWorld {};

// A usable object of another type, as a level-object class would be.
class TypedActionActor : public ActionActor {
  public:
    // Serialize starts after the type word, so the type must already be set when the record is
    // read.
    explicit TypedActionActor(int type) { type_ = type; }
};

// A plain usable record after the actor record: no targets, no items,
// active, one-shot flags as given, no menu, no close-up, no message.
test::RecordBytes Usable(test::RecordBytes bytes, int active = 1) {
    // Two zero counts come first, then active, one-shot (1 here), the menu id and the flags for a
    // close-up and a message. The builder is passed by value and returned, so a caller can append
    // its own fields, as the holder test does with its item name.
    bytes.Word(0).Word(0).Word(active).Word(1).Word(0).Word(0).Word(0);
    return bytes;
}

TEST_F(ActorDraw, APlainActorDrawsItsWholePictureOrNothing) {
    AddPicture("box.png", 10, 10, kRed);
    OpenPacks();
    test::PlainActor none;
    // An empty picture name is no error for a plain actor: the surface stays -1 and Update still
    // returns 1.
    ASSERT_EQ(Read(none, ActorRecord(3, 0, 10, 0, 10).Bytes()), 1);
    EXPECT_EQ(none.GetSurface(), -1);
    EXPECT_EQ(none.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(CountPixels(0, 0, 640, 480, kRed), 0);

    test::PlainActor box(20);
    // The record gives left, right, top, bottom, so this is (100, 50) to (120, 60). The name
    // differs in case from the packed one and must still be found.
    ASSERT_EQ(Read(box, ActorRecord(20, 100, 120, 50, 60, "BOX.png").Bytes()), 1);
    EXPECT_EQ(box.Update(gfx, sfx, timer), 1);
    // Stretched to 20 x 10; no key was set, so its magenta corner shows, doubled.
    EXPECT_EQ(CountPixels(100, 50, 120, 60, kRed), 198);

    // A picture the pack does not hold fails the record.
    test::PlainActor missing(20);
    EXPECT_EQ(Read(missing, ActorRecord(20, 0, 10, 0, 10, "nothere.png").Bytes()), 0);
}

TEST_F(ActorDraw, NarrowRollingBallsGetTheirOwnScaledSheet) {
    AddPicture("bigball.bmp", 8 * 48, 48, kRed);
    OpenPacks();
    // The width serves as right and bottom edge, which keeps the ball square.
    const auto record = [](int width) {
        return ActorRecord(15, 0, width, 0, width, "BigBall.BMP")
            .Float(1)
            .Word(1)
            .Word(1)
            .Word(0)
            .Word(300)
            .Word(0)
            .Float(0)
            .Float(0)
            .Float(0)
            .Word(1)
            .Bytes();
    };
    MovingHazard narrow, wide, wide2;
    ASSERT_EQ(Read(narrow, record(33)), 1);
    ASSERT_EQ(Read(wide, record(34)), 1);
    ASSERT_EQ(Read(wide2, record(40)), 1);
    EXPECT_EQ(gfx.GetSurfaceHeight(narrow.GetSurface()), 33);
    EXPECT_EQ(gfx.GetSurfaceHeight(wide.GetSurface()), 48);
    // Both wide balls share one surface at the stored height of 48. The narrow one needs its own,
    // since scaling the shared sheet to 33 would change the others as well.
    EXPECT_EQ(wide.GetSurface(), wide2.GetSurface());
    EXPECT_NE(narrow.GetSurface(), wide.GetSurface());
}

TEST_F(ActorDraw, UsableObjectsShowTheirUsedHalfOnceInactive) {
    AddHalves("lever.png", 20, 10, kRed, kBlue);
    AddPicture("plate.png", 20, 10, kGreen);
    OpenPacks();
    struct {
        int type;
        const char* picture;
        int active;
        uint32_t shown;
        int pixels;
    } cases[] = {
        {24, "lever.png", 1, kRed, 200},  // white is its key: the magenta corner shows
        {24, "lever.png", 0, kBlue, 200},
        {29, "lever.png", 0, kRed, 200},    // a motor mover keeps its first look
        {24, "plate.png", 0, kGreen, 199},  // only one look: the whole picture
    };
    for (const auto& c : cases) {
        gfx.ClearBackBuffer(0);
        TypedActionActor a(c.type);
        ASSERT_EQ(
            Read(a, Usable(ActorRecord(c.type, 100, 120, 100, 110, c.picture), c.active).Bytes()),
            1);
        EXPECT_EQ(a.Update(gfx, sfx, timer), 1);
        // The magenta corner lies in the red half, so the comparison takes 1 off for the red rows:
        // 200 becomes 199. The blue half has no such pixel, and the green row already says 199.
        EXPECT_EQ(CountPixels(100, 100, 120, 110, c.shown), c.pixels - (c.shown == kRed))
            << c.type << c.active;
    }
}

TEST_F(ActorDraw, AHolderShowsItselfEmptyOnceTaken) {
    AddHalves("shelf.png", 20, 10, kRed, kBlue);
    OpenPacks();
    ItemHolder h;
    ASSERT_EQ(Read(h, Usable(ActorRecord(42, 0, 20, 0, 10, "shelf.png")).Text("Lamp").Bytes()), 1);
    ActionMenu menu;
    menu.AddItem("Take", MenuItemState::Enabled);
    menu.ResetSelection();
    h.SetMenu(&menu);
    h.SetMenuID(1);
    h.Update(gfx, sfx, timer);
    EXPECT_EQ(CountPixels(0, 0, 20, 10, kRed), 199);  // its keyed corner left out
    // This call changes the look, with no new record read. The buffer needs no clearing before the
    // next Update, as 200 blue pixels cover the whole 20 x 10 rectangle.
    h.GetMenuAction();                                // taken
    h.Update(gfx, sfx, timer);
    EXPECT_EQ(CountPixels(0, 0, 20, 10, kBlue), 200);
}

TEST_F(ActorDraw, TheWeightDropsTwentyOnePixelsInSevenTenthsOfASecond) {
    Image sheet(54, 35, kRed);
    sheet.Fill(0, 15, 54, 35, kBlue);
    AddPicture("l23_acom_weight.png", sheet);
    OpenPacks();
    ActionActor w;
    ASSERT_EQ(Read(w, Usable(ActorRecord(24, 300, 354, 100, 102, "l23_acom_weight.png")).Bytes()),
              1);
    EXPECT_EQ(w.IsWeight(), 1);
    EXPECT_EQ(w.Update(gfx, sfx, timer), 1);  // hanging: not drawn
    EXPECT_EQ(CountPixels(300, 0, 354, 480, kBlue), 0);
    w.OnItemUsed();
    RunAt(50.0f);
    // Each pass adds 0.02 s. After pass 33 the clock has moved 34 * 0.02 = 0.68 s, just short of
    // 0.7, and all 40 passes make 0.8 s, enough to finish the fall.
    for (int frame = 0; frame < 40; ++frame) {
        ASSERT_EQ(w.Update(gfx, sfx, timer), 1);
        NextFrame(50.0);
        if (frame == 33) {
            EXPECT_EQ(w.IsWeightFalling(), 1);  // 0.68 s
        }
    }
    EXPECT_EQ(w.IsWeightFalling(), 0);
    // The exact comparison holds only if the fall is cut off at 21 and not left wherever the last
    // frame put it. The bottom edge follows: 102 + 21 = 123.
    EXPECT_EQ(w.GetWeightDrop(), 21.0f);
    EXPECT_EQ(w.GetRect().bottom, 123);
}

TEST_F(ActorDraw, BrickFloorShowsItsSecondLookWhenSwitchedAtLoad) {
    Image floor(132, 12, kRed);
    floor.Fill(66, 0, 132, 12, kBlue);
    AddPicture("l24_bricks_floor.png", floor);
    OpenPacks();
    ToggleActor t;
    // The switch state follows the usable record as a 32-bit value. With 1 the right 66 columns of
    // the 132 wide sheet show from the first Update.
    ASSERT_EQ(
        Read(t, Usable(ActorRecord(53, 0, 66, 0, 12, "l24_bricks_floor.png")).Int32(1).Bytes()), 1);
    EXPECT_EQ(t.Update(gfx, sfx, timer), 1);
    EXPECT_EQ(CountPixels(0, 0, 66, 12, kBlue), 66 * 12);
}

TEST_F(ActorDraw, ItemKeepsItsPictureAspect) {
    Image picture(40, 20, kRed);
    picture.At(0, 0) = kKey;  // the corner is the colour key
    AddPicture("key.png", picture);
    AddPicture("tall.png", 10, 20, kBlue);
    OpenPacks();
    const auto record = [](const char* picture) {
        return ActorRecord(1, 100, 120, 200, 220, picture)
            .Word(0)
            .Word(0)
            .Word(0)
            .Text("Key")
            .Text("A key")
            .Word(0)
            .Word(0)
            .Word(0)
            .Word(0)
            .Bytes();
    };
    Item key;
    ASSERT_EQ(Read(key, record("key.png")), 1);
    EXPECT_EQ(key.Update(gfx, sfx, timer), 1);
    // 40 x 20 into 20 x 20: 20 wide and 10 high from top + 5.
    EXPECT_EQ(CountPixels(100, 205, 120, 215, kRed), 200 - 1);  // less the keyed corner
    EXPECT_EQ(CountPixels(100, 200, 120, 205, kRed), 0);
    EXPECT_EQ(CountPixels(100, 215, 120, 220, kRed), 0);

    Item tall;
    ASSERT_EQ(Read(tall, record("tall.png")), 1);
    gfx.ClearBackBuffer(0);
    tall.Update(gfx, sfx, timer);
    // 10 x 20 into 20 x 20: 10 wide and 20 high from left + 5.
    EXPECT_EQ(CountPixels(105, 200, 115, 220, kBlue), 199);
    EXPECT_EQ(CountPixels(100, 200, 105, 220, kBlue), 0);

    // Read without a graphics engine it keeps no picture and still reads.
    Item blind;
    const auto bytes = record("key.png");
    // The first two bytes are the type word, which Serialize does not read; left in, they would
    // shift the fields after them. The 0 below selects reading.
    MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
    EXPECT_EQ(blind.Serialize(in, 0, nullptr, nullptr), 1);
    EXPECT_EQ(blind.GetSurface(), -1);
    EXPECT_EQ(blind.Update(gfx, sfx, timer), 0);  // no picture: the engine reports it
}

TEST_F(ActorDraw, AnActivatedItemFallsToItsShelfInLevelTwenty) {
    AddPicture("apple.png", 20, 20, kRed);
    OpenPacks();
    // Two frame rates show that the fall depends on elapsed time and not on the number of frames.
    for (float fps : {25.0f, 100.0f}) {
        Item apple;
        apple.SetLevel(20);
        ASSERT_EQ(Read(apple, ActorRecord(1, 300, 320, 10, 30, "apple.png")
                                  .Word(0)
                                  .Word(0)
                                  .Word(0)
                                  .Text("Apple")
                                  .Text("")
                                  .Word(0)
                                  .Word(0)
                                  .Word(0)
                                  .Word(0)
                                  .Bytes()),
                  1);
        test::PlainActor lock(71);
        apple.Activate(&lock);
        RunAt(fps);
        const int frames = static_cast<int>(fps);  // one second: 70 pixels
        for (int f = 0; f < frames; ++f) {
            gfx.ClearBackBuffer(0);
            ASSERT_EQ(apple.Update(gfx, sfx, timer), 1);
            NextFrame(fps);
        }
        // From 10 at 70 pixels a second the item reaches 80 after one second. The tolerance is one
        // frame's step, 2.8 pixels at 25 frames a second and 0.7 at 100, plus a little for
        // rounding.
        EXPECT_NEAR(apple.GetY(), 80.0f, 70.0f / fps + 0.01f) << fps;
        // Three more seconds would allow another 210 pixels, but the item must stop with its top
        // at 150, which is 140 pixels or two seconds below its start.
        for (int f = 0; f < 3 * frames; ++f) {
            gfx.ClearBackBuffer(0);
            apple.Update(gfx, sfx, timer);
            NextFrame(fps);
        }
        EXPECT_EQ(apple.IsMoving(), 0);
        EXPECT_EQ(apple.GetRect(), (Rect{300, 150, 320, 170}));
        EXPECT_EQ(CountPixels(300, 150, 320, 170, kRed), 399);  // drawn where it lies
    }
}

TEST_F(ActorDraw, AnItemNeedsAPictureWhenTheEngineIsThere) {
    OpenPacks();
    Item item;
    // The empty picture name that a plain actor accepts makes an item's record fail.
    EXPECT_EQ(Read(item, ActorRecord(1, 0, 20, 0, 20)
                             .Word(0)
                             .Word(0)
                             .Word(0)
                             .Text("Key")
                             .Text("")
                             .Word(0)
                             .Word(0)
                             .Word(0)
                             .Word(0)
                             .Bytes()),
              0);
}

}  // namespace
}  // namespace tavrel
