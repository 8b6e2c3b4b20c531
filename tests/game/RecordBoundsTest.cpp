// A count read from a record is checked before it drives a loop, an index or a
// draw: each record is written by the game with a count at its largest, read
// back, and refused once the count goes one past.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordRoundTrip.h"
#include "actors/ActionMenu.h"
#include "objects/switches/Lamps.h"
#include "platform/ByteStream.h"
#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/FlagsPuzzle.h"
#include "puzzles/TurnedTilesPuzzle.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel {
namespace {

using test::ReadBack;
using test::Written;

struct BoundCase {
    const char* name;
    int bound;  // the largest count a record may hold
    // The record, type word first, as the game writes it with `count`.
    std::function<std::vector<uint8_t>(int count)> write;
    // 1 when a fresh object (or menu) reads it.
    std::function<int(const std::vector<uint8_t>&)> read;
};

void PrintTo(const BoundCase& c, std::ostream* os) {
    *os << c.name;
}

// Lamps lit `count` times. The bound is the same in every level.
BoundCase LampsLit() {
    return {"lamps", 962,
            [](int count) {
                Lamps lamps;
                for (int i = 0; i < count; ++i)
                    lamps.Activate(nullptr);
                return Written(lamps);
            },
            [](const std::vector<uint8_t>& bytes) {
                Lamps lamps;
                return ReadBack(lamps, bytes);
            }};
}

// A puzzle window as its set-up builds it, accepting `count` items.
template <class T>
BoundCase PuzzleOf(const char* name, int pieces) {
    return {name, pieces,
            [](int count) {
                T puzzle;
                EXPECT_EQ(puzzle.SetUp(nullptr, nullptr, 0), 1);
                for (int n = puzzle.GetItemConList().GetCount(); n < count; ++n)
                    EXPECT_EQ(puzzle.AddItemCon("Piece " + std::to_string(n + 1)), 1);
                EXPECT_EQ(puzzle.GetItemConList().GetCount(), count);
                return Written(puzzle);
            },
            [](const std::vector<uint8_t>& bytes) {
                T puzzle;
                return ReadBack(puzzle, bytes);
            }};
}

BoundCase Menu() {
    return {"menu entries", 15,
            [](int count) {
                ActionMenu menu;
                for (int i = 0; i < count; ++i)
                    EXPECT_EQ(menu.AddItem("Look", 1), 1);
                MemoryStream out;
                EXPECT_EQ(menu.Serialize(out, 1), 1);
                return out.Bytes();
            },
            [](const std::vector<uint8_t>& bytes) {
                ActionMenu menu;
                MemoryStream in(bytes);
                return menu.Serialize(in, 0);
            }};
}

class RecordBounds : public testing::TestWithParam<BoundCase> {};

TEST_P(RecordBounds, TheLargestCountIsReadAndOneMoreIsRefused) {
    const BoundCase& c = GetParam();
    EXPECT_EQ(c.read(c.write(c.bound)), 1);
    EXPECT_EQ(c.read(c.write(c.bound + 1)), 0);
}

INSTANTIATE_TEST_SUITE_P(Counts, RecordBounds,
                         testing::Values(LampsLit(), Menu(),
                                         PuzzleOf<AstrologyPuzzle>("astrology stones", 12),
                                         PuzzleOf<WordPuzzle>("word scraps", 6),
                                         PuzzleOf<CubeNumbersPuzzle>("cube numbers", 9),
                                         PuzzleOf<FlagsPuzzle>("flags", 9),
                                         PuzzleOf<RotatePiecesPuzzle>("turned tiles", 6)),
                         [](const testing::TestParamInfo<BoundCase>& info) {
                             std::string name;
                             for (const char ch : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// The count only grows from 0: a negative one is a damaged record.
TEST(RecordBounds, ANegativeLampCountIsRefused) {
    const BoundCase lamps = LampsLit();
    std::vector<uint8_t> bytes = lamps.write(0);
    ASSERT_GE(bytes.size(), 4u);
    for (size_t i = bytes.size() - 4; i < bytes.size(); ++i)
        bytes[i] = 0xFF;
    EXPECT_EQ(lamps.read(bytes), 0);
}

}  // namespace
}  // namespace tavrel
