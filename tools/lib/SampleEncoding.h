#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/lib/SampleCanvas.h"
#include "tools/lib/SampleData.h"

namespace tavrel {

// The canvas as a picture file of the kind its name ends in: ".jpg", ".png" or ".bmp".
std::vector<uint8_t> EncodePicture(std::string_view name, const SampleCanvas& canvas);
// The rate of the sample sounds: mono 16-bit samples at 22,050 Hz.
inline constexpr int kSampleRate = 22050;
// A fading sine tone of `hz`, or fading noise drawn from `seed`, at kSampleRate;
// `sweep` bends the tone down by that share of `hz` a second.
std::vector<int16_t> Tone(double seconds, double hz, double amplitude, bool noise = false,
                          uint32_t seed = 12345, double sweep = 0.0);
// Mono 16-bit samples as a PCM WAVE file.
std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int samplesPerSecond);

// Appends `name`: the canvas as the picture file its name asks for, or the
// samples as a sound at kSampleRate.
void AddPicture(std::vector<SampleFile>& files, const std::string& name,
                const SampleCanvas& canvas);
void AddSound(std::vector<SampleFile>& files, const std::string& name,
              std::span<const int16_t> samples);

}  // namespace tavrel
