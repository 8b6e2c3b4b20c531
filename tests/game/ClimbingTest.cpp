// Ladders, ropes, the level-7 rope ladder, the ladder places of levels 5 and
// 24 and the level-1 bridge: set-ups, motion, drawing and records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/ActorType.h"
#include "actors/MenuAction.h"
#include "objects/climbing/Ladder.h"
#include "objects/climbing/LadderPlace.h"
#include "objects/climbing/MetalBridge.h"
#include "objects/climbing/Rope.h"
#include "objects/climbing/RopeLadder.h"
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
using test::Written;

// Puts pictures in flat known colours and the sounds into packs, so that single back-buffer pixels
// tell a test which object, and which rows of its picture, an update drew.
class ClimbingTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // The rope ladder: red rungs above, blue below, on its white key.
        Image ladder(34, 221, kRed);
        // The last 17 of the 221 rows are blue. Hung from y 242 to 463 the picture fits row for
        // row, so screen y 250 is row 8, red, and y 455 is row 213, blue.
        ladder.Fill(0, 204, 34, 221, kBlue);
        AddPicture("l7_ladderspec.png", ladder);
        AddPicture("l5_ladderspec.png", 34, 68, kGreen);
        AddPicture("l1_bridge.png", 77, 8, kBlue);
        AddPicture("rope.png", 6, 50, kRed);
        for (const char* s : {"hook.wav", "transporter_stop.wav", "t_wobble.wav", "car_repair.wav"})
            AddSound(s, 8.0);
        OpenPacks();
    }
    // One update on a cleared back buffer, so what is found there afterwards was drawn by this
    // call. The clock is not moved nor the timer ticked: the frame time stays the one the timer
    // was started with, 1/30 s after RunAt(30).
    int Frame(Actor& actor) {
        gfx.ClearBackBuffer(0);
        return actor.Update(gfx, sfx, timer);
    }
    bool Shows(int x, int y, uint32_t argb) const { return gfx.BackPixel(x, y) == Pixel565(argb); }
};

TEST_F(ClimbingTest, ARopeShowsAndHidesByActivationAndHangsLowInLevelTwentyThree) {
    for (int level : {3, 23}) {
        Rope rope;
        rope.SetLevel(level);
        // Both levels read the same record, a rope at y 100 to 150, so the level number alone
        // moves it. In level 23 red must show at both 330 and 400, 70 rows apart, more than the
        // picture's 50 rows could cover at their own size.
        ASSERT_EQ(ReadBack(rope, ActorRecord(3, 200, 206, 100, 150, "rope.png").Bytes(), &gfx), 1);
        ASSERT_EQ(Frame(rope), 1);
        EXPECT_EQ(Shows(203, 120, kRed), level != 23) << level;
        EXPECT_EQ(Shows(203, 400, kRed), level == 23) << level;
        EXPECT_EQ(Shows(203, 330, kRed), level == 23) << level;
        EXPECT_EQ(rope.Activate(nullptr), 0);
        EXPECT_EQ(rope.IsHidden(), 1);
        rope.Activate(nullptr);
        EXPECT_EQ(rope.IsHidden(), 0);
    }
    // Without a picture a rope's update still succeeds, unlike that of a bare LadderPlace.
    Rope bare;
    EXPECT_EQ(Frame(bare), 1);
    EXPECT_EQ(Ladder().GetMotionAxis(), 0);
}

TEST_F(ClimbingTest, TheRopeLadderUnrollsToTheFloorAtFortyPixelsASecond) {
    RunAt(30);
    RopeLadder ladder;
    ladder.SetSoundEnabled(1);
    ASSERT_EQ(ladder.SetUp(&gfx, &sfx, 0), 1);
    // A rope ladder shares its type with LadderPlace; the records of both carry type 40.
    EXPECT_EQ(ladder.GetType(), ActorType::LadderPlace);
    EXPECT_EQ(ladder.GetRect(), RopeLadder::kRolled);
    EXPECT_EQ(ladder.GetBitmapName(), "l7_ladderspec.png");
    EXPECT_EQ(ladder.GetSound2Name(), "transporter_stop.wav");
    ASSERT_EQ(Frame(ladder), 1);
    EXPECT_TRUE(Shows(250, 250, kRed));  // rolled: the top rows

    EXPECT_EQ(ladder.Activate(nullptr), 0);
    ASSERT_EQ(Frame(ladder), 1);
    EXPECT_TRUE(sfx.IsPlaying(ladder.GetSound1()));
    // It comes out of its roll: the lowest rows show first.
    EXPECT_TRUE(Shows(250, 245, kBlue));
    // Starts at 1 for the frame already run above. The limit of 400 makes a ladder that never
    // lands fail the count below rather than hang the test.
    int frames = 1;
    while (ladder.IsUnrolling() && frames < 400) {
        ASSERT_EQ(Frame(ladder), 1);
        ++frames;
    }
    // From y 259 to 463 is 204 pixels; at 40 pixels and 30 frames a second that is 204 * 30 / 40 =
    // 153 frames.
    EXPECT_NEAR(frames, (463 - 259) * 30 / 40, 1);  // 5.1 s
    EXPECT_EQ(ladder.GetRect().bottom, RopeLadder::kFloor);
    EXPECT_FALSE(sfx.IsPlaying(ladder.GetSound1()));
    EXPECT_TRUE(sfx.IsPlaying(ladder.GetSound2()));
    ASSERT_EQ(Frame(ladder), 1);
    EXPECT_TRUE(Shows(250, 250, kRed));
    EXPECT_TRUE(Shows(250, 455, kBlue));

    // Activated again it starts over from y 259.
    ladder.Activate(nullptr);
    Frame(ladder);
    EXPECT_LT(ladder.GetRect().bottom, 262);
}

TEST_F(ClimbingTest, ARopeLadderSavedWhileUnrollingIsSavedDown) {
    RunAt(30);
    RopeLadder ladder;
    ASSERT_EQ(ladder.SetUp(&gfx, nullptr, 0), 1);
    ladder.Activate(nullptr);
    for (int f = 0; f < 30; ++f)
        Frame(ladder);
    const int live = ladder.GetRect().bottom;
    ASSERT_LT(live, RopeLadder::kFloor);
    // The record gets 463 as its bottom, while the ladder itself keeps its live one, about 299
    // after a second, and goes on unrolling: saving must not disturb the running game.
    const auto bytes = Written(ladder);
    EXPECT_EQ(bytes, ActorRecord(40, 238, 272, 242, 463, "l7_ladderspec.png").Bytes());
    EXPECT_EQ(ladder.GetRect().bottom, live);
    EXPECT_EQ(ladder.IsUnrolling(), 1);

    RopeLadder loaded;
    ASSERT_EQ(ReadBack(loaded, bytes, &gfx, &sfx), 1);
    EXPECT_EQ(loaded.IsUnrolling(), 0);
    ASSERT_EQ(Frame(loaded), 1);
    EXPECT_TRUE(Shows(250, 250, kRed));  // the whole ladder, down to the floor
    EXPECT_TRUE(Shows(250, 455, kBlue));

    RopeLadder rolled;  // at rest it is saved as it stands
    ASSERT_EQ(rolled.SetUp(nullptr, nullptr, 0), 1);
    EXPECT_EQ(Written(rolled), ActorRecord(40, 238, 272, 242, 259, "l7_ladderspec.png").Bytes());
}

TEST_F(ClimbingTest, ARopeLadderOnAShortPictureDrawsOnlyRowsItHas) {
    // A new writer drops the fixture's pictures; OpenPacks then writes and opens the pack again
    // with the short one.
    pictures = PackWriter();
    AddPicture("l7_ladderspec.png", 34, 100, kRed);  // far shorter than the drop
    OpenPacks();
    RunAt(30);
    RopeLadder ladder;
    ASSERT_EQ(ladder.SetUp(&gfx, nullptr, 0), 1);
    ladder.Activate(nullptr);
    // The ladder's first row is 463 less its bottom, so it comes within the 100 rows once the
    // bottom passes 363. That is 104 pixels below 259, or 104 * 30 / 40 = 78 frames.
    int drawnFrom = 0;
    // Frames count from 1, which leaves 0 in drawnFrom to mean not drawn yet. Update must return 1
    // on the frames with no rows to draw as well.
    for (int frame = 1; ladder.IsUnrolling(); ++frame) {
        ASSERT_EQ(Frame(ladder), 1) << frame;
        if (!drawnFrom && Shows(250, 250, kRed))
            drawnFrom = frame;
    }
    // Nothing shows until the ladder's rows start within the picture's 100.
    EXPECT_NEAR(drawnFrom, (463 - 100 - 259) * 30 / 40, 2);
}

TEST_F(ClimbingTest, ALadderPlaceTakesItsLadderAndOnlyThenShowsIt) {
    struct Case {
        int level;
        Rect rect;
        int menuId, hasMessage;
        const char* sound;
    };
    const Case cases[] = {{5, {323, 242, 357, 293}, 1, 0, "t_wobble.wav"},
                          {24, {170, 276, 204, 344}, 7, 1, "car_repair.wav"}};
    for (const Case& c : cases) {
        LadderPlace place;
        place.SetLevel(c.level);
        place.SetSoundEnabled(1);
        ASSERT_EQ(place.SetUp(&gfx, &sfx, 0), 1);
        EXPECT_EQ(place.GetType(), ActorType::LadderPlace);
        EXPECT_EQ(place.GetRect(), c.rect) << c.level;
        EXPECT_EQ(place.GetMenuID(), c.menuId);
        EXPECT_EQ(place.HasMessage(), c.hasMessage);
        EXPECT_EQ(place.GetSound1Name(), c.sound);
        EXPECT_EQ(*place.GetItemConList().At(0), "Ladder");
        if (c.hasMessage) {
            EXPECT_EQ(place.GetMessage(), "I should go up there somehow.");
        }
        ASSERT_EQ(Frame(place), 1);
        const int x = c.rect.left + 10;
        EXPECT_EQ(CountPixels(0, 0, 640, 480, kGreen), 0);  // empty while active

        // Active here means still waiting for the ladder. Using the item ends that and asks,
        // through the returned action, for the targets to be activated.
        EXPECT_EQ(place.OnItemUsed(), MenuAction::ActivateTargets);
        EXPECT_EQ(place.IsActive(), 0);
        ASSERT_EQ(Frame(place), 1);
        EXPECT_TRUE(sfx.IsPlaying(place.GetSound1()));
        // The ladder reaches 17 pixels above the place.
        EXPECT_TRUE(Shows(x, c.rect.top - 16, kGreen)) << c.level;
        EXPECT_TRUE(Shows(x, c.rect.bottom - 1, kGreen));
        // For level 5 the ladder's top is 242 - 17 = 225, so y 226 is green and y 224 is still
        // clear.
        EXPECT_TRUE(Shows(x, c.rect.top - 18, 0));

        // Read from a save, it keeps its record's message and rectangle.
        LadderPlace loaded;
        loaded.SetLevel(c.level);
        ASSERT_EQ(ReadBack(loaded, Written(place), &gfx, &sfx), 1);
        EXPECT_EQ(loaded.GetRect(), c.rect);
        EXPECT_EQ(loaded.GetMessage(), place.GetMessage());
        EXPECT_EQ(loaded.IsActive(), 0);
        // One entry shows that reading does not add the item to a list that already has it.
        EXPECT_EQ(loaded.GetItemConList().GetCount(), 1);
    }
    LadderPlace bare;
    EXPECT_EQ(Frame(bare), 0);  // a place without its picture fails the frame
}

TEST_F(ClimbingTest, TheMetalBridgeShowsNothingUntilLaidThenTheLongLowPlank) {
    MetalBridge bridge;
    EXPECT_EQ(bridge.GetRect(), MetalBridge::kPlace);
    EXPECT_EQ(bridge.GetMenuID(), 3);
    bridge.SetSoundEnabled(1);
    ASSERT_EQ(bridge.SetUp(&gfx, &sfx), 1);
    // The picture is loaded even now, so the absence of blue below means the bridge holds back its
    // drawing, not that it has nothing to draw.
    EXPECT_GE(bridge.GetSurface(), 0);
    ASSERT_EQ(Frame(bridge), 1);
    EXPECT_EQ(CountPixels(0, 0, 640, 480, kBlue), 0);

    // Its own target: the item used on it activates it through the engine.
    EXPECT_EQ(bridge.OnItemUsed(), MenuAction::ActivateTargets);
    // No game runs here to carry out the returned action, so the test activates the bridge as its
    // own target, which lays it and moves it from kPlace to kLaid.
    EXPECT_EQ(bridge.Activate(&bridge), 0);
    EXPECT_EQ(bridge.IsLaid(), 1);
    EXPECT_EQ(bridge.IsActive(), 0);
    EXPECT_EQ(bridge.GetRect(), MetalBridge::kLaid);
    ASSERT_EQ(Frame(bridge), 1);
    EXPECT_TRUE(Shows(230, 442, kBlue));
    EXPECT_TRUE(sfx.IsPlaying(bridge.GetSound1()));

    MetalBridge loaded;
    loaded.SetSoundEnabled(1);
    ASSERT_EQ(ReadBack(loaded, Written(bridge), &gfx, &sfx), 1);
    EXPECT_EQ(loaded.IsLaid(), 1);
    EXPECT_EQ(loaded.GetRect(), MetalBridge::kLaid);
    EXPECT_GE(loaded.GetSound1(), 0);
}

TEST(ClimbingRecords, EveryClassWritesWhatItReadsAndFailsWhenCutShort) {
    // The layout LadderPlace and MetalBridge share: base record, target, item list, flags and
    // message. The bridge adds one more word, 1 when it is laid.
    auto usable = [](int type) {
        RecordBytes b =
            ActorRecord(type, 323, 357, 242, 293, "l5_ladderspec.png", 0, 0, "t_wobble.wav", "");
        b.Word(1).Word(1).Word(4);  // part 1, actor 4
        b.Word(1).Text("Ladder");
        b.Word(0).Word(1).Word(1).Word(0);  // inactive, one-shot, menu 1, no close-up
        b.Word(1).Text("I should go up there somehow.");
        return b;
    };
    // The checks after the round trips pick the rope as cases[1] and the bridge as cases[4], so
    // the order matters.
    const std::vector<RecordCase> cases = {
        {"Ladder", [] { return std::make_unique<Ladder>(); },
         ActorRecord(2, 90, 130, 300, 400).Bytes()},
        {"Rope", [] { return std::make_unique<Rope>(); },
         ActorRecord(3, 200, 206, 100, 150, "rope.png", 0, 1).Bytes()},
        {"RopeLadder", [] { return std::make_unique<RopeLadder>(); },
         ActorRecord(40, 238, 272, 242, 463, "l7_ladderspec.png", 0, 0, "hook.wav",
                     "transporter_stop.wav")
             .Bytes()},
        {"LadderPlace", [] { return std::make_unique<LadderPlace>(); }, usable(40).Bytes()},
        {"MetalBridge", [] { return std::make_unique<MetalBridge>(); }, usable(34).Word(1).Bytes()},
    };
    // A fatal failure inside the helper returns from the helper alone; this macro ends the test
    // too.
    ASSERT_NO_FATAL_FAILURE(test::ExpectEachRoundTripsAndFailsCutShort(cases));
    MetalBridge bridge;
    ASSERT_EQ(ReadBack(bridge, cases[4].bytes), 1);
    EXPECT_EQ(bridge.IsLaid(), 1);
    Rope rope;
    ASSERT_EQ(ReadBack(rope, cases[1].bytes), 1);
    EXPECT_EQ(rope.IsHidden(), 1);
}

}  // namespace
}  // namespace tavrel
