// The records of the moving platforms, the motor mover and the terrain
// pieces, against bytes laid out by hand: each reads into the right fields,
// writes back the same bytes, and fails when cut short anywhere.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "actors/ActorType.h"
#include "objects/platforms/Lift.h"
#include "objects/platforms/MotorMover.h"
#include "objects/platforms/Transporter.h"
#include "objects/terrain/CrumblingTile.h"
#include "objects/terrain/Drawbridge.h"
#include "objects/terrain/InvisibleWall.h"
#include "objects/terrain/PushBox.h"
#include "objects/terrain/SinkingPlatform.h"
#include "objects/terrain/Spring.h"
#include "objects/terrain/Strip.h"
#include "platform/ByteStream.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;
namespace at = ActorType;

// Builds actor records byte by byte and feeds them to freshly made objects. Records() pairs each
// byte string with a factory from Make; one test sends the whole table through the shared
// round-trip check, and another reads entries by index and compares single fields. The table's
// order therefore matters: inserting a row in the middle shifts the indices used by the field
// test. The last two tests cover records that must be refused.
template <class T>
std::function<std::unique_ptr<Actor>()> Make(int level = 1, int part = 1) {
    // Each call returns a new object, so nothing read earlier carries over. The level is set
    // before any bytes are read, because the layout of a PushBox record depends on it.
    return [=] {
        auto a = std::make_unique<T>();
        a->SetLevel(level);
        a->SetLevelPart(part);
        return a;
    };
}

// A usable object's record with one target, one accepted item and a message.
RecordBytes Usable(int type) {
    // ActorRecord takes left, right, top, bottom, whereas Rect lists left, top, right, bottom:
    // 200, 260, 300, 320 here spans x 200 to 260 and y 300 to 320.
    RecordBytes b = ActorRecord(type, 200, 260, 300, 320, "", 2, 0, "motor.wav", "halt.wav");
    b.Word(1).Word(2).Word(5);          // target: part 2, actor 5
    b.Word(1).Text("Crank");            // accepted item
    b.Word(1).Word(1).Word(4).Word(0);  // active, one-shot, menu 4, no extra bitmap
    b.Word(1).Text("A motor.");
    return b;
}

RecordBytes Platform(int type) {
    // Direction 1, range -20 to 400, enabled, paused, 2.5 s into the pause.
    return ActorRecord(type, 100, 160, 200, 210, "", 2, 0, "move.wav", "stop.wav")
        .Word(1)
        .Word(-20)
        .Word(400)
        .Word(1)
        .Word(1)
        .Float(2.5f);
}

std::vector<RecordCase> Records() {
    std::vector<RecordCase> cases;
    cases.push_back({"Lift", Make<Lift>(), Platform(at::Lift).Bytes()});
    cases.push_back({"Transporter", Make<Transporter>(), Platform(at::Transporter).Bytes()});
    // After the usable part come four words of the mover's own: arrived, direction 0, and a range
    // from -4 to 320.
    cases.push_back({"MotorMover", Make<MotorMover>(10),
                     Usable(at::MotorMover).Word(1).Word(0).Word(-4).Word(320).Bytes()});
    // The sinking flag comes before the rising one; giving them different values shows up a reader
    // that mixes them.
    cases.push_back({"SinkingPlatform", Make<SinkingPlatform>(),
                     ActorRecord(at::SinkingPlatform, 100, 150, 300, 310, "", 0, 0, "sink.wav")
                         .Word(0)
                         .Word(1)
                         .Word(300)
                         .Word(420)
                         .Bytes()});
    // Done is 0 and triggered is 1, followed by the frame clock.
    cases.push_back({"CrumblingTile", Make<CrumblingTile>(),
                     ActorRecord(at::CrumblingTile, 100, 134, 300, 317, "", 0, 0, "crumble.wav")
                         .Word(0)
                         .Word(1)
                         .Float(3.5f)
                         .Bytes()});
    // Both end positions come first, 2 and 1, then the current one, which must equal one of them.
    cases.push_back(
        {"Drawbridge", Make<Drawbridge>(),
         ActorRecord(at::Drawbridge, 100, 110, 200, 260).Word(2).Word(1).Word(1).Bytes()});
    cases.push_back({"Strip", Make<Strip>(),
                     ActorRecord(at::Strip, 100, 300, 400, 410, "", 1).Word(1).Bytes()});
    cases.push_back(
        {"Spring", Make<Spring>(), ActorRecord(at::Spring, 100, 128, 400, 425).Word(50).Bytes()});
    cases.push_back({"InvisibleWall", Make<InvisibleWall>(),
                     ActorRecord(at::InvisibleWall, 1, 2, 3, 4).Bytes()});
    // Three layouts of one class: level 7 appends the state, level 4 appends nothing, and level 25
    // appends the state and then the armed flag.
    cases.push_back({"PushBox", Make<PushBox>(7),
                     ActorRecord(at::PushBox, 100, 132, 400, 432).Int32(0).Bytes()});
    cases.push_back({"PushBox in level 4", Make<PushBox>(4),
                     ActorRecord(at::PushBox, 100, 132, 400, 432).Bytes()});
    cases.push_back({"the level-25 PushBox", Make<PushBox>(25),
                     ActorRecord(at::PushBox, 100, 132, 400, 432, "L25_PushBox.png")
                         .Int32(1)
                         .Int32(0)
                         .Bytes()});
    return cases;
}

TEST(PlatformRecords, EveryClassWritesWhatItReadsAndFailsWhenCutShort) {
    test::ExpectEachRoundTripsAndFailsCutShort(Records());
}

TEST(PlatformRecords, FieldsLandWhereTheLayoutPutsThem) {
    const std::vector<RecordCase> cases = Records();
    // The platform fields differ from what a wrong offset would give: the range has a negative end
    // and the clock has a fraction.
    Lift lift;
    ASSERT_EQ(ReadBack(lift, cases[0].bytes), 1);
    EXPECT_EQ(lift.GetDirection(), 1);
    EXPECT_EQ(lift.GetRangeMin(), -20);  // signed
    EXPECT_EQ(lift.GetRangeMax(), 400);
    EXPECT_EQ(lift.IsEnabled(), 1);
    EXPECT_EQ(lift.IsPaused(), 1);
    EXPECT_EQ(lift.GetPauseClock(), 2.5f);
    // The speed is not in the record; it belongs to the class, which is why a Transporter that has
    // read nothing already reports its own.
    EXPECT_EQ(lift.GetSpeed(), 30.0f);
    EXPECT_EQ(lift.GetRect(), (Rect{100, 200, 160, 210}));
    EXPECT_EQ(Transporter().GetSpeed(), 18.0f);

    MotorMover mover;
    mover.SetLevel(10);
    ASSERT_EQ(ReadBack(mover, cases[2].bytes), 1);
    EXPECT_EQ(mover.HasArrived(), 1);
    EXPECT_EQ(mover.GetDirection(), 0);
    EXPECT_EQ(mover.GetRangeMin(), -4);
    EXPECT_EQ(mover.GetRangeMax(), 320);
    EXPECT_EQ(mover.GetMessage(), "A motor.");
    EXPECT_EQ(mover.IsMoving(), 0);

    SinkingPlatform sink;
    ASSERT_EQ(ReadBack(sink, cases[3].bytes), 1);
    EXPECT_EQ(sink.IsSinking(), 0);
    EXPECT_EQ(sink.IsRising(), 1);
    EXPECT_EQ(sink.GetRangeMin(), 300);
    EXPECT_EQ(sink.GetRangeMax(), 420);

    CrumblingTile tile;
    ASSERT_EQ(ReadBack(tile, cases[4].bytes), 1);
    EXPECT_EQ(tile.IsDone(), 0);
    EXPECT_EQ(tile.IsTriggered(), 1);
    EXPECT_EQ(tile.GetFrameClock(), 3.5f);

    Drawbridge bridge;
    ASSERT_EQ(ReadBack(bridge, cases[5].bytes), 1);
    EXPECT_EQ(bridge.GetOrientationA(), 2);
    EXPECT_EQ(bridge.GetOrientationB(), 1);
    EXPECT_EQ(bridge.GetOrientation(), 1);

    Spring spring;
    // Checked before reading as well, so that the 50 found afterwards can only have come from the
    // record.
    EXPECT_EQ(spring.GetBounceHeight(), 34);
    ASSERT_EQ(ReadBack(spring, cases[7].bytes), 1);
    EXPECT_EQ(spring.GetBounceHeight(), 50);

    PushBox box, level4, level25;
    // The level has to be set before ReadBack, or the box would expect the bytes of another
    // layout.
    box.SetLevel(7);
    ASSERT_EQ(ReadBack(box, cases[9].bytes), 1);
    EXPECT_EQ(box.GetState(), 0);
    level4.SetLevel(4);
    ASSERT_EQ(ReadBack(level4, cases[10].bytes), 1);
    EXPECT_EQ(level4.GetState(), 1);  // read back with the state it starts with
    level25.SetLevel(25);
    ASSERT_EQ(ReadBack(level25, cases[11].bytes), 1);
    EXPECT_EQ(level25.GetState(), 1);
    EXPECT_EQ(level25.IsArmed(), 0);
}

// A plank whose two positions are the same, opposite, or not sides at all,
// or that rests at neither, sweeps no square: its record is refused.
TEST(PlatformRecords, ADrawbridgeWithoutAQuarterTurnIsRefused) {
    // The two end positions, the current one, and what ReadBack must return: 1 for accepted, 0 for
    // refused.
    struct Codes {
        int a, b, current;
        int read;
    };
    // Accepted pairs join an odd code with an even one, such as 2 and 1. The pair 1 and 3 is
    // opposite, and 1, 2 with current 3 fails although the pair itself is a quarter turn.
    const Codes cases[] = {
        {2, 1, 1, 1}, {1, 2, 1, 1}, {3, 4, 4, 1},  {4, 3, 3, 1},  // quarter turns
        {2, 2, 2, 0}, {1, 3, 1, 0}, {2, 4, 4, 0},                 // equal, opposite
        {0, 1, 1, 0}, {5, 2, 2, 0}, {1, -2, 1, 0},                // outside 1 to 4
        {1, 2, 3, 0},                                             // at neither end
    };
    for (const Codes& c : cases) {
        Drawbridge d;
        const RecordBytes bytes =
            ActorRecord(at::Drawbridge, 100, 110, 200, 260).Word(c.a).Word(c.b).Word(c.current);
        EXPECT_EQ(ReadBack(d, bytes.Bytes()), c.read) << c.a << " " << c.b << " " << c.current;
    }
}

TEST(PlatformRecords, AStripAlongAnInvertedRectangleIsRefused) {
    Strip strip;
    // Left is 300 and right is 100, so the width would be -200; the flat strip below has both at
    // 300 and is accepted.
    EXPECT_EQ(ReadBack(strip, ActorRecord(at::Strip, 300, 100, 400, 410).Word(1).Bytes()), 0);
    Strip flat;  // no length at all is still a strip
    EXPECT_EQ(ReadBack(flat, ActorRecord(at::Strip, 300, 300, 400, 410).Word(1).Bytes()), 1);
}

}  // namespace
}  // namespace tavrel
