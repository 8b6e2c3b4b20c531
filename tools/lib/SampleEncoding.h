#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "tools/lib/SampleCanvas.h"

namespace tavrel {

// The canvas as a picture file of the kind its name ends in: ".jpg", ".png" or ".bmp".
std::vector<uint8_t> EncodePicture(std::string_view name, const SampleCanvas& canvas);
// Mono 16-bit samples as a PCM WAVE file.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int samplesPerSecond);

}  // namespace tavrel
