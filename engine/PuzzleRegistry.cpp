// The puzzle windows by level. A level with one kind of window makes it for
// every type-32 object; levels 3, 5 and 20 make their first window once and
// the second for every later object; level 25 counts every window it makes.
#include "engine/PuzzleRegistry.h"

#include "puzzles/AstrologyPuzzle.h"
#include "puzzles/BallsPuzzle.h"
#include "puzzles/CardsPuzzle.h"
#include "puzzles/CastlePicturePuzzle.h"
#include "puzzles/ClockPuzzle.h"
#include "puzzles/CodedDoorPuzzle.h"
#include "puzzles/ComputerPuzzle.h"
#include "puzzles/CubeNumbersPuzzle.h"
#include "puzzles/FlagsPuzzle.h"
#include "puzzles/GeoPicturePuzzle.h"
#include "puzzles/HoroscopePuzzle.h"
#include "puzzles/MathPuzzle.h"
#include "puzzles/MysticStonesPuzzle.h"
#include "puzzles/PortraitPuzzle.h"
#include "puzzles/SafePuzzle.h"
#include "puzzles/SignCoverPuzzle.h"
#include "puzzles/SportsPuzzle.h"
#include "puzzles/TrophyPuzzle.h"
#include "puzzles/TurnedTilesPuzzle.h"
#include "puzzles/WordPuzzle.h"

namespace tavrel {
namespace {

template <class T>
std::unique_ptr<AssembleWindow> Make() {
    return std::make_unique<T>();
}

using enum PuzzleCount;

// The rows a level has stand in the order its set-up makes its windows; the
// count starts at 0 for each load and each set-up.
constexpr PuzzleEntry kPuzzles[] = {
    {.level = 2, .name = "TrophyPuzzle", .make = Make<TrophyPuzzle>},
    {.level = 3,
     .to = 0,
     .count = BecomesOne,
     .name = "CodedDoorPuzzle",
     .make = Make<CodedDoorPuzzle>},
    {.level = 3, .from = 1, .name = "RotatePiecesPuzzle", .make = Make<RotatePiecesPuzzle>},
    {.level = 4, .name = "MysticStonesPuzzle", .make = Make<MysticStonesPuzzle>},
    {.level = 5,
     .to = 0,
     .count = BecomesOne,
     .name = "CubeNumbersPuzzle",
     .make = Make<CubeNumbersPuzzle>},
    {.level = 5, .from = 1, .name = "SafePuzzle", .make = Make<SafePuzzle>},
    {.level = 8, .name = "FlagsPuzzle", .make = Make<FlagsPuzzle>},
    {.level = 10, .name = "WordPuzzle", .make = Make<WordPuzzle>},
    {.level = 12, .name = "HoroscopePuzzle", .make = Make<HoroscopePuzzle>},
    {.level = 15, .name = "SignCoverPuzzle", .make = Make<SignCoverPuzzle>},
    {.level = 20,
     .to = 0,
     .count = BecomesOne,
     .name = "AstrologyPuzzle",
     .make = Make<AstrologyPuzzle>},
    {.level = 20, .from = 1, .name = "ClockPuzzle", .make = Make<ClockPuzzle>},
    {.level = 21, .name = "MathPuzzle", .make = Make<MathPuzzle>},
    {.level = 22, .name = "SportsPuzzle", .make = Make<SportsPuzzle>},
    {.level = 23, .name = "PortraitPuzzle", .make = Make<PortraitPuzzle>},
    {.level = 25,
     .to = 1,
     .count = Raised,
     .name = "CastlePicturePuzzle",
     .make = Make<CastlePicturePuzzle>},
    {.level = 25,
     .from = 2,
     .to = 3,
     .count = Raised,
     .name = "SafePuzzle",
     .make = Make<SafePuzzle>},
    {.level = 25,
     .from = 4,
     .to = 4,
     .count = Raised,
     .name = "BallsPuzzle",
     .make = Make<BallsPuzzle>},
    {.level = 25,
     .from = 5,
     .to = 5,
     .count = Raised,
     .name = "CodedDoorPuzzle",
     .make = Make<CodedDoorPuzzle>},
    {.level = 25,
     .from = 6,
     .to = 6,
     .count = Raised,
     .name = "GeoPicturePuzzle",
     .make = Make<GeoPicturePuzzle>},
    {.level = 25,
     .from = 7,
     .to = 8,
     .count = Raised,
     .name = "ComputerPuzzle",
     .make = Make<ComputerPuzzle>},
    {.level = 25,
     .from = 9,
     .to = 9,
     .count = Raised,
     .name = "CardsPuzzle",
     .make = Make<CardsPuzzle>},
};

}  // namespace

std::span<const PuzzleEntry> PuzzleEntries() {
    return kPuzzles;
}

const PuzzleEntry* NextPuzzleEntry(int level, int& count) {
    for (const PuzzleEntry& entry : kPuzzles) {
        if (entry.level != level || count < entry.from || count > entry.to)
            continue;
        // A window still to come makes nothing and leaves the count alone.
        if (!entry.make)
            return nullptr;
        if (entry.count == BecomesOne)
            count = 1;
        else if (entry.count == Raised)
            ++count;
        return &entry;
    }
    return nullptr;
}

std::unique_ptr<AssembleWindow> MakePuzzleWindow(int level, int& count) {
    const PuzzleEntry* entry = NextPuzzleEntry(level, count);
    return entry ? entry->make() : nullptr;
}

}  // namespace tavrel
