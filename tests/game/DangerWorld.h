#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ActorWorld.h"
#include "RecordBytes.h"
#include "actors/Actor.h"
#include "platform/DebugOutput.h"
#include "tools/lib/SampleDangers.h"

namespace tavrel::test {

// The engines with the sample pictures and sounds of the moving dangers in
// their packs, so records naming them load as they do in the sample game.
class DangerWorld : public ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        std::vector<SampleFile> files;
        AddDangerPictures(files);
        for (SampleFile& f : files)
            pictures.Add(f.name, f.bytes);
        files.clear();
        AddDangerSounds(files);
        for (SampleFile& f : files)
            sounds.Add(f.name, f.bytes);
        OpenPacks();
        // Records refused on purpose trace why; nobody reads it here.
        oldSink_ = SetDebugOutputSink(&Traced);
        traced().clear();
    }
    void TearDown() override { SetDebugOutputSink(oldSink_); }

    static std::string& traced() {
        static std::string text;
        return text;
    }
    static void Traced(std::string_view text) { traced() += text; }

    // Reads `bytes` (type word first) into `actor`, as the loaders do.
    int ReadRecord(Actor& actor, const std::vector<uint8_t>& bytes, int level = 1, int part = 1,
                   int sound = 0) {
        actor.SetSoundEnabled(sound);
        actor.SetLevel(level);
        actor.SetLevelPart(part);
        MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
        return ReadActorRecord(actor, in, &gfx, &sfx);
    }
    static std::vector<uint8_t> Written(Actor& actor) {
        MemoryStream out;
        EXPECT_EQ(actor.Serialize(out, 1, nullptr, nullptr), 1);
        return out.Bytes();
    }

    // Steps `actor` for `seconds` at `fps`, failing the test on a failed update.
    void Run(Actor& actor, double seconds, double fps) {
        RunAt(static_cast<float>(fps));
        const int frames = static_cast<int>(seconds * fps + 0.5);
        for (int i = 0; i < frames; ++i) {
            ASSERT_EQ(actor.Update(gfx, sfx, timer), 1) << "frame " << i;
            NextFrame(fps);
        }
    }

  private:
    DebugOutputSink oldSink_ = nullptr;
};

// The moving hazard's record: the actor record, damage and active, then the
// mover's fields. Most dangers extend it.
struct Mover {
    int type = 15;
    Rect rect{100, 200, 120, 220};
    std::string bitmap;
    int axis = 1;
    std::string s1, s2;
    float damage = 10.0f;
    int direction = 1;
    int rangeMin = 50;
    int rangeMax = 300;
    int pausing = 0;
    float pauseDuration = 1.0f;
    float pauseTimer = 0.0f;
    float speed = 60.0f;
    int pauseAtEnds = 1;

    RecordBytes Bytes() const {
        RecordBytes b = ActorRecord(type, rect.left, rect.right, rect.top, rect.bottom, bitmap,
                                    axis, 0, s1, s2);
        b.Float(damage).Word(1).Word(direction).Word(rangeMin).Word(rangeMax).Word(pausing);
        b.Float(pauseDuration).Float(pauseTimer).Float(speed).Word(pauseAtEnds);
        return b;
    }
};

}  // namespace tavrel::test
