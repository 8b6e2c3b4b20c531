/*
 * Checks the hero without the rest of the game: a test makes a Player, puts him into a state by
 * hand, runs updates and reads the frame, sounds, energy and position that come out. The fixture
 * writes one picture pack and one sound pack into a temporary folder and opens them through the
 * graphics and sound engines, which sit on headless devices. Time comes in fixed steps chosen with
 * SetFrameTime, so ten updates at 0.1 s make one second of play. What a sound check sees is
 * whether the engine is playing that sound now, so StopAll has to come between two checks of the
 * same sound.
 */
#include "actors/Player.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../platform/TempDir.h"
#include "actors/ActorType.h"
#include "platform/ByteStream.h"
#include "platform/CacheDir.h"
#include "platform/FrameTimer.h"
#include "platform/GraphicsEngine.h"
#include "platform/Log.h"
#include "platform/SoundEngine.h"
#include "platform/headless/HeadlessAudioDevice.h"
#include "platform/headless/HeadlessPresenter.h"
#include "platform/headless/ManualClock.h"
#include "tools/pack/PackWriter.h"
#include "tools/pack/WavWriter.h"

namespace tavrel {
namespace {

// A 24-bit BMP of one colour; the loader tells pictures apart by their bytes,
// so it may stand under a PNG name.
std::vector<uint8_t> FlatBmp(int width, int height) {
    // BMP rows are padded to a multiple of four bytes: a width of 5 takes 15 bytes and gets 16,
    // while the 580 used below takes 1740 and needs no padding.
    const int row = (width * 3 + 3) & ~3;
    const uint32_t size = 54 + row * height;
    std::vector<uint8_t> b(size, 0);
    // BMP header numbers are little-endian, so the lowest byte goes first whatever the machine.
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    // The pixels start at byte 54, right after the 14-byte file header and the 40-byte info header
    // whose size goes in at 14.
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    b[26] = 1;
    b[28] = 24;
    // Column 0 is skipped and stays black; the other pixels get only their middle byte, which is
    // green in BMP's blue, green, red order.
    for (int y = 0; y < height; ++y)
        for (int x = 1; x < width; ++x)
            b[54 + y * row + x * 3 + 1] = 0xC0;
    return b;
}

// Owns the engines and files a hero needs. gtest makes a new fixture for each test, so sounds, ids
// and the frame step do not carry over from one test to the next.
class PlayerTest : public ::testing::Test {
  protected:
    // The packs have to be written before the engines can open them, and each engine is
    // initialised before its OpenPack. The two engines get cache folders of their own.
    void SetUp() override {
        ASSERT_FALSE(temp.Path().empty());
        ASSERT_EQ(log.Open(temp / "tavrel.log"), 1);
        PackWriter pictures;
        // 580 by 106 is a sheet of 20 columns and two rows, each frame 29 wide and 53 high, which
        // is what the source rectangle of frame 33 further down relies on.
        pictures.Add("tavrel.png", FlatBmp(580, 106));
        ASSERT_TRUE(pictures.Write(temp / "g.pk"));
        PackWriter sounds;
        WavWriter wave(2, 22050, 16);
        wave.SetSamples(WavWriter::Tone(440, 0.05, 22050, 2, 1000));
        // A sound named in missingSound is left out of the pack, so the name must be set before
        // SetUp runs.
        for (int s = 0; s < Player::kSoundCount; ++s) {
            if (Player::SoundFileName(s) != missingSound)
                sounds.Add(Player::SoundFileName(s), wave.Bytes());
        }
        ASSERT_TRUE(sounds.Write(temp / "s.pk"));
        ASSERT_TRUE(cache_dir::Create(temp / "cache1/"));
        ASSERT_TRUE(cache_dir::Create(temp / "cache2/"));
        gfx.SetProgramDir(temp.Path());
        gfx.SetCacheDir(temp / "cache1/");
        ASSERT_EQ(gfx.Init(1, 640, 480, 16), 1);
        ASSERT_EQ(gfx.OpenPack(temp / "g.pk"), 1);
        ASSERT_EQ(sfx.Init(2, 22050, 16), 1);
        sfx.SetProgramDir(temp.Path());
        sfx.SetCacheDir(temp / "cache2/");
        ASSERT_EQ(sfx.OpenPack(temp / "s.pk"), 1);
        SetFrameTime(0.1f);
    }

    // The timer takes a rate and not a length: 0.1 s becomes 10 frames per second.
    void SetFrameTime(float seconds) { timer.Start(1.0f / seconds); }

    // A hero as the engine makes him, at (x, y).
    void MakeHero(Player& hero, int x = 100, int y = 200, int level = 1, int sound = 1) {
        // Sound and level are set before SetUp because they decide what it loads: with sound off
        // the ids stay -1, and the sliding sound comes only with level 16. A failed ASSERT here
        // leaves this helper but not the test that called it.
        hero.SetSoundEnabled(sound);
        hero.SetLevel(level);
        hero.SetRect(x, y, x + Player::kWidth, y + Player::kHeight);
        ASSERT_EQ(hero.SetUp(&gfx, &sfx), 1);
    }

    // Runs `frames` updates; the frame of the last one.
    int Run(Player& hero, int frames = 1) {
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns int.
        for (int i = 0; i < frames; ++i)
            EXPECT_EQ(hero.Update(gfx, sfx, timer), 1);
        return hero.GetFrame();
    }

    bool Playing(const Player& hero, int sound) {
        return sfx.IsPlaying(hero.GetSoundId(sound)) == 1;
    }
    // Silences everything the hero has, so that a later Playing can be true only if an update
    // started the sound again.
    void StopAll(const Player& hero) {
        for (int s = 0; s < Player::kSoundCount; ++s)
            sfx.Stop(hero.GetSoundId(s));
    }

    // Set by a test that wants a sound pack with a gap; it is read while SetUp writes the pack.
    std::string missingSound;
    // Members are built in this order and destroyed in reverse. The log holds the clock, the
    // engines hold the log and their devices, and the timer holds the clock, so each must stay
    // below what it refers to.
    testing::TempDir temp;
    ManualClock clock;
    Log log{clock};
    HeadlessPresenter presenter;
    HeadlessAudioDevice audio;
    GraphicsEngine gfx{log, presenter};
    SoundEngine sfx{log, audio};
    FrameTimer timer{clock};
};

TEST_F(PlayerTest, SetUpLoadsTheSheetAndTheSoundsInTheirOrder) {
    Player hero;
    EXPECT_EQ(hero.GetState(), PlayerState::Walking);
    EXPECT_EQ(hero.GetEnergy(), 100.0f);
    MakeHero(hero, 40, 60);
    EXPECT_NE(hero.GetSurface(), -1);
    EXPECT_EQ(hero.GetBitmapName(), "tavrel.png");
    EXPECT_EQ(hero.GetX(), 40.0f);
    EXPECT_EQ(hero.GetY(), 60.0f);
    // jump before afterfall, teehee before ouch: the load order, not the keeping order.
    const int order[] = {Player::kMove1,     Player::kMove2,        Player::kPushing,
                         Player::kClimbRope, Player::kClimbLadder1, Player::kClimbLadder2,
                         Player::kJump,      Player::kAfterFall,    Player::kDamage1,
                         Player::kDamage2,   Player::kDamage3,      Player::kTeehee,
                         Player::kOhNo,      Player::kNyel,         Player::kOuch,
                         Player::kHello,     Player::kLaugh,        Player::kUhOh};
    // Ids that rise by exactly one show that the sounds were loaded one after another in this
    // order, with no other load in between.
    for (size_t i = 1; i < std::size(order); ++i) {
        EXPECT_EQ(hero.GetSoundId(order[i]), hero.GetSoundId(order[i - 1]) + 1) << i;
    }
    EXPECT_EQ(hero.GetSoundId(Player::kSliding), -1);  // only the chute level has it

    Player chute;
    MakeHero(chute, 40, 60, 16);
    EXPECT_NE(chute.GetSoundId(Player::kSliding), -1);

    // Releasing has to reset the ids as well; an old id could otherwise be played after its sound
    // is gone.
    EXPECT_EQ(hero.ReleaseSounds(sfx), 1);
    EXPECT_EQ(hero.AreSoundsLoaded(), 0);
    EXPECT_EQ(hero.GetSoundId(Player::kMove1), -1);

    Player silent;
    MakeHero(silent, 40, 60, 1, 0);
    EXPECT_EQ(silent.GetSoundId(Player::kMove1), -1);
}

TEST_F(PlayerTest, AMissingSoundFailsTheSetUp) {
    // gtest has already run SetUp with a full pack, so it is run again by hand, now with the name
    // set, to write s.pk without that sound and reopen it.
    TearDown();
    missingSound = "t_laugh.wav";
    SetUp();
    Player hero;
    hero.SetSoundEnabled(1);
    EXPECT_EQ(hero.SetUp(&gfx, &sfx), 0);
    Player silent;
    EXPECT_EQ(silent.SetUp(&gfx, &sfx), 1);  // without sound nothing is missed
}

// One row of the frame table: what the hero is put into, and the frames expected from him. A
// laterFrame of -1 means the later frame is not checked.
struct FrameCase {
    int state;
    int facing;
    int pushing;
    int firstFrame;  // at the first update
    int laterFrame;  // after a second more
};

TEST_F(PlayerTest, EachStateShowsItsFrames) {
    const FrameCase cases[] = {
        {PlayerState::Idle, 0, 0, 0, 0},
        {PlayerState::Idle, 1, 0, 11, 11},
        {PlayerState::ActionMenu, 1, 0, 11, 11},
        {PlayerState::Walking, 0, 0, 4, -1},  // 3.0 plus a tenth's rise
        {PlayerState::Walking, 1, 0, 9, -1},  // phase 8 turns at once
        {PlayerState::Jumping, 0, 0, 35, 33},
        {PlayerState::Jumping, 1, 0, 37, 34},
        {PlayerState::Falling, 0, 0, 35, 36},
        {PlayerState::Falling, 1, 0, 37, 38},
        {PlayerState::OnLadder, 1, 0, 14, 14},  // not moving: the phase stands
        {PlayerState::OnRope, 0, 0, 20, 20},
        {PlayerState::OnRope, 1, 0, 17, 17},
        {PlayerState::OnTransporter, 0, 0, 12, 12},
        {PlayerState::OnTransporter, 1, 0, 13, 13},
    };
    for (const FrameCase& c : cases) {
        Player hero;
        MakeHero(hero);
        // A new hero is already walking, so he goes through Idle first to make the Walking rows a
        // real change of state. Facing is set before the state under test, so that he enters it
        // already turned.
        hero.SetState(PlayerState::Idle);
        hero.SetFacing(c.facing);
        hero.SetState(c.state);
        hero.SetPushedObject(c.pushing);
        EXPECT_EQ(Run(hero), c.firstFrame) << c.state << "/" << c.facing;
        if (c.laterFrame >= 0) {
            // Ten updates at 0.1 s are the second more that laterFrame speaks of.
            EXPECT_EQ(Run(hero, 10), c.laterFrame) << c.state << "/" << c.facing;
        }
    }
}

TEST_F(PlayerTest, WalkingPingPongsAndPushingUsesTheSecondRow) {
    for (int facing : {0, 1}) {
        for (int pushing : {0, 1}) {
            Player hero;
            MakeHero(hero);
            hero.SetFacing(facing);
            hero.SetState(PlayerState::Idle);
            hero.SetState(PlayerState::Walking);
            hero.SetPushedObject(pushing);
            // Steps this fine keep the phase from jumping over a whole frame, so the three middle
            // frames must all turn up; a hundred of them cover two seconds.
            SetFrameTime(0.02f);
            std::set<int> seen;
            for (int i = 0; i < 100; ++i)
                seen.insert(Run(hero));
            // The phase runs 1 to 5 and back; 5 itself shows only when it is hit exactly.
            const int base = (facing ? 5 : 0) + (pushing ? 23 : 0);
            // Facing adds 5 and pushing adds 23. For both together the base is 28, so the frames
            // must lie in 29 to 33 and 30, 31 and 32 must be seen.
            EXPECT_GE(*seen.begin(), base + 1);
            EXPECT_LE(*seen.rbegin(), base + 5);
            for (int f = base + 2; f <= base + 4; ++f)
                EXPECT_TRUE(seen.count(f)) << f;
            if (pushing) {
                // The pushing frames, 24 to 33, all come after the 20 frames of the first row, so
                // the source starts at 53.
                EXPECT_EQ(hero.GetFrameSource().top, 53);
                EXPECT_TRUE(Playing(hero, Player::kPushing));
            }
        }
    }
    // Frame 33 lies in the second row, column 13.
    Player hero;
    MakeHero(hero);
    // The loop left the step at 0.02 s; three updates at 0.1 s are needed to get the jump to frame
    // 33.
    SetFrameTime(0.1f);
    hero.SetState(PlayerState::Jumping);
    Run(hero, 3);
    // 33 - 20 is column 13, and 13 * 29 = 377 is its left edge.
    EXPECT_EQ(hero.GetFrameSource(), (Rect{377, 53, 406, 106}));
}

TEST_F(PlayerTest, LandingShowsTheLandingPoseForATenthOfASecond) {
    Player hero;
    MakeHero(hero);
    hero.SetState(PlayerState::Falling);
    Run(hero, 5);
    hero.SetState(PlayerState::Idle);
    // At 0.04 s a step the time passes a tenth with the third update, at 0.12 s. The pose is
    // therefore seen three times, and the fourth update shows the idle frame 0.
    SetFrameTime(0.04f);
    EXPECT_EQ(Run(hero), 35);
    EXPECT_EQ(Run(hero), 35);
    EXPECT_EQ(Run(hero), 35);
    EXPECT_EQ(Run(hero), 0);
}

TEST_F(PlayerTest, StepsAlternateAndRequestsPlayOnce) {
    Player hero;
    MakeHero(hero);
    hero.SetState(PlayerState::Idle);
    hero.SetState(PlayerState::Jumping);
    Run(hero);
    EXPECT_TRUE(Playing(hero, Player::kJump));
    hero.SetState(PlayerState::Falling);
    // The jump sound is cut off here so that only sounds started after the landing are heard
    // below.
    StopAll(hero);
    hero.SetState(PlayerState::Walking);  // after a fall
    Run(hero);
    EXPECT_TRUE(Playing(hero, Player::kAfterFall));
    StopAll(hero);
    Run(hero);
    EXPECT_FALSE(Playing(hero, Player::kAfterFall));
    // This is the third walking update: 0.7, 1.4, 2.1. The same count of three leads to the other
    // foot below.
    Run(hero);  // the step clock passes 2 at 7 per second
    EXPECT_TRUE(Playing(hero, Player::kMove1));
    EXPECT_FALSE(Playing(hero, Player::kMove2));
    StopAll(hero);
    Run(hero, 3);
    EXPECT_TRUE(Playing(hero, Player::kMove2));
    EXPECT_FALSE(Playing(hero, Player::kMove1));
}

TEST_F(PlayerTest, DamageChoosesItsSoundAndWaitsForItsClock) {
    struct {
        int sourceType;
        int sound;
    } cases[] = {{ActorType::Hazard, Player::kDamage1},
                 {ActorType::Spider, Player::kDamage1},
                 {ActorType::CannonBall, Player::kDamage2},
                 {ActorType::MovingMine, Player::kDamage2},
                 {ActorType::Lift, Player::kOuch},
                 {ActorType::Fire, Player::kDamage3},
                 {-1, Player::kDamage3}};
    for (const auto& c : cases) {
        Player hero;
        MakeHero(hero);
        hero.SetState(PlayerState::Idle);
        // A new hero's damage clock has to run first, otherwise even the first hit would be
        // silent.
        Run(hero, 3);  // the damage clock is past 2
        // A bare actor that carries nothing but a type, since the type of the source is what picks
        // the sound. The row with -1 stands for damage without a source and passes null.
        struct Typed : Actor {
            explicit Typed(int t) { type_ = t; }
            void Touch(Actor*, FrameTimer*) override {}
        } typed(c.sourceType);
        hero.TakeDamage(10.0f, c.sourceType < 0 ? nullptr : &typed);
        Run(hero);
        EXPECT_TRUE(Playing(hero, c.sound)) << c.sourceType;
        EXPECT_EQ(hero.GetEnergy(), 90.0f);
        // A second hit a tenth later stays silent.
        StopAll(hero);
        hero.TakeDamage(10.0f, c.sourceType < 0 ? nullptr : &typed);
        Run(hero);
        EXPECT_FALSE(Playing(hero, c.sound)) << c.sourceType;
    }
}

TEST_F(PlayerTest, EnergyAtZeroKillsAndMayGoBelow) {
    Player hero;
    MakeHero(hero);
    hero.SetEnergy(5.0f);
    hero.TakeDamage(4.0f, nullptr);
    // 5 - 4 leaves 1 and he lives; the next hit brings him to exactly 0, which already counts as
    // dead.
    EXPECT_EQ(hero.IsDead(), 0);
    hero.TakeDamage(1.0f, nullptr);
    EXPECT_EQ(hero.IsDead(), 1);
    hero.TakeDamage(7.0f, nullptr);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), -7.0f);
    // Death is a flag of its own: it can be cleared while the energy is still -7.
    hero.SetDead(0);
    EXPECT_EQ(hero.IsDead(), 0);
}

TEST_F(PlayerTest, TheChuteSlidesHimDownToX130ThenHeFalls) {
    Player hero;
    MakeHero(hero, 300, 100, 16);
    hero.SetState(PlayerState::Sliding);
    EXPECT_EQ(Run(hero), 37);
    EXPECT_TRUE(Playing(hero, Player::kSliding));
    // From x 300 to 130 is 170 pixels. Still sliding at 3.3 s and falling by 3.5 s puts his speed
    // near 50 pixels a second, with a frame to spare on either side for rounding.
    Run(hero, 32);  // 3.3 s
    EXPECT_EQ(hero.GetState(), PlayerState::Sliding);
    Run(hero, 2);  // 3.5 s
    EXPECT_EQ(hero.GetState(), PlayerState::Falling);
    const Rect r = hero.GetRect();
    // The rectangle must follow the fractional position, cut down to whole pixels, and keep its
    // size of 17 by 30.
    EXPECT_EQ(r.left, static_cast<int>(hero.GetX()));
    EXPECT_EQ(r.right - r.left, 17);
    EXPECT_EQ(r.bottom - r.top, 30);
    EXPECT_GT(hero.GetY(), 100.0f + 58.0f * 3.4f - 0.1f);
}

TEST_F(PlayerTest, WithoutSoundTheClocksRunSilently) {
    Player hero;
    MakeHero(hero, 100, 200, 1, 0);
    hero.SetState(PlayerState::Idle);
    hero.SetState(PlayerState::Walking);
    hero.TakeDamage(1.0f, nullptr);
    std::set<int> seen;
    for (int i = 0; i < 20; ++i)
        seen.insert(Run(hero));
    // Without sound the walking phase must still advance, so two seconds of updates have to show
    // at least three different frames.
    EXPECT_GE(seen.size(), 3u);  // he still walks
    for (int s = 0; s < Player::kSoundCount; ++s)
        EXPECT_EQ(hero.GetSoundId(s), -1);
}

TEST_F(PlayerTest, TheRecordKeepsStateFacingAndEnergy) {
    Player hero;
    MakeHero(hero, 120, 330);
    hero.SetState(PlayerState::OnLadder);
    hero.SetFacing(1);
    hero.SetEnergy(42.5f);
    MemoryStream out;
    // 1 writes and 0 reads; writing needs no engines, but reading takes them because it also loads
    // the sheet and the sounds.
    ASSERT_EQ(hero.Serialize(out, 1, nullptr, nullptr), 1);

    std::vector<uint8_t> bytes = out.Bytes();
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 0);  // the hero's type id
    // Serialize writes the type id but does not read it back: whoever loads a record takes those
    // two bytes first, so the stream starts after them.
    MemoryStream in(std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
    Player loaded;
    // These must be set before the read, since the sounds are loaded during it.
    loaded.SetSoundEnabled(1);
    loaded.SetLevel(1);
    ASSERT_EQ(loaded.Serialize(in, 0, &gfx, &sfx), 1);
    // Nothing may be left over, or whatever follows the hero in a longer stream would be read from
    // the wrong place.
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(loaded.GetState(), PlayerState::OnLadder);
    EXPECT_EQ(loaded.GetFacing(), 1);
    EXPECT_EQ(loaded.GetEnergy(), 42.5f);
    EXPECT_EQ(loaded.GetRect(), (Rect{120, 330, 137, 360}));
    EXPECT_EQ(loaded.GetX(), 120.0f);
    EXPECT_NE(loaded.GetSurface(), -1);
    EXPECT_EQ(loaded.AreSoundsLoaded(), 1);

    // Cut short anywhere in the hero's own fields, the record fails.
    for (size_t cut = 1; cut <= 12; ++cut) {
        // The bytes come off the end of the record, so even a single missing one must make the
        // read fail and not leave a half-filled hero reported as good.
        MemoryStream shortIn(std::vector<uint8_t>(bytes.begin() + 2, bytes.end() - cut));
        Player partial;
        EXPECT_EQ(partial.Serialize(shortIn, 0, &gfx, &sfx), 0) << cut;
    }
}

}  // namespace
}  // namespace tavrel
