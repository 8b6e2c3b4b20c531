/*
 * Turns drawn canvases and generated samples into the bytes of picture and sound files. AddPicture
 * and AddSound encode first, then append the name and bytes to the caller's list without looking
 * for a name already there. Tone makes the samples that EncodeWave wraps, and the same arguments
 * give the same samples.
 */
#include "tools/lib/SampleEncoding.h"

#include <cmath>

#include "tools/pack/ImageWriter.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {

namespace {

// Only `name` is lowered, so `ending` must be given in lower case: "A.PNG" matches ".png".
bool EndsWith(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size())
        return false;
    for (size_t i = 0; i < ending.size(); ++i) {
        const char c = name[name.size() - ending.size() + i];
        if ((c >= 'A' && c <= 'Z' ? c + 32 : c) != ending[i])
            return false;
    }
    return true;
}

}  // namespace

std::vector<uint8_t> EncodePicture(std::string_view name, const SampleCanvas& canvas) {
    Image image(canvas.Width(), canvas.Height());
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = 0xFF000000u | canvas.Pixels()[i];
    if (EndsWith(name, ".png"))
        return EncodePng(image);
    if (EndsWith(name, ".bmp"))
        return EncodeBmp(image);
    // Flat colours survive a high quality with little change.
    return EncodeJpeg(image, 95);
}

std::vector<int16_t> Tone(double seconds, double hz, double amplitude, bool noise, uint32_t seed,
                          double sweep) {
    std::vector<int16_t> out(static_cast<size_t>(seconds * kSampleRate));
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // Falls in a straight line from 1 at the first sample to just above 0 at the last.
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(out.size());
        double v;
        if (noise) {
            seed = seed * 1103515245u + 12345u;
            // Maps 0..32767 onto -1 to just under 1: 16384 gives 0. An `amplitude` up to 1
            // therefore fits 16 bits.
            v = static_cast<double>((seed >> 16) & 0x7FFF) / 16384.0 - 1.0;
        } else {
            v = std::sin(2.0 * M_PI * hz * (1.0 - sweep * t) * t);
        }
        out[i] = static_cast<int16_t>(v * amplitude * fade * 32767.0);
    }
    return out;
}

std::vector<uint8_t> EncodeWave(std::span<const int16_t> samples, int samplesPerSecond) {
    WavWriter writer(1, samplesPerSecond, 16);
    writer.SetSamples(samples);
    return writer.Bytes();
}

void AddPicture(std::vector<SampleFile>& files, const std::string& name,
                const SampleCanvas& canvas) {
    files.push_back({name, EncodePicture(name, canvas)});
}

void AddSound(std::vector<SampleFile>& files, const std::string& name,
              std::span<const int16_t> samples) {
    files.push_back({name, EncodeWave(samples, kSampleRate)});
}

}  // namespace tavrel
