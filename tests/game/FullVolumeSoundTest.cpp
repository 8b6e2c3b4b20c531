// The sounds a level object plays at full volume, whatever volume that sound
// was last given: the mouse's squeak, the charge's blast, the arrows' shot and
// hit, and the pig's explosion.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "ActorWorld.h"
#include "DangerWorld.h"
#include "RecordBytes.h"
#include "TestActors.h"
#include "objects/creatures/Mouse.h"
#include "objects/explosions/BigPig.h"
#include "objects/projectiles/BowShot.h"
#include "objects/traps/Explosive.h"
#include "platform/Mixer.h"
#include "platform/SoundSample.h"
#include "tools/lib/SampleData.h"

namespace tavrel {
namespace {

// Runs real level objects against sample packs, so the sounds they name can be found and their
// voices inspected.
class FullVolumeSoundTest : public test::ActorWorld {
  protected:
    void SetUp() override {
        ActorWorld::SetUp();
        // Both packs must be written to disk before the engines below can open them.
        ASSERT_TRUE(WriteSamplePack(temp / "g.pk", SharedSamplePictures()));
        ASSERT_TRUE(WriteSamplePack(temp / "s.pk", SharedSampleSounds()));
        ASSERT_EQ(gfx.OpenPack(temp / "g.pk"), 1);
        ASSERT_EQ(sfx.OpenPack(temp / "s.pk"), 1);
    }

    // Reads `bytes` (type word first) into `actor` in `level`, sound on.
    void ReadInto(Actor& actor, const std::vector<uint8_t>& bytes, int level) {
        // Sound, level and part are set before the record is read, so they already hold while the
        // object loads.
        actor.SetSoundEnabled(1);
        actor.SetLevel(level);
        actor.SetLevelPart(1);
        // The stream starts after the two bytes of the type word, which Serialize does not expect;
        // its 0 argument selects reading.
        MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
        ASSERT_EQ(actor.Serialize(in, 0, &gfx, &sfx), 1);
    }
    template <class T>
    void SetUpIn(T& actor, int level) {
        // For objects that place themselves through SetUp instead of a record; the settings again
        // come first.
        actor.SetSoundEnabled(1);
        actor.SetLevel(level);
        actor.SetLevelPart(1);
        ASSERT_EQ(actor.SetUp(&gfx, &sfx, 0), 1);
    }

    Voice* VoiceOf(int sound) {
        // An unknown sound gives null, which the test checks before using the voice.
        SoundSample* sample = sfx.FindSound(sound);
        return sample ? sample->GetBuffer(0) : nullptr;
    }
};

TEST_F(FullVolumeSoundTest, EachPlaysAtFullVolumeAfterItsSoundWasTurnedDown) {
    struct Case {
        const char* name;
        std::function<Actor*()> make;  // an object ready to ask for its sound
        std::function<void(Actor&)> ask;
        std::function<int(Actor&)> sound;
        double seconds;  // updates until the sound has been played
    };
    // The case functions capture these by reference, so they are declared before the table and
    // outlive the loop. Each is loaded only when its own case runs make.
    Mouse mouse;
    Explosive charge;
    BowShot bow;
    BigPig pig;
    test::PlainActor dynamite(16);
    test::PlainActor ball(21);
    const Case cases[] = {
        {"the mouse squeaks in level 25",
         [&]() -> Actor* {
             test::Mover m;
             m.type = 50;
             m.bitmap = "mouse.png";
             m.rect = {100, 300, 149, 334};
             m.rangeMin = 50;
             m.rangeMax = 400;
             m.s1 = "mouse.wav";
             m.s2 = "squeak.wav";
             ReadInto(mouse, m.Bytes().Bytes(), 25);
             return &mouse;
         },
         [&](Actor& a) { a.Touch(&dynamite, nullptr); }, [](Actor& a) { return a.GetSound2(); },
         0.0},
        {"the charge blows up",
         [&]() -> Actor* {
             // ActorRecord takes left, right, top, bottom: the charge spans 200 to 217 across and
             // 300 to 330 down.
             auto b =
                 test::ActorRecord(16, 200, 217, 300, 330, "dynamite.png", 0, 0, "explosion.wav");
             ReadInto(charge, b.Float(40.0f).Word(1).Bytes(), 1);
             return &charge;
         },
         [&](Actor& a) { a.Touch(&ball, nullptr); }, [](Actor& a) { return a.GetSound1(); }, 0.0},
        {"the arrow is shot",
         [&]() -> Actor* {
             SetUpIn(bow, 14);
             return &bow;
         },
         [](Actor& a) { static_cast<BowShot&>(a).OnItemUsed(); },
         [](Actor& a) { return a.GetSound1(); }, 0.0},
        {"the box blows up the pig",
         [&]() -> Actor* {
             SetUpIn(pig, 16);
             return &pig;
         },
         [](Actor& a) { a.Activate(nullptr); }, [](Actor& a) { return a.GetSound1(); }, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = c.make();
        ASSERT_NE(actor, nullptr);
        // The sound's number comes from the loaded object, so this must follow make.
        Voice* voice = VoiceOf(c.sound(*actor));
        ASSERT_NE(voice, nullptr);
        sfx.SetVolume(c.sound(*actor), -5000);  // as a distance-scaled play leaves it
        // The request is made without an engine in hand; Update receives the sound engine, so at
        // least one update follows each request.
        c.ask(*actor);
        ASSERT_EQ(actor->Update(gfx, sfx, timer), 1);
        // The pig's 1.0 second gives 30 more updates at 30 frames a second. The other cases have
        // 0.0 and skip the loop, so their sound must start in the single update above.
        for (int i = 0; i < static_cast<int>(c.seconds * 30.0); ++i) {
            NextFrame(30.0);
            ASSERT_EQ(actor->Update(gfx, sfx, timer), 1);
        }
        // Checked along with the volume, since a voice that was never started would prove nothing
        // about how the object plays it.
        EXPECT_TRUE(voice->IsPlaying());
        // Full volume is 0 and quieter settings are negative. Had the object played its sound
        // without setting the volume, the -5000 from above would still stand here.
        EXPECT_EQ(voice->GetVolume(), 0);
    }
}

}  // namespace
}  // namespace tavrel
