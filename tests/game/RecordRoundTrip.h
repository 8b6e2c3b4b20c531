#pragma once

// Records read as the loaders read them and written back: the check every
// level object's record gets, that its bytes come back unchanged and that a
// record cut short anywhere fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actors/Actor.h"
#include "platform/ByteStream.h"

namespace tavrel::test {

// The loader has read the type id already: the record is read from after it.
inline int ReadBack(Actor& actor, const std::vector<uint8_t>& withType,
                    GraphicsEngine* gfx = nullptr, SoundEngine* sfx = nullptr) {
    MemoryStream in(std::vector<uint8_t>(withType.begin() + 2, withType.end()));
    return actor.Serialize(in, 0, gfx, sfx);
}

inline std::vector<uint8_t> Written(Actor& actor) {
    MemoryStream out;
    EXPECT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 1);
    return out.Bytes();
}

// A class's record, type word first, and how to make a fresh one to read it.
struct RecordCase {
    std::string name;
    std::function<std::unique_ptr<Actor>()> make;
    std::vector<uint8_t> bytes;
};

// Each case read from its bytes writes the same bytes again.
inline void ExpectEachWritesWhatItReads(const std::vector<RecordCase>& cases) {
    for (const RecordCase& c : cases) {
        auto actor = c.make();
        ASSERT_EQ(ReadBack(*actor, c.bytes), 1) << c.name;
        MemoryStream out;
        ASSERT_EQ(actor->Serialize(out, 1, nullptr, nullptr), 1) << c.name;
        EXPECT_EQ(out.Bytes(), c.bytes) << c.name;
    }
}

// Each case's record cut short at any byte after its type fails to read.
inline void ExpectEachFailsCutShort(const std::vector<RecordCase>& cases) {
    for (const RecordCase& c : cases) {
        for (size_t cut = 2; cut < c.bytes.size(); ++cut) {
            auto fresh = c.make();
            EXPECT_EQ(ReadBack(*fresh, {c.bytes.begin(), c.bytes.begin() + cut}), 0)
                << c.name << " cut at " << cut;
        }
    }
}

// Both of the above.
inline void ExpectEachRoundTripsAndFailsCutShort(const std::vector<RecordCase>& cases) {
    ASSERT_NO_FATAL_FAILURE(ExpectEachWritesWhatItReads(cases));
    ExpectEachFailsCutShort(cases);
}

}  // namespace tavrel::test
