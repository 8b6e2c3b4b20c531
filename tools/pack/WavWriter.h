#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrel {

// Writes PCM WAVE files: "RIFF" of form "WAVE" with a 16-byte "fmt " chunk, any
// extra chunks, then the "data" chunk. Fields are written as given, so tests can
// also build files the reader refuses.
class WavWriter {
  public:
    WavWriter(int channels, int samplesPerSecond, int bitsPerSample);

    // 16-bit samples, interleaved.
    void SetSamples(std::span<const int16_t> samples);
    // Raw data bytes (8-bit samples, or anything at all).
    void SetData(std::span<const uint8_t> data);
    // A chunk written between "fmt " and "data".
    void AddChunk(std::string_view id, std::span<const uint8_t> body);

    std::vector<uint8_t> Bytes() const;
    bool Write(const std::string& path) const;

    // Interleaved 16-bit samples of a sine tone, the same on every channel.
    static std::vector<int16_t> Tone(double hertz, double seconds, int samplesPerSecond,
                                     int channels, int16_t amplitude);

  private:
    struct Chunk {
        std::string id;
        std::vector<uint8_t> body;
    };
    int channels_;
    int samplesPerSecond_;
    int bitsPerSample_;
    std::vector<Chunk> extra_;
    std::vector<uint8_t> data_;
};

}  // namespace tavrel
