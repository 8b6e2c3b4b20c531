#pragma once

#include <cstdint>
#include <span>

#include "platform/Mixer.h"
#include "platform/WaveReader.h"

namespace tavrel {

// Turns PCM data of `format` (8 or 16 bits, one or two channels, any rate) into
// the mixer's format: 16 bits, `channels` (1 or 2), `sampleRate`, with linear
// interpolation between source frames. A partial last frame is dropped.
SampleData ConvertSamples(const WaveFormat& format, std::span<const uint8_t> data, int channels,
                          int sampleRate);

}  // namespace tavrel
