/*
 * Builds a WAVE file in memory from a format, sample bytes and optional extra chunks, and can save
 * it or generate a sine tone to fill it. SetSamples and SetData each replace the same sample
 * bytes, so the last call wins, while AddChunk accumulates in call order. Nothing is checked
 * against the format given to the constructor.
 */
#include "tools/pack/WavWriter.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace tavrel {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// An id is cut or padded with spaces to four characters. The stored size leaves out the padding
// byte: a 3-byte body records 3 but takes 4 bytes after the header.
void PutChunk(std::vector<uint8_t>& out, std::string_view id, std::span<const uint8_t> body) {
    for (size_t i = 0; i < 4; ++i)
        out.push_back(i < id.size() ? static_cast<uint8_t>(id[i]) : ' ');
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() & 1)
        out.push_back(0);
}

}  // namespace

WavWriter::WavWriter(int channels, int samplesPerSecond, int bitsPerSample)
    : channels_(channels), samplesPerSecond_(samplesPerSecond), bitsPerSample_(bitsPerSample) {}

void WavWriter::SetSamples(std::span<const int16_t> samples) {
    data_.clear();
    for (int16_t s : samples)
        Put16(data_, static_cast<uint16_t>(s));
}

void WavWriter::SetData(std::span<const uint8_t> data) {
    data_.assign(data.begin(), data.end());
}

void WavWriter::AddChunk(std::string_view id, std::span<const uint8_t> body) {
    extra_.push_back({std::string(id), std::vector<uint8_t>(body.begin(), body.end())});
}

std::vector<uint8_t> WavWriter::Bytes() const {
    std::vector<uint8_t> fmt;
    // Bytes per frame across all channels: 16-bit stereo gives 4, and at 44100 frames a second a
    // byte rate of 176400.
    const uint32_t blockAlign = static_cast<uint32_t>(channels_ * bitsPerSample_ / 8);
    Put16(fmt, 1);
    Put16(fmt, static_cast<uint32_t>(channels_));
    Put32(fmt, static_cast<uint32_t>(samplesPerSecond_));
    Put32(fmt, blockAlign * static_cast<uint32_t>(samplesPerSecond_));
    Put16(fmt, blockAlign);
    Put16(fmt, static_cast<uint32_t>(bitsPerSample_));

    std::vector<uint8_t> body = {'W', 'A', 'V', 'E'};
    PutChunk(body, "fmt ", fmt);
    for (const Chunk& chunk : extra_)
        PutChunk(body, chunk.id, chunk.body);
    PutChunk(body, "data", data_);

    std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
    // The RIFF size counts "WAVE" and the chunks but not the 8 bytes of "RIFF" and the size
    // itself.
    Put32(out, static_cast<uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool WavWriter::Write(const std::string& path) const {
    const std::vector<uint8_t> bytes = Bytes();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

std::vector<int16_t> WavWriter::Tone(double hertz, double seconds, int samplesPerSecond,
                                     int channels, int16_t amplitude) {
    // Fractions of a frame are dropped: 0.5 seconds at 11025 gives 5512 frames.
    const size_t frames = static_cast<size_t>(seconds * samplesPerSecond);
    std::vector<int16_t> out;
    out.reserve(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f) {
        // Time comes from the frame index rather than a running sum, so rounding errors do not
        // build up.
        const double t = static_cast<double>(f) / samplesPerSecond;
        const auto s = static_cast<int16_t>(amplitude * std::sin(2 * std::numbers::pi * hertz * t));
        for (int c = 0; c < channels; ++c)
            out.push_back(s);
    }
    return out;
}

}  // namespace tavrel
