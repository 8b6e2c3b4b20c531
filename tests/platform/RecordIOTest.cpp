/*
 * Checks functions that serve both directions: with 1 as the second argument they write the
 * variable to the stream, with 0 they read it back, and they return 1 or 0 for success or failure.
 * The tests look at the exact bytes in a memory stream, at damaged text, and at a round trip
 * through a file.
 */
#include "platform/RecordIO.h"

#include <gtest/gtest.h>

#include <string>

#include "TempDir.h"
#include "platform/ByteStream.h"

namespace tavrel {
namespace {

TEST(RecordIO, WordsAreLittleEndianAndCoordinatesSignExtend) {
    MemoryStream out;
    int32_t big = 0x12345;  // only the low 16 bits are stored
    int16_t negative = -5;
    float f = 1.5f;
    int32_t wide = -2;
    ASSERT_EQ(IoWord(out, 1, big), 1);
    ASSERT_EQ(IoCoord(out, 1, negative), 1);
    ASSERT_EQ(IoFloat(out, 1, f), 1);
    ASSERT_EQ(IoInt32(out, 1, wide), 1);
    // The word keeps 0x2345 and is stored as 45 23, -5 becomes FB FF, 1.5 is 0x3FC00000, and -2
    // takes four bytes.
    EXPECT_EQ(out.Bytes(), (std::vector<uint8_t>{0x45, 0x23, 0xFB, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                                                 0xFE, 0xFF, 0xFF, 0xFF}));

    MemoryStream in(out.Bytes());
    int32_t word = 0, coord = 0, i32 = 0;
    float g = 0;
    ASSERT_EQ(IoWord(in, 0, word), 1);
    // The stream carries no field markers, so values must be read in the order they were written.
    ASSERT_EQ(IoCoord(in, 0, coord), 1);
    ASSERT_EQ(IoFloat(in, 0, g), 1);
    ASSERT_EQ(IoInt32(in, 0, i32), 1);
    EXPECT_EQ(word, 0x2345);
    EXPECT_EQ(coord, -5);  // a plain word would read 65531
    EXPECT_EQ(g, 1.5f);
    EXPECT_EQ(i32, -2);
    EXPECT_EQ(IoWord(in, 0, word), 0);  // nothing left
}

TEST(RecordIO, TextLengthBeyondItsFieldFailsAndNothingIsCut) {
    // Text is a two-byte length followed by that many bytes. A length equal to the capacity still
    // passes.
    struct Case {
        std::vector<uint8_t> bytes;
        size_t capacity;
        int ok;
        std::string text;
    } cases[] = {
        {{3, 0, 'a', 'b', 'c'}, 3, 1, "abc"},
        {{0, 0}, 3, 1, ""},
        {{4, 0, 'a', 'b', 'c', 'd'}, 3, 0, "old"},  // longer than its buffer
        {{3, 0, 'a', 'b'}, 3, 0, "old"},            // file ends inside the text
        {{3}, 3, 0, "old"},                         // file ends inside the length
        {{0xFF, 0xFF, 'a'}, 255, 0, "old"},
    };
    for (const Case& c : cases) {
        MemoryStream in(c.bytes);
        // The earlier value shows that a failed read leaves the string alone, whereas a length of
        // 0 empties it.
        std::string text = "old";
        EXPECT_EQ(IoText(in, 0, text, c.capacity), c.ok) << c.bytes.size();
        EXPECT_EQ(text, c.text);
    }
    MemoryStream out;
    std::string tooLong(64, 'x');
    // The check comes before the length is written, so no half record reaches the stream.
    EXPECT_EQ(IoText(out, 1, tooLong, 63), 0);
    EXPECT_TRUE(out.Bytes().empty());
}

TEST(RecordIO, FileStreamWritesWhatItReads) {
    testing::TempDir dir;
    const std::string path = dir / "r.bin";
    FileStream out;
    ASSERT_EQ(out.Open(path, "wb"), 1);
    std::string text = "door";
    // 513 is 0x0201, so a lost high byte would read back as 1.
    int32_t word = 513;
    ASSERT_EQ(IoText(out, 1, text, 255), 1);
    ASSERT_EQ(IoWord(out, 1, word), 1);
    ASSERT_EQ(out.Close(), 1);

    FileStream in;
    ASSERT_EQ(in.Open(path, "rb"), 1);
    std::string back;
    int32_t w = 0;
    EXPECT_EQ(IoText(in, 0, back, 255), 1);
    EXPECT_EQ(IoWord(in, 0, w), 1);
    EXPECT_EQ(back, "door");
    EXPECT_EQ(w, 513);
    EXPECT_EQ(IoWord(in, 0, w), 0);
    EXPECT_EQ(FileStream().Read({}), false);  // nothing open
}

}  // namespace
}  // namespace tavrel
