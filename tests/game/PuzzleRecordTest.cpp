// The records of the puzzle windows, against bytes assembled by hand from the
// file layout: read, written back the same, and refused when cut short.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "PuzzleTestSupport.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/ClockPuzzle.h"
#include "puzzles/FlagsPuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"
#include "puzzles/HoroscopePuzzle.h"
#include "puzzles/MysticStonesPuzzle.h"
#include "puzzles/PortraitPuzzle.h"
#include "puzzles/TrophyPuzzle.h"
#include "puzzles/TurnedTilesPuzzle.h"

namespace tavrel {
namespace {

using namespace test;

// Compares puzzle windows with their serialized form in both directions. Each RecordCase pairs a
// window and its set-up with bytes built by PuzzleRecord, and Cases() feeds two parameterized
// tests: one sets a window up and writes it, the other reads the bytes into a window that was not
// set up. The plain tests cover the fields that follow the shared part of the record: the castle's
// variant and the clock's index and hand. This helper counts names from 1, so "Box " with 4 gives
// "Box 1" to "Box 4".
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

struct RecordCase {
    const char* name;
    // A new window of the class, given what its set-up needs before it runs.
    std::function<std::unique_ptr<AssembleWindow>()> make;
    // Expected to return 1; only the writing test calls it.
    std::function<int(AssembleWindow&)> setUp;
    std::vector<uint8_t> bytes;  // its record once set up, type id first
};

void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

// Both engines are null, so the expected bytes must not depend on pictures or sounds being loaded.
template <class T>
std::function<int(AssembleWindow&)> SetUpOf() {
    return [](AssembleWindow& w) { return static_cast<T&>(w).SetUp(nullptr, nullptr, 0); };
}

template <class T>
std::function<std::unique_ptr<AssembleWindow>()> Make() {
    return [] { return std::make_unique<T>(); };
}

// Rectangles are given here as left, top, right, bottom, while PuzzleRecord writes left, right,
// top, bottom. The arguments after the piece names are the active flag, the menu id and the
// reward; Cards alone adds a message, which is stored before the reward.
std::vector<RecordCase> Cases() {
    return {
        {"Cards", Make<CardsPuzzle>(), SetUpOf<CardsPuzzle>(),
         PuzzleRecord({540, 327, 550, 344}, {{5, 53}, {5, 58}}, Numbered("Cards ", 3), 1, 21, "", 1,
                      "You need 12 cards here.")
             .Bytes()},
        {"GeoPicture", Make<GeoPicturePuzzle>(), SetUpOf<GeoPicturePuzzle>(),
         PuzzleRecord({420, 429, 430, 446}, {{4, 52}}, {}, 1, 9, "").Bytes()},
        {"Portrait", Make<PortraitPuzzle>(), SetUpOf<PortraitPuzzle>(),
         PuzzleRecord({442, 395, 476, 429}, {{3, 51}}, Numbered("Box ", 4), 1, 6, "").Bytes()},
        {"CastlePicture",
         [] {
             // Set in the factory because set-up needs it. The same value is expected as the extra
             // Int32 at the end of the record.
             auto p = std::make_unique<CastlePicturePuzzle>();
             p->SetVariant(1);
             return p;
         },
         SetUpOf<CastlePicturePuzzle>(),
         PuzzleRecord({260, 344, 270, 361}, {{1, 42}}, {}, 1, 9, "").Int32(1).Bytes()},
        {"Flags", Make<FlagsPuzzle>(), SetUpOf<FlagsPuzzle>(),
         PuzzleRecord({110, 72, 130, 106}, {{2, 15}}, Numbered("Flag ", 9), 1, 3, "").Bytes()},
        {"Trophy", Make<TrophyPuzzle>(), SetUpOf<TrophyPuzzle>(),
         PuzzleRecord({153, 292, 170, 327}, {{2, 37}}, Numbered("Trophy ", 3), 1, 4, "").Bytes()},
        {"Horoscope", Make<HoroscopePuzzle>(), SetUpOf<HoroscopePuzzle>(),
         PuzzleRecord({150, 276, 170, 310}, {{1, 13}, {1, 14}}, {}, 1, 2, "").Bytes()},
        {"Balls", Make<BallsPuzzle>(), SetUpOf<BallsPuzzle>(),
         PuzzleRecord({538, 157, 548, 174}, {{3, 61}}, {}, 1, 9, "").Bytes()},
        {"RotatePieces", Make<RotatePiecesPuzzle>(), SetUpOf<RotatePiecesPuzzle>(),
         PuzzleRecord({510, 280, 530, 310}, {{2, 32}}, Numbered("Puzzle Part ", 6), 1, 7, "")
             .Bytes()},
        {"Clock",
         [] {
             // Index 1 goes with "Photograph B" and is stored after the reward, followed by the
             // hand.
             auto p = std::make_unique<ClockPuzzle>();
             p->SetClockIndex(1);
             return p;
         },
         SetUpOf<ClockPuzzle>(),
         // Clock B, its hand up.
         PuzzleRecord({374, 72, 391, 106}, {{3, 52}}, {"Photograph B"}, 1, 10, "")
             .Int32(1)
             .Int32(ClockPuzzle::Up)
             .Bytes()},
        {"MysticStones", Make<MysticStonesPuzzle>(), SetUpOf<MysticStonesPuzzle>(),
         PuzzleRecord({355, 76, 374, 106}, {}, Numbered("Mystic Stones ", 4), 1, 3, "MysticStone")
             .Bytes()},
    };
}

class PuzzleRecords : public ::testing::TestWithParam<RecordCase> {};

TEST_P(PuzzleRecords, SetUpWritesTheRecordItsLayoutGives) {
    const RecordCase& c = GetParam();
    auto window = c.make();
    ASSERT_EQ(c.setUp(*window), 1);
    // The whole vector is compared, so a field too many, too few or out of order fails, and so
    // does a wrong type id.
    EXPECT_EQ(Written(*window), c.bytes);
}

TEST_P(PuzzleRecords, HandAssembledRecordReadsBackAndFailsCutShort) {
    const RecordCase& c = GetParam();
    auto window = c.make();
    // ReadBack gives 1 only if the reader succeeds and also uses up all the bytes.
    ASSERT_EQ(ReadBack(*window, c.bytes), 1);
    EXPECT_EQ(Written(*window), c.bytes);
    // ReadBack drops the two-byte type id, so the window has to know its type without being told
    // by the stream.
    EXPECT_EQ(window->GetType(), 32);
    // The length counts bytes after the type id. For a 40-byte record it runs from 0 to 37, the
    // last being one byte short of the full 38. Adding 2 on the left avoids an unsigned
    // subtraction that could wrap.
    for (size_t length = 0; length + 2 < c.bytes.size(); ++length) {
        // A new window for each cut, so nothing left by a partial read can help the next one.
        auto cut = c.make();
        EXPECT_EQ(ReadBack(*cut, c.bytes, length), 0) << "cut at " << length;
    }
}

INSTANTIATE_TEST_SUITE_P(All, PuzzleRecords, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuzzleRecord, CastleVariantAndClockHandComeBackFromTheRecord) {
    CastlePicturePuzzle castle;
    // No SetVariant() call comes first, so the 1 checked below can only come from the record.
    ASSERT_EQ(ReadBack(castle, PuzzleRecord({0, 0, 1, 1}, {}, {}, 1, 9, "").Int32(1).Bytes()), 1);
    EXPECT_EQ(castle.GetVariant(), 1);

    ClockPuzzle clock;  // index 0 until the record says otherwise
    ASSERT_EQ(ReadBack(clock, PuzzleRecord({0, 0, 1, 1}, {}, {}, 1, 11, "")
                                  .Int32(2)
                                  .Int32(ClockPuzzle::Down)
                                  .Bytes()),
              1);
    EXPECT_EQ(clock.GetClockIndex(), 2);
    EXPECT_EQ(clock.GetHand(), ClockPuzzle::Down);
}

// The variant, the clock and the hand pick pictures and answers from tables:
// a record naming one outside them is broken.
TEST(PuzzleRecord, VariantClockOrHandOutsideTheirTablesFailTheRecord) {
    // Values just outside the table; variant 1 is accepted in the test above.
    for (int variant : {-1, 2}) {
        CastlePicturePuzzle castle;
        EXPECT_EQ(
            ReadBack(castle, PuzzleRecord({0, 0, 1, 1}, {}, {}, 1, 9, "").Int32(variant).Bytes()),
            0)
            << variant;
    }
    // Pairs of clock index and hand. Each spoils one value and leaves the other at 0, so both
    // checks are proved separately.
    const int bad[][2] = {{3, 0}, {-1, 0}, {0, 4}, {0, -1}};
    for (const auto& [index, hand] : bad) {
        ClockPuzzle clock;
        EXPECT_EQ(
            ReadBack(clock,
                     PuzzleRecord({0, 0, 1, 1}, {}, {}, 1, 9, "").Int32(index).Int32(hand).Bytes()),
            0)
            << index << " " << hand;
    }
    // Set-up refuses the same index that a record may not hold, so a bad index fails by either
    // route.
    ClockPuzzle unknown;
    unknown.SetClockIndex(3);
    EXPECT_EQ(unknown.SetUp(nullptr, nullptr, 0), 0);
}

}  // namespace
}  // namespace tavrel
