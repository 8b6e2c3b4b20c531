#pragma once

#include <climits>
#include <memory>
#include <span>

namespace tavrel {

class AssembleWindow;

// How a level's window rows are chosen by the count of windows made so far.
enum class PuzzleCount {
    Keeps,       // the count stays as it is
    BecomesOne,  // after this window the count is 1
    Raised,      // every window raises the count
};

// One puzzle window of a level: made while the count lies in [from, to].
struct PuzzleEntry {
    int level = 0;
    int from = 0;
    int to = INT_MAX;
    PuzzleCount count = PuzzleCount::Keeps;
    const char* name = "";
    std::unique_ptr<AssembleWindow> (*make)() = nullptr;  // null: the window is still to come
};

// Every level's windows, in the order its set-up makes them; a saved game
// finds them in the same order, so both read them here.
std::span<const PuzzleEntry> PuzzleEntries();

// The row of `level`'s window for `count` windows made so far, raising the
// count as the level's rule says; null when the level has no such window.
const PuzzleEntry* NextPuzzleEntry(int level, int& count);

// The window of `level` for `count` windows made so far, raising the count as
// the level's rule says; null when the level has no such window (yet).
std::unique_ptr<AssembleWindow> MakePuzzleWindow(int level, int& count);

}  // namespace tavrel
