#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "actors/Actor.h"
#include "engine/ActorRecordRead.h"
#include "platform/ByteStream.h"
#include "platform/CacheDir.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPresenter.h"
#include "platform/headless/ManualClock.h"
#include "tools/pack/ImageWriter.h"
#include "tools/pack/PackWriter.h"
#include "tools/pack/WavWriter.h"

namespace tavrel::test {

inline constexpr uint32_t kRed = 0xFFFF0000u;
inline constexpr uint32_t kBlue = 0xFF0000FFu;
inline constexpr uint32_t kGreen = 0xFF00FF00u;
inline constexpr uint32_t kKey = 0xFFFF00FFu;  // magenta corner: the colour key

// Both engines started over the headless backends, with packs built from the
// pictures and sounds a test adds, and a frame timer over a virtual clock.
class ActorWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        ASSERT_EQ(log.Open(temp / "tavrel.log"), 1);
        ASSERT_TRUE(cache_dir::Create(temp / "cache1/"));
        ASSERT_TRUE(cache_dir::Create(temp / "cache2/"));
        gfx.SetCacheDir(temp / "cache1/");
        gfx.SetProgramDir(temp.Path());
        ASSERT_EQ(gfx.Init(1, kScreenWidth, kScreenHeight, 16), 1);
        ASSERT_EQ(sfx.Init(2, 22050, 16), 1);
        sfx.SetCacheDir(temp / "cache2/");
        sfx.SetProgramDir(temp.Path());
        timer.Start(30.0f);
    }

    // Pictures have a magenta top-left pixel, the colour most actors key out.
    // Two halves side by side, each `w` wide: `left` and `right` colours.
    void AddHalves(const std::string& name, int w, int h, uint32_t left, uint32_t right) {
        Image image(2 * w, h, left);
        image.Fill(w, 0, 2 * w, h, right);
        image.At(0, 0) = kKey;
        pictures.Add(name, EncodePng(image));
    }
    void AddPicture(const std::string& name, int w, int h, uint32_t fill) {
        Image image(w, h, fill);
        image.At(0, 0) = kKey;
        pictures.Add(name, EncodePng(image));
    }
    void AddPicture(const std::string& name, const Image& image) {
        pictures.Add(name, EncodePng(image));
    }
    void AddSound(const std::string& name, double seconds = 0.5) {
        WavWriter wav(2, 22050, 16);
        wav.SetSamples(WavWriter::Tone(440.0, seconds, 22050, 2, 8000));
        sounds.Add(name, wav.Bytes());
    }
    void OpenPacks() {
        ASSERT_TRUE(pictures.Write(temp / "g.pk"));
        ASSERT_EQ(gfx.OpenPack(temp / "g.pk"), 1);
        ASSERT_TRUE(sounds.Write(temp / "s.pk"));
        ASSERT_EQ(sfx.OpenPack(temp / "s.pk"), 1);
    }

    // Reads a record (the type word already taken off) with both engines.
    template <class A>
    int Read(A& actor, const std::vector<uint8_t>& withType) {
        MemoryStream in(std::vector<uint8_t>(withType.begin() + 2, withType.end()));
        return ReadActorRecord(actor, in, &gfx, &sfx);
    }

    // Advances the virtual clock by one frame of `fps` and ticks the timer.
    void NextFrame(double fps) {
        clock.AdvanceSeconds(1.0 / fps);
        timer.Tick();
    }
    // Starts a run at `fps`: the first frame time is already 1 / fps.
    void RunAt(float fps) { timer.Start(fps); }
    // Frames of 1/30 s for about `seconds`, each an update after the clock moved
    // on; a failed update fails the test.
    void Run(Actor& actor, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30.0 + 0.5); ++i) {
            NextFrame(30.0);
            ASSERT_EQ(actor.Update(gfx, sfx, timer), 1);
        }
    }

    int CountPixels(int left, int top, int right, int bottom, uint32_t argb) const {
        const uint16_t want =
            RgbToPixel(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                       static_cast<uint8_t>(argb));
        int n = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                n += gfx.BackPixel(x, y) == want;
        }
        return n;
    }
    uint16_t Pixel565(uint32_t argb) const {
        return RgbToPixel(static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                          static_cast<uint8_t>(argb));
    }

    testing::TempDir temp;
    ManualClock clock;
    Log log{clock};
    HeadlessPresenter presenter;
    HeadlessAudioDevice device;
    GraphicsEngine gfx{log, presenter};
    SoundEngine sfx{log, device};
    FrameTimer timer{clock};
    PackWriter pictures;
    PackWriter sounds;
};

}  // namespace tavrel::test
