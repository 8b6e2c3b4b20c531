/*
 * Pulls frames out of a mixer by hand and compares exact samples, so no sound device is needed.
 * Voices are built on a mixer and share sample data, while each keeps its own position, volume and
 * looping; Mix writes the sum of the playing ones as interleaved stereo. The last test attaches a
 * counting device to see when its lock is taken.
 */
#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace tavrel {
namespace {

// A stereo sound whose frame f holds (f + 1) * 100 on the left and its negative
// on the right, so every output sample tells where the voice was.
std::shared_ptr<const SampleData> Ramp(int frames) {
    auto data = std::make_shared<SampleData>();
    for (int f = 0; f < frames; ++f) {
        data->samples.push_back(static_cast<int16_t>((f + 1) * 100));
        data->samples.push_back(static_cast<int16_t>(-(f + 1) * 100));
    }
    return data;
}

// The buffer starts out as 12345, so a sample that Mix left unwritten would show; silence has to
// be written as zeros.
std::vector<int16_t> Pull(Mixer& mixer, int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    mixer.Mix(out);
    return out;
}

std::vector<int> Left(const std::vector<int16_t>& out) {
    std::vector<int> left;
    for (size_t i = 0; i < out.size(); i += 2)
        left.push_back(out[i]);
    return left;
}

TEST(Mixer, PlaysOnceThenStopsAndRewinds) {
    Mixer mixer(2, 22050);
    Voice voice(mixer, Ramp(3));
    EXPECT_EQ(Pull(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));  // silent until played
    voice.Play(false);
    const auto out = Pull(mixer, 5);
    // The sound ends after three of the five frames. The rest of the same buffer is silent, and
    // the voice goes back to frame 0 by itself, which is why the next Play gives 100 again.
    EXPECT_EQ(out, (std::vector<int16_t>{100, -100, 200, -200, 300, -300, 0, 0, 0, 0}));
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(voice.GetPosition(), 0u);
    voice.Play(false);
    EXPECT_EQ(Left(Pull(mixer, 1)), (std::vector<int>{100}));
}

TEST(Mixer, LoopsUntilStopped) {
    Mixer mixer(2, 22050);
    Voice voice(mixer, Ramp(3));
    voice.Play(true);
    // Seven frames of a three-frame loop end one frame into the third round, so the pull after the
    // looping is turned off goes on with 200 and 300 and then stops.
    EXPECT_EQ(Left(Pull(mixer, 7)), (std::vector<int>{100, 200, 300, 100, 200, 300, 100}));
    EXPECT_TRUE(voice.IsPlaying());
    // Playing a playing voice does not restart it, it only changes the looping.
    voice.Play(false);
    EXPECT_EQ(Left(Pull(mixer, 4)), (std::vector<int>{200, 300, 0, 0}));
}

TEST(Mixer, StopKeepsThePositionAndRewindStartsOver) {
    Mixer mixer(2, 22050);
    Voice voice(mixer, Ramp(6));
    voice.Play(false);
    Pull(mixer, 2);
    voice.Stop();
    EXPECT_EQ(Left(Pull(mixer, 2)), (std::vector<int>{0, 0}));
    // Positions count frames, not samples: two stereo frames give 2, not 4.
    EXPECT_EQ(voice.GetPosition(), 2u);
    voice.Play(false);
    EXPECT_EQ(Left(Pull(mixer, 2)), (std::vector<int>{300, 400}));
    // The voice is still playing here; moving it does not stop it, so no new Play is needed.
    voice.SetPosition(0);
    EXPECT_EQ(Left(Pull(mixer, 2)), (std::vector<int>{100, 200}));
}

TEST(Mixer, VolumeIsHundredthsOfADecibel) {
    Mixer mixer(2, 22050);
    auto data = std::make_shared<SampleData>();
    data->samples = {20000, -20000};
    Voice voice(mixer, data);
    struct Case {
        long volume;
        int expected;
    };
    // 10^(v / 2000): -600 is about half, -2000 a tenth, -10000 nothing.
    for (const Case c : {Case{0, 20000}, Case{-600, 10024}, Case{-2000, 2000}, Case{-10000, 0}}) {
        // For -600 the factor is 10^(-0.3), about 0.5012, and 20000 times that is about 10024.
        ASSERT_TRUE(voice.SetVolume(c.volume));
        voice.SetPosition(0);
        voice.Play(false);
        const auto out = Pull(mixer, 1);
        EXPECT_NEAR(out[0], c.expected, 1) << c.volume;
        EXPECT_NEAR(out[1], -c.expected, 1) << c.volume;
    }
    // Values outside -10000 to 0 are refused and leave the volume as the last case set it.
    EXPECT_FALSE(voice.SetVolume(1));
    EXPECT_FALSE(voice.SetVolume(-10001));
    EXPECT_EQ(voice.GetVolume(), -10000);
}

TEST(Mixer, TwoVoicesAddUpAndClip) {
    Mixer mixer(2, 22050);
    auto shared = Ramp(4);
    Voice first(mixer, shared);
    Voice second(mixer, shared);  // shares the samples, has its own position
    first.Play(false);
    Pull(mixer, 2);
    second.Play(false);
    // The first voice is already two frames in, so it adds 300 and 400 and ends, leaving the
    // second alone with its 300.
    EXPECT_EQ(Left(Pull(mixer, 3)), (std::vector<int>{300 + 100, 400 + 200, 300}));

    auto loud = std::make_shared<SampleData>();
    loud->samples = {30000, -30000};
    Voice a(mixer, loud);
    Voice b(mixer, loud);
    a.Play(false);
    b.Play(false);
    // The second ramp voice still has its last frame, 400, so the sums are 60400 and -60400 before
    // they are limited to the 16-bit range.
    EXPECT_EQ(Pull(mixer, 1), (std::vector<int16_t>{32767, -32768}));
    // Voices that have finished still count; they stay with the mixer while they exist.
    EXPECT_EQ(mixer.VoiceCount(), 4);
}

// Counts how the mixer uses the device's lock.
class LockCountingDevice : public AudioDevice {
  public:
    bool Open(int, int, AudioSource&) override { return true; }
    void Close() override {}
    void Lock() override {
        // A depth above 1 means the lock was taken while already held, and a depth other than 0 at
        // the end means a lock without its unlock.
        ++depth;
        ++locks;
        if (depth > 1)
            nested = true;
    }
    void Unlock() override { --depth; }

    int depth = 0;
    int locks = 0;
    bool nested = false;
};

TEST(Mixer, ChangesAreMadeUnderTheDeviceLockAndMixingTakesNone) {
    LockCountingDevice device;
    Mixer mixer(2, 22050);
    mixer.SetDevice(&device);
    {
        Voice voice(mixer, Ramp(4));
        voice.SetVolume(-100);
        voice.Play(true);
        voice.SetPosition(1);
        voice.Stop();
        // This fits one lock for building the voice and one for each of the four changes;
        // destroying the voice adds the sixth.
        EXPECT_EQ(device.locks, 5);
        // The device holds its own lock while it pulls.
        const int before = device.locks;
        Pull(mixer, 4);
        EXPECT_EQ(device.locks, before);
    }
    EXPECT_EQ(device.locks, 6);
    EXPECT_EQ(device.depth, 0);
    EXPECT_FALSE(device.nested);
}

}  // namespace
}  // namespace tavrel
