// The records of the code, number and password windows, against bytes put
// together by hand: what each one's set-up builds is written byte for byte,
// read back whole, and refused when cut short or damaged.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "RecordBytes.h"
#include "platform/ByteStream.h"
#include "platform/DebugOutput.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/ManualClock.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "puzzles/ComputerPuzzle.h"
#include "puzzles/MathPuzzle.h"
#include "puzzles/SafePuzzle.h"

namespace tavrel {
namespace {

using test::ActorRecord;
using test::RecordBytes;
using Bytes = std::vector<uint8_t>;

// The usable object's fields after the actor record, then the reward name.
RecordBytes WindowTail(RecordBytes bytes, std::vector<std::pair<int, int>> targets, int active,
                       int menuId, std::string_view message, std::string_view reward) {
    // The count goes first as a word and each target follows as two, so {{4, 55}} comes out as 1,
    // 4, 55 and an empty list as a lone 0.
    bytes.Word(static_cast<int>(targets.size()));
    for (auto [part, actor] : targets)
        bytes.Word(part).Word(actor);
    bytes.Word(0);                            // no accepted items
    bytes.Word(active).Word(1).Word(menuId);  // active, one-shot, menu id
    bytes.Word(0);                            // no close-up
    if (message.empty())
        bytes.Word(0);
    else
        bytes.Word(1).Text(message);
    return bytes.Text(reward);
}

// The bytes serve both ways: as what the set-up must write and as what a fresh window must read
// back.
struct RecordCase {
    const char* name;
    // The level must be known before both set-up and reading, as it changes the fields: the door
    // stands at 582 in level 3 and at 460 in level 25, and the safe's record ends earlier in level
    // 5.
    int level;
    // A window as its level's set-up builds it, before the set-up runs.
    std::function<std::unique_ptr<AssembleWindow>()> make;
    std::function<int(AssembleWindow&)> setUp;
    Bytes bytes;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordCase; without it a failure would dump the raw bytes of the struct.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// The cast is unchecked, so a case's make has to build the very class named here as T.
template <class T>
std::function<int(AssembleWindow&)> SetUpOf() {
    return [](AssembleWindow& w) { return static_cast<T&>(w).SetUp(nullptr, nullptr, 0); };
}

std::vector<RecordCase> Cases() {
    // The corners go left, right, top, bottom, unlike Rect, which takes left, top, right, bottom:
    // 582, 595, 55, 106 here is Rect{582, 55, 595, 106}.
    const auto door = [](int l, int r, int t, int b) {
        return ActorRecord(32, l, r, t, b, "door_keyL.png", 0, 0, "door_move.wav", "door_stop.wav");
    };
    const auto safe = [](int l, int r, int t, int b) {
        return ActorRecord(32, l, r, t, b, "l5_safe.png");
    };
    const auto spot = [](int l, int r, int t, int b) { return ActorRecord(32, l, r, t, b); };
    const auto safeVariant = [](int v) {
        return [v] {
            auto s = std::make_unique<SafePuzzle>();
            s->SetVariant(v);
            return s;
        };
    };
    const auto computer = [](int two) {
        return [two] {
            auto c = std::make_unique<ComputerPuzzle>();
            c->SetTwoPasswords(two);
            return c;
        };
    };
    return {
        {"DoorLevel3", 3, [] { return std::make_unique<CodedDoorPuzzle>(); },
         SetUpOf<CodedDoorPuzzle>(), WindowTail(door(582, 595, 55, 106), {}, 1, 6, "", "").Bytes()},
        {"DoorLevel25", 25, [] { return std::make_unique<CodedDoorPuzzle>(); },
         SetUpOf<CodedDoorPuzzle>(),
         WindowTail(door(460, 473, 310, 361), {}, 1, 19, "", "").Bytes()},
        // In level 5 nothing follows the reward.
        {"SafeLevel5", 5, safeVariant(0), SetUpOf<SafePuzzle>(),
         WindowTail(safe(51, 75, 296, 327), {}, 1, 6, "", "Bearing").Bytes()},
        {"UpperSafeLevel25", 25, safeVariant(0), SetUpOf<SafePuzzle>(),
         WindowTail(safe(18, 42, 347, 378), {}, 1, 12, "", "Golden coins").Int32(0).Bytes()},
        {"LowerSafeLevel25", 25, safeVariant(1), SetUpOf<SafePuzzle>(),
         WindowTail(safe(18, 42, 415, 446), {}, 1, 12, "", "Silver coins").Int32(1).Bytes()},
        {"Math", 21, [] { return std::make_unique<MathPuzzle>(); }, SetUpOf<MathPuzzle>(),
         WindowTail(spot(119, 135, 89, 123), {{2, 59}}, 1, 7,
                    "The numbers follow each other in a logical way.", "")
             .Bytes()},
        {"OnePassword", 25, computer(0), SetUpOf<ComputerPuzzle>(),
         WindowTail(spot(80, 90, 89, 106), {{4, 55}}, 1, 15, "", "").Int32(0).Bytes()},
        {"TwoPasswords", 25, computer(1), SetUpOf<ComputerPuzzle>(),
         WindowTail(spot(199, 209, 89, 106), {{4, 56}}, 1, 20, "", "").Int32(1).Bytes()},
    };
}

// A second argument of 1 makes Serialize write and 0 makes it read, and it returns 1 on success.
// The check is EXPECT because ASSERT can't be used in a function that returns a value.
Bytes Written(Actor& a) {
    MemoryStream out;
    EXPECT_EQ(a.Serialize(out, 1, nullptr, nullptr), 1);
    return out.Bytes();
}

// The loader reads the type id in front of the record itself.
int ReadBack(Actor& a, const Bytes& withType, size_t* left = nullptr) {
    // The type id takes the first two bytes, so callers must pass at least that many; exactly two
    // give an empty stream.
    MemoryStream in(Bytes(withType.begin() + 2, withType.end()));
    const int read = a.Serialize(in, 0, nullptr, nullptr);
    if (left)
        *left = in.Remaining();
    return read;
}

class CodePuzzleRecord : public ::testing::TestWithParam<RecordCase> {
  protected:
    // Each call gives a new window, so nothing from an earlier set-up or read can stand in for a
    // field the record failed to bring.
    std::unique_ptr<AssembleWindow> Make() {
        auto w = GetParam().make();
        w->SetLevel(GetParam().level);
        w->SetSoundEnabled(1);
        return w;
    }
};

TEST_P(CodePuzzleRecord, SetUpWritesTheHandAssembledBytesAndReadsThemBack) {
    const RecordCase& c = GetParam();
    auto built = Make();
    ASSERT_EQ(c.setUp(*built), 1);
    EXPECT_EQ(built->GetType(), 32);
    EXPECT_EQ(Written(*built), c.bytes);

    auto read = Make();
    size_t left = 1;
    ASSERT_EQ(ReadBack(*read, c.bytes, &left), 1);
    EXPECT_EQ(left, 0u);
    EXPECT_EQ(read->GetRect(), built->GetRect());
    EXPECT_EQ(read->GetMenuID(), built->GetMenuID());
    EXPECT_EQ(read->GetRewardItemName(), built->GetRewardItemName());
    // Writing the read window again also covers the fields that have no comparison above, such as
    // the targets and the trailing number.
    EXPECT_EQ(Written(*read), c.bytes);
}

TEST_P(CodePuzzleRecord, ARecordCutShortAtAnyByteFails) {
    // The sink is put back by hand at the end, so the loop uses EXPECT: an ASSERT would return
    // early and leave the output muted for later tests.
    const DebugOutputSink old = SetDebugOutputSink([](std::string_view) {});
    const Bytes& bytes = GetParam().bytes;
    // A cut at 2 leaves nothing after the type id, and the full length is left out because it
    // would read well.
    for (size_t cut = 2; cut < bytes.size(); ++cut) {
        auto w = Make();
        EXPECT_EQ(ReadBack(*w, Bytes(bytes.begin(), bytes.begin() + cut)), 0) << "cut at " << cut;
    }
    SetDebugOutputSink(old);
}

// The case name becomes the end of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, CodePuzzleRecord, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CodePuzzleRecord, ASafeVariantOtherThanTheTwoSafesFailsTheRecord) {
    // The values just outside 0 and 1 are tried, and 0x10000, whose low 16 bits are zero: a reader
    // that kept only those would take it for the upper safe.
    for (int variant : {-1, 2, 0x10000}) {
        const Bytes bytes = WindowTail(ActorRecord(32, 18, 42, 347, 378, "l5_safe.png"), {}, 1, 12,
                                       "", "Golden coins")
                                .Int32(variant)
                                .Bytes();
        SafePuzzle s;
        s.SetLevel(25);
        EXPECT_EQ(ReadBack(s, bytes), 0) << variant;
    }
}

TEST(CodePuzzleRecord, TheComputerReadsWhichItIs) {
    const Bytes bytes =
        WindowTail(ActorRecord(32, 199, 209, 89, 106), {{4, 56}}, 0, 20, "", "").Int32(1).Bytes();
    ComputerPuzzle c;  // made as the one-password kind: the record says otherwise
    c.SetLevel(25);
    ASSERT_EQ(ReadBack(c, bytes), 1);
    EXPECT_EQ(c.HasTwoPasswords(), 1);
    EXPECT_EQ(c.IsActive(), 0);
    EXPECT_EQ(c.WantsKeyboard(), 1);
}

// The door's rise is not in its record: a door saved while rising is saved
// risen, and one an older game saved midway rises on once read.
TEST(CodePuzzleRecord, ADoorSavedWhileRisingIsSavedRisen) {
    CodedDoorPuzzle door;
    door.SetLevel(3);
    ASSERT_EQ(door.SetUp(nullptr, nullptr, 0), 1);
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
    // The last argument of 1 solves the window although no code has been entered.
    ASSERT_EQ(door.ClickHotSpot(1, sfx, 1), AssembleResult::Close);
    ASSERT_EQ(door.IsOpening(), 1);
    // Risen means the top stays at 55 and the bottom is at 72 instead of 106, with the active word
    // at 0.
    const Bytes risen =
        WindowTail(ActorRecord(32, 582, 595, 55, 72, "door_keyL.png"), {}, 0, 6, "", "").Bytes();
    EXPECT_EQ(Written(door), risen);
    // The door in play goes on rising from where it is.
    EXPECT_EQ(door.GetRect(), (Rect{582, 55, 595, 106}));
    EXPECT_EQ(door.IsOpening(), 1);

    CodedDoorPuzzle loaded;
    loaded.SetLevel(3);
    ASSERT_EQ(ReadBack(loaded, risen), 1);
    EXPECT_EQ(loaded.GetRect(), (Rect{582, 55, 595, 72}));
    EXPECT_EQ(loaded.IsOpening(), 0);
    EXPECT_EQ(loaded.IsActive(), 0);

    CodedDoorPuzzle midway;
    midway.SetLevel(3);
    // A bottom at 90 lies between risen at 72 and shut at 106, and the active word is 0, so the
    // door takes up its rise and asks for its sound.
    ASSERT_EQ(ReadBack(midway, WindowTail(ActorRecord(32, 582, 595, 55, 90, "door_keyL.png"), {}, 0,
                                          6, "", "")
                                   .Bytes()),
              1);
    EXPECT_EQ(midway.IsOpening(), 1);
    EXPECT_EQ(midway.GetSound1Request(), 1);
    // A locked door stands as it is.
    CodedDoorPuzzle locked;
    locked.SetLevel(3);
    ASSERT_EQ(ReadBack(locked, WindowTail(ActorRecord(32, 582, 595, 55, 106, "door_keyL.png"), {},
                                          1, 6, "", "")
                                   .Bytes()),
              1);
    EXPECT_EQ(locked.IsOpening(), 0);
}

}  // namespace
}  // namespace tavrel
