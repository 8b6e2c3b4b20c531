#include "platform/SampleConverter.h"

#include <cstddef>

namespace tavrel {
namespace {

// Sample `channel` of frame `frame`, as 16 bits; a mono source feeds both sides.
int32_t SourceSample(const WaveFormat& format, const uint8_t* data, size_t frame, int channel) {
    const int c = channel < format.channels ? channel : format.channels - 1;
    const uint8_t* p = data + frame * format.blockAlign;
    if (format.bitsPerSample == 8)
        return (static_cast<int32_t>(p[c]) - 128) << 8;
    return static_cast<int16_t>(static_cast<uint16_t>(p[2 * c] | (p[2 * c + 1] << 8)));
}

}  // namespace

SampleData ConvertSamples(const WaveFormat& format, std::span<const uint8_t> data, int channels,
                          int sampleRate) {
    SampleData out;
    if (format.blockAlign == 0 || format.samplesPerSec == 0 || channels <= 0 || sampleRate <= 0) {
        return out;
    }
    const size_t inFrames = data.size() / format.blockAlign;
    if (inFrames == 0)
        return out;
    const uint64_t rateIn = format.samplesPerSec;
    const uint64_t rateOut = static_cast<uint64_t>(sampleRate);
    const size_t outFrames = static_cast<size_t>((inFrames * rateOut + rateIn - 1) / rateIn);
    out.samples.resize(outFrames * static_cast<size_t>(channels));
    // With a mono mixer the two sides of a stereo source are averaged.
    const bool downmix = channels == 1 && format.channels == 2;
    int16_t* to = out.samples.data();
    for (size_t f = 0; f < outFrames; ++f) {
        // This output frame lies `rest / rateOut` of the way from source frame i to i + 1.
        const uint64_t scaled = static_cast<uint64_t>(f) * rateIn;
        const size_t i = static_cast<size_t>(scaled / rateOut);
        const int64_t rest = static_cast<int64_t>(scaled % rateOut);
        const size_t j = i + 1 < inFrames ? i + 1 : i;
        for (int c = 0; c < channels; ++c) {
            int32_t a = SourceSample(format, data.data(), i, c);
            int32_t b = SourceSample(format, data.data(), j, c);
            if (downmix) {
                a = (a + SourceSample(format, data.data(), i, 1)) / 2;
                b = (b + SourceSample(format, data.data(), j, 1)) / 2;
            }
            *to++ = static_cast<int16_t>(a + (b - a) * rest / static_cast<int64_t>(rateOut));
        }
    }
    return out;
}

}  // namespace tavrel
