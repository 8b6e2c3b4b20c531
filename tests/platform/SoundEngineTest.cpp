/*
 * Follows sounds from a pack file to the mixed output. The fixture writes a pack of tiny waves,
 * and LoadSound extracts the named one into the cache directory, reads it and returns an id with
 * which the sound is played, stopped, reset and released. The device is pulled by hand, so exact
 * samples show which voices are heard and where they stand. Failures show in the return values and
 * often in the log text, which the tests read back from the file.
 */
#include "platform/SoundEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "platform/CacheDir.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/ManualClock.h"
#include "tools/pack/PackWriter.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {
namespace {

using testing::ReadFile;
using testing::TempDir;

// Frame f of a test sound holds (f + 1) * 10 on both sides, so the output
// tells each voice's position.
std::vector<int16_t> Ramp(int frames, int scale = 10) {
    std::vector<int16_t> samples;
    for (int f = 0; f < frames; ++f) {
        samples.push_back(static_cast<int16_t>((f + 1) * scale));
        samples.push_back(static_cast<int16_t>((f + 1) * scale));
    }
    return samples;
}

std::vector<uint8_t> Wave(const std::vector<int16_t>& samples) {
    WavWriter writer(2, 22050, 16);
    writer.SetSamples(samples);
    return writer.Bytes();
}

class SoundEngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        PackWriter pack;
        pack.Add("door_move.wav", Wave(Ramp(8)));
        pack.Add("click.wav", Wave(Ramp(4, 1000)));
        WavWriter eight(1, 22050, 8);
        // 8-bit wave samples are unsigned with 128 as silence, so these come out as 0, (192 - 128)
        // * 256 = 16384 and (64 - 128) * 256 = -16384.
        eight.SetData(std::vector<uint8_t>{128, 192, 64});
        pack.Add("low.wav", eight.Bytes());
        std::vector<uint8_t> broken = Wave(Ramp(4));
        // The sizes in the header stay as they were, so the file now claims three bytes more than
        // it has.
        broken.resize(broken.size() - 3);
        pack.Add("broken.wav", broken);
        pack.Add("text.wav", "not a sound at all");
        ASSERT_TRUE(pack.Write(temp / "s.pk"));
        ASSERT_TRUE(cache_dir::Create(cache));
        // The log is opened before the engine starts, so messages from Init onwards reach the
        // file.
        ASSERT_EQ(log.Open(temp / "tavrel.log"), 1);
        ASSERT_EQ(sfx.Init(2, 22050, 16), 1);
        sfx.SetProgramDir(temp.Path());
        sfx.SetCacheDir(cache);
        ASSERT_EQ(sfx.OpenPack(temp / "s.pk"), 1);
    }

    // The left side of the next `frames` frames.
    std::vector<int> Pull(int frames) {
        const std::vector<int16_t> out = device.Pull(frames);
        std::vector<int> left;
        for (size_t i = 0; i < out.size(); i += 2)
            left.push_back(out[i]);
        return left;
    }

    // Can be read while the log is still open, because each write reaches the file at once.
    std::string LogText() { return ReadFile(temp / "tavrel.log"); }

    TempDir temp;
    std::string cache = temp / "cache2/";
    ManualClock clock;
    Log log{clock};
    HeadlessAudioDevice device;
    // Declared last and so destroyed first, while the log and the device it was given still exist.
    SoundEngine sfx{log, device};
};

TEST_F(SoundEngineTest, OpensTheDeviceAtTheGameFormat) {
    EXPECT_TRUE(device.IsOpen());
    EXPECT_EQ(device.SampleRate(), 22050);
    EXPECT_EQ(device.Channels(), 2);
}

TEST(SoundEngine, WithoutADeviceInitFailsAndLogs) {
    TempDir temp;
    ManualClock clock;
    Log log(clock);
    ASSERT_EQ(log.Open(temp / "tavrel.log"), 1);
    HeadlessAudioDevice none(false);
    SoundEngine sfx(log, none);
    EXPECT_EQ(sfx.Init(2, 22050, 16), 0);
    EXPECT_NE(ReadFile(temp / "tavrel.log").find("DirectSoundCreate failed.\n"), std::string::npos);
    // After a failed Init, loading gives no id, but ReleaseAll still reports success.
    EXPECT_EQ(sfx.LoadSound("door_move.wav"), -1);
    EXPECT_EQ(sfx.ReleaseAll(), 1);
}

TEST_F(SoundEngineTest, PlaysFromThePackThroughTheCache) {
    // Asked for in capitals, the sound is found in the pack under its lower-case name, and the
    // cache check below also ignores case.
    const int id = sfx.LoadSound("DOOR_MOVE.WAV");
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(sfx.IsFileInCacheDir("door_move.wav"));
    EXPECT_EQ(sfx.Play(id, 0), 1);
    EXPECT_EQ(sfx.IsPlaying(id), 1);
    // The sound has eight frames, so the last two are silent and the voice has stopped by then.
    EXPECT_EQ(Pull(10), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 0, 0}));
    EXPECT_EQ(sfx.IsPlaying(id), 0);

    // 8-bit sounds come out at 16 bits.
    const int low = sfx.LoadSound("low.wav");
    EXPECT_EQ(low, 1);
    EXPECT_EQ(sfx.Play(low, 0), 1);
    EXPECT_EQ(Pull(4), (std::vector<int>{0, 16384, -16384, 0}));
}

TEST_F(SoundEngineTest, StopResumesAndResetStartsOver) {
    const int id = sfx.LoadSound("door_move.wav");
    // A second argument of 1 loops the sound; 0 plays it once.
    sfx.Play(id, 1);
    EXPECT_EQ(Pull(3), (std::vector<int>{10, 20, 30}));
    EXPECT_EQ(sfx.Stop(id), 1);
    EXPECT_EQ(Pull(2), (std::vector<int>{0, 0}));
    // Stop keeps the position, so playback goes on with frame 3, which holds 40.
    sfx.Play(id, 1);
    EXPECT_EQ(Pull(2), (std::vector<int>{40, 50}));
    // Playing again while it plays does not restart it.
    sfx.Play(id, 1);
    // Goes on from frame 5 and wraps after the eighth; a restart would have given 10 first.
    EXPECT_EQ(Pull(5), (std::vector<int>{60, 70, 80, 10, 20}));
    sfx.Stop(id);
    // Without this the next Play would go on with 30, as the voice stopped two frames into the
    // loop.
    EXPECT_EQ(sfx.Reset(id), 1);
    sfx.Play(id, 0);
    EXPECT_EQ(Pull(2), (std::vector<int>{10, 20}));
}

TEST_F(SoundEngineTest, ASecondLoadIsAnIndependentVoiceSharingTheSamples) {
    const int first = sfx.LoadSound("door_move.wav");
    sfx.Play(first, 1);
    Pull(2);
    const int second = sfx.LoadSound("door_move.wav");
    EXPECT_EQ(second, 1);
    // The name stays with the first load, and the second sound has none. Once the first is
    // released the name finds nothing, although its samples are still in use.
    EXPECT_EQ(sfx.FindSoundByName("door_move.wav"), sfx.FindSound(first));
    EXPECT_TRUE(sfx.FindSound(second)->GetName().empty());
    EXPECT_EQ(sfx.FindSound(second)->GetBuffer(0)->GetData(),
              sfx.FindSound(first)->GetBuffer(0)->GetData());
    // The copy of a playing sound starts silent at the start.
    EXPECT_EQ(sfx.IsPlaying(second), 0);
    // Frame 2 of the first voice alone: the copy has taken over neither its position nor its
    // playing state.
    EXPECT_EQ(Pull(1), (std::vector<int>{30}));

    EXPECT_EQ(sfx.SetVolume(second, -2000), 1);  // a tenth
    sfx.Play(second, 0);
    // At a tenth of the volume the second voice turns its 10 and 20 into 1 and 2, on top of the
    // first one's 40 and 50.
    EXPECT_EQ(Pull(2), (std::vector<int>{40 + 1, 50 + 2}));

    // Releasing the first leaves the second playing.
    int gone = first;
    EXPECT_EQ(sfx.ReleaseSound(gone), 1);
    EXPECT_EQ(gone, -1);
    EXPECT_EQ(Pull(2), (std::vector<int>{3, 4}));
    EXPECT_EQ(sfx.FindSoundByName("door_move.wav"), nullptr);
    // A new load after that reads the file again and has a name.
    const int third = sfx.LoadSound("door_move.wav");
    // Id 0 is free again, but 1 is still in use, so the next id is 2.
    EXPECT_EQ(third, 2);
    EXPECT_EQ(sfx.FindSoundByName("Door_Move.wav"), sfx.FindSound(third));
}

TEST_F(SoundEngineTest, IdsAndTheNoneId) {
    // -1 is what a failed load returns, so it can be passed on without a check: playing and
    // releasing it report success, the other calls give 0, and none of them writes to the log.
    EXPECT_EQ(sfx.Play(-1, 0), 1);
    EXPECT_EQ(sfx.Stop(-1), 0);
    EXPECT_EQ(sfx.Reset(-1), 0);
    EXPECT_EQ(sfx.IsPlaying(-1), 0);
    EXPECT_EQ(sfx.SetVolume(-1, 0), 0);
    int none = -1;
    EXPECT_EQ(sfx.ReleaseSound(none), 1);
    EXPECT_EQ(LogText().find("Sound not found"), std::string::npos);

    EXPECT_EQ(sfx.Play(7, 0), 0);
    EXPECT_NE(LogText().find("->Sound not found.\n"), std::string::npos);
    // An unknown id is different: the release fails and leaves the variable as it was, whereas a
    // successful one sets it to -1.
    int unknown = 7;
    EXPECT_EQ(sfx.ReleaseSound(unknown), 0);
    EXPECT_EQ(unknown, 7);

    // One more than the largest id in use.
    EXPECT_EQ(sfx.LoadSound("door_move.wav"), 0);
    EXPECT_EQ(sfx.LoadSound("click.wav"), 1);
    int first = 0;
    sfx.ReleaseSound(first);
    EXPECT_EQ(sfx.LoadSound("low.wav"), 2);
    int last = 2;
    sfx.ReleaseSound(last);
    // With 2 released the largest id is 1 again, so 2 is given out a second time. Whoever kept the
    // old 2 would now reach the new sound, which is why a release clears the caller's variable.
    EXPECT_EQ(sfx.LoadSound("low.wav"), 2);
    EXPECT_EQ(sfx.SetVolume(1, 1), 0);
    EXPECT_EQ(sfx.SetVolume(1, -10001), 0);
    EXPECT_EQ(sfx.SetVolume(1, -10000), 1);
}

TEST_F(SoundEngineTest, ReleasingAPlayingSoundStopsIt) {
    int id = sfx.LoadSound("click.wav");
    sfx.Play(id, 1);
    EXPECT_EQ(sfx.ReleaseSound(id), 1);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(Pull(2), (std::vector<int>{0, 0}));
}

// A sound loaded again after its release starts from the beginning, and from
// the file as it is now when the file was replaced meanwhile.
TEST_F(SoundEngineTest, ASoundLoadedAgainPlaysTheFileAsItIsNow) {
    int id = sfx.LoadSound("door_move.wav");
    sfx.Play(id, 0);
    EXPECT_EQ(Pull(2), (std::vector<int>{10, 20}));
    ASSERT_EQ(sfx.ReleaseSound(id), 1);
    id = sfx.LoadSound("door_move.wav");
    EXPECT_EQ(sfx.IsPlaying(id), 0);
    sfx.Play(id, 0);
    // The released voice had stopped at frame 2; a position carried over would give 30 first.
    EXPECT_EQ(Pull(3), (std::vector<int>{10, 20, 30}));
    ASSERT_EQ(sfx.ReleaseSound(id), 1);
    // Only the cached copy changes, not the pack. Samples kept in memory, or a fresh extraction,
    // would give 10, 20, 30 again instead of the steps of 7.
    testing::WriteFile(cache + "door_move.wav", Wave(Ramp(8, 7)));
    id = sfx.LoadSound("door_move.wav");
    sfx.Play(id, 0);
    EXPECT_EQ(Pull(3), (std::vector<int>{7, 14, 21}));
}

TEST_F(SoundEngineTest, MissingAndBadFilesGiveNoId) {
    EXPECT_EQ(sfx.LoadSound("nothere.wav"), -1);
    EXPECT_EQ(sfx.LoadSound("../s.pk"), -1);
    EXPECT_EQ(sfx.LoadSound("broken.wav"), -1);
    EXPECT_EQ(sfx.LoadSound("text.wav"), -1);
    const std::string text = LogText();
    // The log names the file and the reason, so a damaged wave can be told from a file that is no
    // wave at all.
    EXPECT_NE(
        text.find("Can't load sound 'broken.wav': the RIFF chunk runs past the end of the file.\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Can't load sound 'text.wav': not a RIFF WAVE file.\n"), std::string::npos)
        << text;
    // Failed loads use up no id, so the first good one still gets 0.
    EXPECT_EQ(sfx.LoadSound("click.wav"), 0);
}

TEST_F(SoundEngineTest, ShutDownLogsTheCounts) {
    sfx.LoadSound("door_move.wav");
    sfx.LoadSound("door_move.wav");
    // One voice is left playing, so the shutdown also has to cope with a sound in use.
    sfx.Play(0, 1);
    EXPECT_EQ(sfx.ClosePack(), 1);
    EXPECT_EQ(sfx.KillAllSounds(), 1);
    EXPECT_EQ(sfx.FindSound(0), nullptr);
    EXPECT_EQ(sfx.ReleaseAll(), 1);
    EXPECT_FALSE(device.IsOpen());
    const std::string text = LogText();
    // Two ids count as two sounds although they share one set of samples.
    EXPECT_NE(text.find("2 sound(s) killed.\n0 object(s) released.\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace tavrel
