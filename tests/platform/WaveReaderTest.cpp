/*
 * Tests the path of a sound from file bytes to mixer samples. RiffWaveFile must find the format
 * and data chunks, hand out the data in pieces and refuse damaged input; ConvertSamples must then
 * bring the samples to the wanted channels and rate. Most inputs come from WavWriter, and the
 * damaged ones are made by overwriting or cutting bytes at the fixed offsets below.
 */
#include "platform/WaveReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/SampleConverter.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {
namespace {

using Bytes = std::vector<uint8_t>;

// Offsets in a file as WavWriter lays it out.
constexpr size_t kRiffSize = 4;
// These offsets hold only when no extra chunk was added: 12 bytes of RIFF header, 8 of chunk
// header and 16 of format put the data chunk at 36, and its samples at 44.
constexpr size_t kFmtId = 12;
constexpr size_t kFmtSize = 16;
constexpr size_t kFormatTag = 20;
constexpr size_t kChannels = 22;
constexpr size_t kRate = 24;
constexpr size_t kBlockAlign = 32;
constexpr size_t kBits = 34;
constexpr size_t kDataId = 36;
constexpr size_t kDataSize = 40;

// RIFF numbers are little-endian, so the low byte goes first; both bytes must already exist in the
// buffer.
void Put16(Bytes& b, size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
}
// For example, 1000 is stored as E8 03 00 00.
void Put32(Bytes& b, size_t at, uint32_t v) {
    Put16(b, at, static_cast<uint16_t>(v));
    Put16(b, at + 2, static_cast<uint16_t>(v >> 16));
}

// Samples are interleaved left, right, so an odd count ends in half a frame.
Bytes Stereo16(std::vector<int16_t> samples, int rate = 22050) {
    WavWriter writer(2, rate, 16);
    writer.SetSamples(samples);
    return writer.Bytes();
}

// Reads from the current position to the end. The buffer has 8 bytes more than the data, so a
// reader that ran past the end would show up as too large a count.
std::vector<uint8_t> ReadAll(RiffWaveFile& wave) {
    std::vector<uint8_t> out(wave.GetSize() + 8);
    uint32_t read = 0;
    EXPECT_EQ(wave.Read(out, &read), kSoundOk);
    out.resize(read);
    return out;
}

TEST(RiffWaveFile, ReadsFormatAndData) {
    testing::TempDir temp;
    const std::string path = temp / "beep.wav";
    WavWriter writer(2, 22050, 16);
    writer.SetSamples(std::vector<int16_t>{1, -1, 2, -2, 3, -3});
    ASSERT_TRUE(writer.Write(path));

    RiffWaveFile wave;
    ASSERT_EQ(wave.Open(path), kSoundOk) << wave.GetError();
    EXPECT_EQ(wave.GetFormat().channels, 2);
    EXPECT_EQ(wave.GetFormat().samplesPerSec, 22050u);
    EXPECT_EQ(wave.GetFormat().bitsPerSample, 16);
    // Six samples of 2 bytes each.
    EXPECT_EQ(wave.GetSize(), 12u);

    // Read in pieces, then again from the start.
    std::vector<uint8_t> part(5);
    uint32_t read = 0;
    EXPECT_EQ(wave.Read(part, &read), kSoundOk);
    EXPECT_EQ(read, 5u);
    // Reading goes on where the last call stopped: 12 - 5 = 7 bytes are left.
    EXPECT_EQ(ReadAll(wave).size(), 7u);
    EXPECT_EQ(wave.SeekToData(), kSoundOk);
    const auto all = ReadAll(wave);
    ASSERT_EQ(all.size(), 12u);
    // Byte 0 is the low byte of 1, and byte 2 the low byte of -1.
    EXPECT_EQ(all[0], 1);
    EXPECT_EQ(all[2], 0xFF);
    // The count pointer is required, even with a valid buffer.
    EXPECT_EQ(wave.Read(part, nullptr), kSoundInvalidArg);

    EXPECT_EQ(wave.Open(temp / "missing.wav"), kSoundFailed);
    // A failed Open also drops the file that was open before, so the size is 0 and no longer 12.
    EXPECT_EQ(wave.GetSize(), 0u);
}

TEST(RiffWaveFile, SkipsOtherChunksAndDropsAPartialFrame) {
    WavWriter writer(1, 11025, 8);
    const uint8_t odd[] = {7, 7, 7};  // an odd size, padded to even
    // A reader that ignored the padding byte would look for the next chunk header one byte too
    // early.
    writer.AddChunk("LIST", odd);
    writer.AddChunk("fact", std::vector<uint8_t>(4, 0));
    writer.SetData(std::vector<uint8_t>{128, 255, 0});
    RiffWaveFile wave;
    ASSERT_EQ(wave.OpenBytes(writer.Bytes()), kSoundOk) << wave.GetError();
    EXPECT_EQ(wave.GetSize(), 3u);
    EXPECT_EQ(ReadAll(wave), (std::vector<uint8_t>{128, 255, 0}));

    // A "fmt " chunk with the 2-byte extra size field, and a 16-bit file whose
    // data ends in half a frame.
    Bytes bytes = Stereo16({5, 6, 7});
    // Splices two zero bytes in between the format and the data chunk, at offset 36.
    Bytes longer(bytes.begin(), bytes.begin() + kDataId);
    longer.insert(longer.end(), {0, 0});
    longer.insert(longer.end(), bytes.begin() + kDataId, bytes.end());
    // Both sizes must follow the splice: the format grows from 16 to 18, and the RIFF size is the
    // file without its first 8 bytes.
    Put32(longer, kFmtSize, 18);
    Put32(longer, kRiffSize, static_cast<uint32_t>(longer.size() - 8));
    ASSERT_EQ(wave.OpenBytes(longer), kSoundOk) << wave.GetError();
    // Three samples are 6 bytes; with frames of 4 bytes only the first frame counts.
    EXPECT_EQ(wave.GetSize(), 4u);
}

TEST(RiffWaveFile, RefusesDamagedAndUnusableFiles) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> damage;
    };
    // The undamaged file is 44 + 8 = 52 bytes with a RIFF size of 44, so 1000 and 100 point past
    // its end. Sizes close to 2^32 would wrap to a small offset if added in 32 bits, and so seem
    // to fit.
    const Case cases[] = {
        {"empty", [](Bytes& b) { b.clear(); }},
        {"not RIFF", [](Bytes& b) { b[3] = 'X'; }},
        {"not WAVE", [](Bytes& b) { b[8] = 'A'; }},
        {"RIFF size past the end", [](Bytes& b) { Put32(b, kRiffSize, 1000); }},
        {"fmt size past the end", [](Bytes& b) { Put32(b, kFmtSize, 0xFFFFFFF0u); }},
        {"data size past the end", [](Bytes& b) { Put32(b, kDataSize, 100); }},
        {"data size wraps", [](Bytes& b) { Put32(b, kDataSize, 0xFFFFFFFFu); }},
        {"cut in the data", [](Bytes& b) { b.erase(b.end() - 2, b.end()); }},
        {"no fmt chunk", [](Bytes& b) { b[kFmtId + 3] = 'x'; }},
        {"no data chunk", [](Bytes& b) { b[kDataId] = 'D'; }},
        {"fmt of 14 bytes",
         [](Bytes& b) {
             // Cuts out bytes 34 and 35, the bits per sample, and corrects the RIFF size so that
             // the short format chunk is the only thing wrong.
             Put32(b, kFmtSize, 14);
             b.erase(b.begin() + kDataId - 2, b.begin() + kDataId);
             Put32(b, kRiffSize, static_cast<uint32_t>(b.size() - 8));
         }},
        {"zero channels", [](Bytes& b) { Put16(b, kChannels, 0); }},
        {"three channels", [](Bytes& b) { Put16(b, kChannels, 3); }},
        {"zero block align", [](Bytes& b) { Put16(b, kBlockAlign, 0); }},
        {"block align too small", [](Bytes& b) { Put16(b, kBlockAlign, 2); }},
        {"float", [](Bytes& b) { Put16(b, kFormatTag, 3); }},
        {"ADPCM", [](Bytes& b) { Put16(b, kFormatTag, 2); }},
        {"extensible", [](Bytes& b) { Put16(b, kFormatTag, 0xFFFE); }},
        {"24 bits", [](Bytes& b) { Put16(b, kBits, 24); }},
        {"zero rate", [](Bytes& b) { Put32(b, kRate, 0); }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh valid file, so damages never add up.
        Bytes bytes = Stereo16({1, 2, 3, 4});
        c.damage(bytes);
        RiffWaveFile wave;
        EXPECT_EQ(wave.OpenBytes(bytes), kSoundFailed) << c.what;
        EXPECT_FALSE(wave.GetError().empty()) << c.what;
        EXPECT_EQ(wave.GetSize(), 0u) << c.what;
        // Starts at 1 to prove that a failed Read writes the 0 itself.
        uint32_t read = 1;
        std::vector<uint8_t> buffer(16);
        EXPECT_EQ(wave.Read(buffer, &read), kSoundFailed) << c.what;
        EXPECT_EQ(read, 0u) << c.what;
    }
}

TEST(RiffWaveFile, NoPrefixOfAFileIsReadPastItsEnd) {
    WavWriter writer(2, 22050, 16);
    writer.AddChunk("LIST", std::vector<uint8_t>(5, 1));
    writer.SetSamples(std::vector<int16_t>{1, 2, 3, 4});
    const Bytes whole = writer.Bytes();
    // Stops one byte short of the whole file, since the complete one is valid.
    for (size_t n = 0; n < whole.size(); ++n) {
        RiffWaveFile wave;
        // Only the RIFF size is kept honest; every other chunk may be cut.
        Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
        // Below 8 bytes there is no complete size field to correct. With it corrected, the refusal
        // has to come from the checks on the chunks and not from the RIFF size.
        if (cut.size() >= 8)
            Put32(cut, kRiffSize, static_cast<uint32_t>(cut.size() - 8));
        EXPECT_EQ(wave.OpenBytes(cut), kSoundFailed) << n;
    }
}

TEST(ConvertSamples, MakesTheMixerFormat) {
    struct Case {
        const char* what;
        // In order: format tag, channels, rate, bytes per second, block align and bits; 22050
        // frames of 4 bytes make 88200.
        WaveFormat format;
        std::vector<uint8_t> data;
        int channels;
        std::vector<int16_t> expected;
    };
    // In 8 bits 128 is silence, so 192 becomes (192 - 128) * 256 = 16384. Doubling the rate puts
    // the midpoint 8192 between the two samples and holds the last one; halving it takes every
    // second frame, 10 and 30. Stereo to mono averages: (100 + 200) / 2 = 150.
    const Case cases[] = {
        {"16-bit stereo as it is", {1, 2, 22050, 88200, 4, 16}, {1, 0, 0xFF, 0xFF}, 2, {1, -1}},
        {"8-bit mono to both sides, twice the rate",
         {1, 1, 11025, 11025, 1, 8},
         {128, 192},
         2,
         {0, 0, 8192, 8192, 16384, 16384, 16384, 16384}},
        {"half the rate",
         {1, 1, 44100, 88200, 2, 16},
         {10, 0, 20, 0, 30, 0, 40, 0},
         2,
         {10, 10, 30, 30}},
        {"stereo to mono", {1, 2, 22050, 88200, 4, 16}, {100, 0, 200, 0}, 1, {150}},
        {"half a frame dropped", {1, 2, 22050, 88200, 4, 16}, {1, 0, 2, 0, 3, 0}, 2, {1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertSamples(c.format, c.data, c.channels, 22050).samples, c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace tavrel
