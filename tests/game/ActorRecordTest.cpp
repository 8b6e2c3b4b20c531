/*
 * Checks the byte layout of actor records. ActorRecord builds the common head, each test appends
 * the fields of its class in file order, ReadBack fills an actor from the bytes, and Written turns
 * it into bytes again for comparison. A field read in the wrong order or width therefore shows up
 * in a getter or in the rewritten bytes. Later tests feed records that are cut short or hold
 * overlong texts and expect a return of 0, and the last one checks that the setters keep names
 * within the same limits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordBytes.h"
#include "RecordRoundTrip.h"
#include "TestActors.h"
#include "actors/ActionActor.h"
#include "actors/ActorType.h"
#include "actors/Hazard.h"
#include "actors/Item.h"
#include "actors/ItemHolder.h"
#include "actors/MovingHazard.h"
#include "actors/ToggleActor.h"
#include "platform/ByteStream.h"
#include "platform/DebugOutput.h"

namespace tavrel {
namespace {

using test::ReadBack;
using test::RecordBytes;
using test::RecordCase;
using test::Written;

using test::ActorRecord;

TEST(ActorRecord, HazardReadsHandAssembledBytes) {
    // After the type come left, right, top and bottom, an order unlike that of Rect, then the
    // picture, motion axis, hidden flag and two sound names. The hazard's own tail is its damage
    // and active flag.
    const auto bytes = ActorRecord(14, 100, 120, 50, 70, "spikes.png", 0, 1, "fire.wav")
                           .Float(30.0f)
                           .Word(1)
                           .Bytes();
    Hazard h;
    ASSERT_EQ(ReadBack(h, bytes), 1);
    EXPECT_EQ(h.GetRect(), (Rect{100, 50, 120, 70}));
    EXPECT_EQ(h.GetX(), 100.0f);
    EXPECT_EQ(h.GetY(), 50.0f);
    EXPECT_EQ(h.GetBitmapName(), "spikes.png");
    EXPECT_EQ(h.IsHidden(), 1);
    EXPECT_EQ(h.GetSound1Name(), "fire.wav");
    EXPECT_EQ(h.GetSound2Name(), "");
    EXPECT_EQ(h.GetSurface(), -1);  // no graphics engine: nothing loaded
    EXPECT_EQ(h.GetSound1(), -1);
    EXPECT_EQ(h.GetDamage(), 30.0f);
    EXPECT_EQ(h.IsActive(), 1);
    EXPECT_EQ(h.IsHazard(), 1);
    EXPECT_EQ(Written(h), bytes);
}

TEST(ActorRecord, MovingHazardKeepsNegativeCoordinates) {
    // The words are 16 bits wide and must be read as signed: -40 is stored as 65496 and would come
    // back as that number otherwise.
    const auto bytes = ActorRecord(15, -20, 0, 40, 60, "", 1)
                           .Float(5.0f)
                           .Word(1)
                           .Word(1)        // direction
                           .Word(-40)      // range min, left of the screen
                           .Word(300)      // range max
                           .Word(0)        // pausing
                           .Float(2.0f)    // pause duration
                           .Float(0.5f)    // pause timer
                           .Float(100.0f)  // speed
                           .Word(0)        // pause at ends
                           .Bytes();
    MovingHazard m;
    ASSERT_EQ(ReadBack(m, bytes), 1);
    EXPECT_EQ(m.GetRect(), (Rect{-20, 40, 0, 60}));
    EXPECT_EQ(m.GetX(), -20.0f);
    EXPECT_EQ(m.GetMotionAxis(), 1);
    EXPECT_EQ(m.GetDirection(), 1);
    EXPECT_EQ(m.GetRangeMin(), -40);
    EXPECT_EQ(m.GetRangeMax(), 300);
    EXPECT_EQ(m.GetPauseDuration(), 2.0f);
    EXPECT_EQ(m.GetPauseTimer(), 0.5f);
    EXPECT_EQ(m.GetSpeed(), 100.0f);
    EXPECT_EQ(m.GetPauseAtEnds(), 0);
    EXPECT_EQ(Written(m), bytes);
}

// Writes the part shared by the usable classes. It ends with the message, and what a subclass or a
// special picture adds is appended after it: a faucet's state, a toggle's switch state or a
// holder's item name.
RecordBytes ActionActorTail(RecordBytes bytes) {
    bytes.Word(2).Word(1).Word(3).Word(2).Word(7);  // targets (part 1, actor 3), (2, 7)
    bytes.Word(2).Text("Key").Text("Rope");         // accepted items
    bytes.Word(1).Word(0).Word(4);                  // active, one-shot, menu id
    bytes.Word(1).Text("closeup.png");              // extra bitmap
    bytes.Word(1).Text("A heavy lock.");            // message
    return bytes;
}

TEST(ActorRecord, ActionActorReadsHandAssembledBytes) {
    const auto bytes = ActionActorTail(ActorRecord(24, 10, 40, 20, 60, "lock.png")).Bytes();
    ActionActor a;
    ASSERT_EQ(ReadBack(a, bytes), 1);
    // The record stores targets as pairs, but the actor splits them into two lists. Equal indexes
    // belong together, so entry 1 means part 2, actor 7; adding to or removing from one list alone
    // would break the pairing.
    ASSERT_EQ(a.GetTargetPartList().GetCount(), 2);
    EXPECT_EQ(*ActionActor::GetListEntry(a.GetTargetPartList(), 0), 1);
    EXPECT_EQ(*ActionActor::GetListEntry(a.GetTargetActorList(), 0), 3);
    EXPECT_EQ(*ActionActor::GetListEntry(a.GetTargetPartList(), 1), 2);
    EXPECT_EQ(*ActionActor::GetListEntry(a.GetTargetActorList(), 1), 7);
    EXPECT_EQ(ActionActor::GetListEntry(a.GetTargetActorList(), 2), nullptr);
    EXPECT_EQ(*ActionActor::GetListEntry(a.GetItemConList(), 1), "Rope");
    EXPECT_EQ(a.IsActive(), 1);
    EXPECT_EQ(a.IsOneShot(), 0);
    EXPECT_EQ(a.GetMenuID(), 4);
    EXPECT_EQ(a.GetExtraBitmapName(), "closeup.png");
    EXPECT_EQ(a.GetMessage(), "A heavy lock.");
    EXPECT_EQ(Written(a), bytes);
}

TEST(ActorRecord, EmptyItemNamesAreSkippedAndTheCountAdvances) {
    RecordBytes bytes = ActorRecord(24, 0, 10, 0, 10);
    // The count of 3 covers the empty names too. They must be consumed but not kept, or the words
    // after them would be read from the wrong place. The bytes are not compared afterwards,
    // because the list now holds one name where the record had three.
    bytes.Word(0).Word(3).Text("").Text("Key").Text("").Word(1).Word(1).Word(0).Word(0).Word(0);
    ActionActor a;
    ASSERT_EQ(ReadBack(a, bytes.Bytes()), 1);
    ASSERT_EQ(a.GetItemConList().GetCount(), 1);
    EXPECT_EQ(*ActionActor::GetListEntry(a.GetItemConList(), 0), "Key");
}

TEST(ActorRecord, FaucetStoresItsOpenState) {
    // The picture name makes this a faucet and adds a 32-bit open state to the end of the record.
    // The spelling differs in case from the one in AllRecords, and both must be recognised; an
    // ordinary type 24 record has no such field.
    const auto bytes =
        ActionActorTail(ActorRecord(24, 0, 10, 0, 10, "L23_ACOM_Faucet.png")).Int32(1).Bytes();
    ActionActor a;
    ASSERT_EQ(ReadBack(a, bytes), 1);
    EXPECT_EQ(a.IsFaucet(), 1);
    EXPECT_EQ(a.IsFaucetOpen(), 1);
    EXPECT_EQ(Written(a), bytes);
}

TEST(ActorRecord, ToggleAndHolderExtendTheUsableRecord) {
    const auto toggle =
        ActionActorTail(ActorRecord(53, 0, 10, 0, 10, "l24_bricks_floor.png")).Int32(0).Bytes();
    ToggleActor t;
    // A new toggle starts at 1, so the 0 seen after reading can only have come from the record.
    EXPECT_EQ(t.GetSwitchState(), 1);
    ASSERT_EQ(ReadBack(t, toggle), 1);
    EXPECT_EQ(t.GetSwitchState(), 0);
    EXPECT_EQ(t.IsBricksFloor(), 1);
    EXPECT_EQ(Written(t), toggle);

    const std::string held(127, 'h');  // the longest name a holder keeps
    const auto holder = ActionActorTail(ActorRecord(42, 0, 10, 0, 10)).Text(held).Bytes();
    ItemHolder h;
    ASSERT_EQ(ReadBack(h, holder), 1);
    EXPECT_EQ(h.GetItemName(), held);
    EXPECT_EQ(Written(h), holder);
}

TEST(ActorRecord, ItemReadsOnlyTheFieldsItsFlagsAskFor) {
    // Has picture 0 and combinable 0: the record ends at permanent.
    const auto plain = ActorRecord(1, 50, 90, 10, 30, "key.png")
                           .Word(0)
                           .Word(0)
                           .Word(0)
                           .Text("Key")
                           .Text("A rusty key")
                           .Word(0)
                           .Word(0)
                           .Word(0)
                           .Word(1)
                           .Bytes();
    Item item;
    ASSERT_EQ(ReadBack(item, plain), 1);
    EXPECT_EQ(item.GetName(), "Key");
    EXPECT_EQ(item.GetCaption(), "A rusty key");
    EXPECT_EQ(item.IsPermanent(), 1);
    EXPECT_EQ(item.GetExtraBitmap(), -1);
    EXPECT_EQ(Written(item), plain);

    const auto full = ActorRecord(1, 50, 90, 10, 30, "crown.png")
                          .Word(1)
                          .Word(5)
                          .Word(7)
                          .Text("crown")
                          .Text("")
                          .Word(1)
                          .Word(1)
                          .Word(1)
                          .Word(0)
                          .Text("crown_big.png")
                          .Text("royal")
                          .Bytes();
    Item crown;
    // The rewritten bytes are not compared for this one: the stored right edge of 90 turns into 50
    // + 20 = 70 on reading, so the record would not come back unchanged.
    ASSERT_EQ(ReadBack(crown, full), 1);
    EXPECT_EQ(crown.GetRect().right, 70);  // a crown is 20 pixels wide, whatever was stored
    EXPECT_EQ(crown.IsTaken(), 1);
    EXPECT_EQ(crown.GetExtraBitmapName(), "crown_big.png");
    EXPECT_EQ(crown.GetCombineName(), "royal");
    EXPECT_EQ(crown.GetDirection(), 1);
    EXPECT_EQ(crown.GetRangeMax(), 7);
}

// Every class, read and written again, gives its record back unchanged.
std::vector<RecordCase> AllRecords() {
    // The head uses different values for the four edges and the two sounds, so two fields swapped
    // on writing would change the bytes.
    const auto base = [](int type, std::string_view bitmap = "pic.png") {
        return ActorRecord(type, 1, 30, 2, 40, bitmap, 2, 0, "a.wav", "b.wav");
    };
    std::vector<RecordCase> cases;
    // The hazard has to stay first, since the cut-short test takes entry 0 as its example. Each
    // case carries a maker and not an actor, so a fresh object can be built for a read.
    cases.push_back({"Hazard", [] { return std::make_unique<Hazard>(); },
                     base(14).Float(3.5f).Word(0).Bytes()});
    cases.push_back({"MovingHazard", [] { return std::make_unique<MovingHazard>(); },
                     base(15)
                         .Float(1.0f)
                         .Word(1)
                         .Word(0)
                         .Word(0)
                         .Word(99)
                         .Word(1)
                         .Float(2.0f)
                         .Float(0.25f)
                         .Float(60.0f)
                         .Word(1)
                         .Bytes()});
    cases.push_back({"ActionActor", [] { return std::make_unique<ActionActor>(); },
                     ActionActorTail(base(24)).Bytes()});
    cases.push_back({"Faucet", [] { return std::make_unique<ActionActor>(); },
                     ActionActorTail(base(24, "l23_acom_faucet.png")).Int32(0).Bytes()});
    cases.push_back({"ToggleActor", [] { return std::make_unique<ToggleActor>(); },
                     ActionActorTail(base(53)).Int32(1).Bytes()});
    cases.push_back({"ItemHolder", [] { return std::make_unique<ItemHolder>(); },
                     ActionActorTail(base(42)).Text("Lamp oil").Bytes()});
    cases.push_back({"Item", [] { return std::make_unique<Item>(); },
                     base(1)
                         .Word(0)
                         .Word(0)
                         .Word(0)
                         .Text("Fork")
                         .Text("A fork")
                         .Word(0)
                         .Word(1)
                         .Word(1)
                         .Word(0)
                         .Text("fork_big.png")
                         .Text("cutlery")
                         .Bytes()});
    return cases;
}

TEST(ActorRecord, EveryClassWritesWhatItReads) {
    test::ExpectEachWritesWhatItReads(AllRecords());
}

std::string g_trace;
void Capture(std::string_view text) {
    g_trace += text;
}

TEST(ActorRecord, ARecordCutShortAtAnyByteFails) {
    // The records cut short below produce error text, which goes into g_trace while Capture is
    // installed. The former sink is kept so that it can be put back at the end for the tests that
    // follow.
    const DebugOutputSink old = SetDebugOutputSink(&Capture);
    test::ExpectEachFailsCutShort(AllRecords());
    // The bitmap name and motion axis report a read error; the rest fail silently.
    g_trace.clear();
    Hazard h;
    // This copies the bytes out, because the vector returned by AllRecords is gone after this
    // statement.
    const auto bytes = AllRecords()[0].bytes;
    // Type and four edges take 2 + 4 * 2 = 10 bytes, so 11 bytes end just inside the picture name,
    // the read that reports its error.
    EXPECT_EQ(ReadBack(h, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 11)), 0);
    EXPECT_NE(g_trace.find("Read error.\n"), std::string::npos) << g_trace;
    g_trace.clear();
    // Six bytes hold the type, left and right and stop before top, where a failed read says
    // nothing.
    EXPECT_EQ(ReadBack(h, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6)), 0);
    EXPECT_EQ(g_trace, "");
    SetDebugOutputSink(old);
}

TEST(ActorRecord, ATextLongerThanItsBufferFailsTheRecord) {
    // Each string is one character too long for its field: the limits are 255, 127 and 63
    // characters, as the next test shows, which leaves room for a terminator in 256, 128 and 64.
    // Apart from that one text the records are complete, so a failure cannot come from missing
    // bytes.
    const std::string s256(256, 'n'), s128(128, 'n'), s64(64, 'n');
    struct {
        const char* what;
        std::function<std::unique_ptr<Actor>()> make;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"bitmap name", [] { return std::make_unique<Hazard>(); },
         ActorRecord(14, 0, 1, 0, 1, s256).Float(1).Word(1).Bytes()},
        {"sound name", [] { return std::make_unique<Hazard>(); },
         ActorRecord(14, 0, 1, 0, 1, "", 0, 0, "", s256).Float(1).Word(1).Bytes()},
        {"accepted item", [] { return std::make_unique<ActionActor>(); },
         ActorRecord(24, 0, 1, 0, 1)
             .Word(0)
             .Word(1)
             .Text(s64)
             .Word(1)
             .Word(1)
             .Word(0)
             .Word(0)
             .Word(0)
             .Bytes()},
        {"message", [] { return std::make_unique<ActionActor>(); },
         ActorRecord(24, 0, 1, 0, 1)
             .Word(0)
             .Word(0)
             .Word(1)
             .Word(1)
             .Word(0)
             .Word(0)
             .Word(1)
             .Text(s256)
             .Bytes()},
        {"held item", [] { return std::make_unique<ItemHolder>(); },
         ActorRecord(42, 0, 1, 0, 1)
             .Word(0)
             .Word(0)
             .Word(1)
             .Word(1)
             .Word(0)
             .Word(0)
             .Word(0)
             .Text(s128)
             .Bytes()},
        {"item name", [] { return std::make_unique<Item>(); },
         ActorRecord(1, 0, 1, 0, 1)
             .Word(0)
             .Word(0)
             .Word(0)
             .Text(s64)
             .Text("")
             .Word(0)
             .Word(0)
             .Word(0)
             .Word(0)
             .Bytes()},
        {"caption", [] { return std::make_unique<Item>(); },
         ActorRecord(1, 0, 1, 0, 1)
             .Word(0)
             .Word(0)
             .Word(0)
             .Text("x")
             .Text(s256)
             .Word(0)
             .Word(0)
             .Word(0)
             .Word(0)
             .Bytes()},
    };
    for (const auto& c : cases) {
        auto actor = c.make();
        EXPECT_EQ(ReadBack(*actor, c.bytes), 0) << c.what;
    }
}

TEST(ActorRecord, NamesSetInCodeNeverOutgrowTheirRecord) {
    test::PlainActor a;
    // The setters cut a long name where the reader would refuse it: 300 becomes 255, and below 200
    // becomes 127 and 100 becomes 63. Without the cut, a name set in code could be written into a
    // record that can no longer be read.
    a.SetBitmapName(std::string(300, 'b'));
    EXPECT_EQ(a.GetBitmapName().size(), 255u);
    ItemHolder h;
    h.SetItemName(std::string(200, 'i'));
    EXPECT_EQ(h.GetItemName().size(), 127u);
    EXPECT_EQ(h.AddItemCon(std::string(100, 'k')), 1);
    EXPECT_EQ(ActionActor::GetListEntry(h.GetItemConList(), 0)->size(), 63u);
    MemoryStream out;
    // The 1 selects writing. The holder now carries a held item and an accepted item that are both
    // at their full length, the longest texts these two fields may store.
    EXPECT_EQ(h.Serialize(out, 1, nullptr, nullptr), 1);
}

}  // namespace
}  // namespace tavrel
