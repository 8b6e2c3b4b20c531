#pragma once

// What the puzzle-window tests share: a sound engine that is never asked to
// play, records read as the loaders read them, and puzzles clicked with their
// debounce pauses counted on a virtual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "RecordBytes.h"
#include "actors/AssembleWindow.h"
#include "platform/ByteStream.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/ManualClock.h"

namespace tavrel::test {

// A sound engine that is never started: nothing here asks it to play.
struct Quiet {
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice audio;
    SoundEngine sfx{log, audio};
};

// A window under test: its clicks and the time its pauses took.
struct Clicker {
    explicit Clicker(AssembleWindow& w) : window(w) { window.SetPauseClock(&pauses); }
    int operator()(int hotSpot, int forceSolve = 0) {
        return window.ClickHotSpot(hotSpot, quiet.sfx, forceSolve);
    }
    // Milliseconds paused since the last call.
    uint64_t Paused() {
        const uint64_t now = pauses.SleptMilliseconds();
        const uint64_t d = now - seen;
        seen = now;
        return d;
    }
    AssembleWindow& window;
    Quiet quiet;
    ManualClock pauses;
    uint64_t seen = 0;
};

inline std::vector<uint8_t> Written(Actor& actor) {
    MemoryStream out;
    EXPECT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 1);
    return out.Bytes();
}

// The loader has read the type id already: the record is read from after it.
inline int ReadBack(Actor& actor, const std::vector<uint8_t>& withType, size_t length = SIZE_MAX) {
    std::vector<uint8_t> bytes(withType.begin() + 2, withType.end());
    if (length < bytes.size())
        bytes.resize(length);
    MemoryStream in(bytes);
    const int ok = actor.Serialize(in, 0, nullptr, nullptr);
    return ok && in.Remaining() == 0 ? 1 : 0;
}

// A puzzle object's record: the actor record with no picture, the usable
// object's targets, pieces, flags and menu, then the reward name.
inline RecordBytes PuzzleRecord(Rect r, std::vector<std::pair<int, int>> targets,
                                std::vector<std::string> pieces, int active, int menuId,
                                std::string_view reward, int hasMessage = 0,
                                std::string_view message = "") {
    RecordBytes b = ActorRecord(32, r.left, r.right, r.top, r.bottom);
    b.Word(static_cast<int>(targets.size()));
    for (auto [part, actor] : targets)
        b.Word(part).Word(actor);
    b.Word(static_cast<int>(pieces.size()));
    for (const std::string& p : pieces)
        b.Text(p);
    b.Word(active).Word(1).Word(menuId).Word(0);  // active, one-shot, menu id, no close-up
    b.Word(hasMessage);
    if (hasMessage)
        b.Text(message);
    b.Text(reward);
    return b;
}

}  // namespace tavrel::test
