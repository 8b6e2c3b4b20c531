// How much of one core the mixer takes to make real-time output: 16 voices at
// the game's format, half of them looping, half at reduced volume.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Mixer.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {
namespace {

constexpr int kRate = 22050;
constexpr int kChannels = 2;
constexpr int kVoices = 16;
constexpr int kDeviceFrames = 512;  // what the SDL device asks for per call

void BM_MixOneSecondOf16Voices(benchmark::State& state) {
    Mixer mixer(kChannels, kRate);
    std::vector<std::unique_ptr<Voice>> voices;
    for (int i = 0; i < kVoices; ++i) {
        const bool looping = i % 2 == 0;
        // Loops are short and wrap many times a second; one-shots outlast the second.
        const double seconds = looping ? 0.25 + 0.05 * i : 1.5;
        auto data = std::make_shared<SampleData>();
        data->samples = WavWriter::Tone(220.0 + 40 * i, seconds, kRate, kChannels, 8000);
        voices.push_back(std::make_unique<Voice>(mixer, data));
        voices.back()->SetVolume(i % 4 < 2 ? 0 : -1200);
        voices.back()->Play(looping);
    }
    std::vector<int16_t> out(kDeviceFrames * kChannels);
    for (auto _ : state) {
        for (auto& voice : voices) {
            if (!voice->IsLooping())
                voice->SetPosition(0);
        }
        for (int done = 0; done < kRate; done += kDeviceFrames) {
            mixer.Mix(out);
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    // Seconds of mixing per second of output, the share of one core, shown as
    // a time: 200us means 0.02% of a core.
    state.counters["core_fraction"] = benchmark::Counter(
        1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MixOneSecondOf16Voices)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrel

BENCHMARK_MAIN();
